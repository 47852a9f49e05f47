// The runtime's own diagnostic line (stderr), for faults inside engine code.
#pragma once

#include <string_view>

namespace engine {

void EngineLog(std::string_view line);

}  // namespace engine
