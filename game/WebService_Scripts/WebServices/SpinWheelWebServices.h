// The online wheel's paid respin: asks the server for a new prize of the same package, with the
// match key as its token.
#pragma once

#include <functional>
#include <optional>

#include "WebService_Scripts/Models/Result/OnlineResults.h"

namespace tarvix {

class SpinWheelWebServices {
 public:
  static inline RespinWheelOfFortuneResult result;  // the last accepted answer

  // `done` gets the accepted answer, or none for no answer, a refusal or an unreadable one.
  static void Respin(std::function<void(const std::optional<RespinWheelOfFortuneResult>&)> done);
};

}  // namespace tarvix
