// Text helpers.
#pragma once

#include <string>

namespace tarvix {

class StringHelpers {
 public:
  // `length` characters drawn uniformly from A-Z, 0-9 and a-z with the shared random source.
  static std::string GenerateRandomAlphanumericString(int length);
};

}  // namespace tarvix
