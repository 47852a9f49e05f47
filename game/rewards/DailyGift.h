// The daily gift that the shop's spider and the gifts popup's daily reward share: one claim
// postpones both by 24 hours.
#pragma once

namespace tarvix {

class DailyGift {
 public:
  static constexpr int hoursToNextSpidey = 24;

  // Due when more than 24 hours have passed since the last claim, or before the first claim.
  static bool IsSpideyTime();
  static void MarkClaimed();  // now, by the trusted clock
};

}  // namespace tarvix
