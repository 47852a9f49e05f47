// The request envelope of every operation except Login and SignUp.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/record.h"

namespace tarvix {

struct BaseInput {
  std::optional<std::string> UserToken;  // null before the first sign-up
  double Version = 0;                    // see WidenedVersion

  TARVIX_RECORD(BaseInput, UserToken, Version)
};

// The version text ("1.3") parsed as a 32-bit float and then widened, so the number carries the
// 32-bit rounding. A longer text ("1.0.0") counts by its leading number; no number gives 0.
double WidenedVersion(std::string_view versionText);

}  // namespace tarvix
