// One prize of the wheel of chance.
#pragma once

#include "Helper_Scripts/EnumHelpers.h"
#include "engine/json/record.h"

namespace tarvix {

struct PrizeItem {
  PrizeTypes PrizeType = PrizeTypes::Null;
  int Amount = 0;
  int Chance = 0;  // cumulative threshold on a draw from 1 to 99
  friend bool operator==(const PrizeItem&, const PrizeItem&) = default;
};

}  // namespace tarvix
