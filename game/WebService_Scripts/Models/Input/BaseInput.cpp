/*
 * Turns version text into the number that requests carry as Version.
 */
#include "WebService_Scripts/Models/Input/BaseInput.h"

#include <charconv>

namespace tarvix {

double WidenedVersion(std::string_view versionText) {
  float value = 0;
  auto [end, error] = std::from_chars(versionText.data(), versionText.data() + versionText.size(), value);
  if (error != std::errc{} || end == versionText.data()) return 0;  // "1.0.0" reads as 1.0
  // "1.3" comes out as about 1.29999995, not 1.3.
  return static_cast<double>(value);
}

}  // namespace tarvix
