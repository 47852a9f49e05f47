// The device's identity and the application's version.
#pragma once

#include <string>
#include <string_view>

namespace engine {

inline constexpr std::string_view kAppVersion = "1.0.0";  // the application's version text

std::string DeviceId();   // a random id made on first use and kept in DataFolder()/device-id
std::string NewGuid();    // a fresh random GUID, 36 characters: 8-4-4-4-12 lower-case hex

}  // namespace engine
