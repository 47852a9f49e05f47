// The last initial-data answer, read by much of the game; an empty record until the first one.
#pragma once

#include "WebService_Scripts/Models/Result/InitialDataResults.h"

namespace tarvix {

class InitialDataWebServices {
 public:
  static inline GetInitialDataResult result;
};

}  // namespace tarvix
