/*
 * Turns the player's lists of completed levels into stars. Each Calculate method pairs one list
 * with the thresholds of the same mode and language, and totalStars adds up the eight results.
 * Nothing is cached, so every call reads the lists afresh through GameManager::instance, which
 * must exist by then.
 */
#include "Level_Scripts/StarScripts.h"

#include "Helper_Scripts/GameManager.h"
#include "Level_Scripts/StarThresholds.h"

namespace tarvix {

namespace {

const Player& player() { return GameManager::instance->player; }

// Uses just the size of the list, so which levels were completed makes no difference. For example,
// 120 levels earn 3 stars against {20, 50, 100, 200} but 1 against {100, 200, 500, 1000}.
template <class List>
int Stars(const List& completed, const StarThresholds& thresholds) {
  return CountStars(static_cast<int>(completed.size()), thresholds);
}

}  // namespace

int StarScripts::CalculateDonut_1_Fa_Stars() { return Stars(player().DonutMode1FaCompletedLevels, Donut1LevelsToStar_Fa); }
int StarScripts::CalculateDonut_2_Fa_Stars() { return Stars(player().DonutMode2FaCompletedLevels, Donut2LevelsToStar_Fa); }
int StarScripts::CalculateBonza_Fa_Stars() { return Stars(player().BonzaModeFaCompletedLevels, BonzaLevelsToStar_Fa); }
int StarScripts::CalculateCookie_Fa_Stars() { return Stars(player().CookieModeFaCompletedLevels, CookieLevelsToStar_Fa); }
int StarScripts::CalculateDonut_1_En_Stars() { return Stars(player().DonutMode1EnCompletedLevels, Donut1LevelsToStar_En); }
int StarScripts::CalculateDonut_2_En_Stars() { return Stars(player().DonutMode2EnCompletedLevels, Donut2LevelsToStar_En); }
int StarScripts::CalculateBonza_En_Stars() { return Stars(player().BonzaModeEnCompletedLevels, BonzaLevelsToStar_En); }
int StarScripts::CalculateCookie_En_Stars() { return Stars(player().CookieModeEnCompletedLevels, CookieLevelsToStar_En); }

int StarScripts::totalStars() {
  return CalculateDonut_1_Fa_Stars() + CalculateDonut_2_Fa_Stars() + CalculateBonza_Fa_Stars() +
         CalculateCookie_Fa_Stars() + CalculateDonut_1_En_Stars() + CalculateDonut_2_En_Stars() +
         CalculateBonza_En_Stars() + CalculateCookie_En_Stars();
}

}  // namespace tarvix
