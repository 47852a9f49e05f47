// The result envelope of every operation.
#pragma once

#include <string>

#include "engine/json/record.h"

namespace tarvix {

struct BaseResult {
  std::string Message;  // a MessageType member name; empty only before the first answer
  bool HasError = false;

  TARVIX_RECORD(BaseResult, Message, HasError)
};

}  // namespace tarvix
