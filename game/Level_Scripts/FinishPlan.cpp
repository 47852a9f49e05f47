/*
 * Turns the facts of one level finish into a plan of flags, with no side effects.
 */
#include "Level_Scripts/FinishPlan.h"

namespace tarvix {

bool IsWheelLevel(int number) { return number % 8 == 4; }

FinishPlan PlanFinish(const FinishFacts& facts) {
  FinishPlan plan;
  if (!facts.reallyFinished) return plan;  // a replay only cheers
  // Level 20 ends a season and is also a wheel level (20 % 8 = 4); level 40 ends one with the
  // chest and no wheel.
  const bool seasonEnd = facts.number % 20 == 0;
  plan.pays = true;
  plan.offerVideo = facts.frontier && !seasonEnd && facts.videoAvailable;
  plan.clearSavedDiscovered = facts.cookieMode && facts.frontier;
  plan.openWheel = IsWheelLevel(facts.number) && !facts.tutorialLevel && !facts.englishEdition;
  plan.seasonCaption = seasonEnd;
  plan.resetCupAnswers = facts.cookieMode && seasonEnd;
  plan.celebration = facts.number % 40 == 0 ? Celebration::Chest : Celebration::Character;
  return plan;
}

}  // namespace tarvix
