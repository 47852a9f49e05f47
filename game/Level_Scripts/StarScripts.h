// The player's stars: per mode and language from the completed-level counts, and their total.
#pragma once

namespace tarvix {

struct StarScripts {
  static int CalculateDonut_1_Fa_Stars();
  static int CalculateDonut_2_Fa_Stars();
  static int CalculateBonza_Fa_Stars();
  static int CalculateCookie_Fa_Stars();
  static int CalculateDonut_1_En_Stars();
  static int CalculateDonut_2_En_Stars();
  static int CalculateBonza_En_Stars();
  static int CalculateCookie_En_Stars();
  static int totalStars();  // at most 32
};

}  // namespace tarvix
