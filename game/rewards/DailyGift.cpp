#include "rewards/DailyGift.h"

#include <chrono>

#include "Helper_Scripts/PreferenceKeys.h"
#include "Helper_Scripts/TimeManager.h"
#include "Helper_Scripts/TrustedClock.h"

namespace tarvix {
namespace {

engine::DateTime NeverClaimed() { return *engine::DateTime::ParseSqlText("1990-01-01 00:00:00"); }

}  // namespace

bool DailyGift::IsSpideyTime() {
  const engine::DateTime never = NeverClaimed();
  const engine::DateTime last = TimeManager::ReadTimestamp(keys::LastSpideyTimeNew.name, never);
  // Never claimed: due until the first claim. (Storing the time of this first question instead
  // would take the gift back from whoever asks next, the glowing shop button included.)
  if (last.instant == never.instant) return true;
  return TrustedClock::Now().instant - last.instant > std::chrono::hours(hoursToNextSpidey);
}

void DailyGift::MarkClaimed() { TimeManager::WriteTimestamp(keys::LastSpideyTimeNew.name, TrustedClock::Now()); }

}  // namespace tarvix
