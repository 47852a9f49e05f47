// The persisted player record, kept as JSON under the secure key "player".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Helper_Scripts/EnumHelpers.h"
#include "engine/json/record.h"
#include "engine/util/date_time.h"

namespace tarvix {

struct Player {
  std::optional<std::string> UserId;    // account id of older installs; copied into UserToken once
  std::optional<std::string> UserName;  // "User@..." marks an automatic account
  std::optional<std::string> Password;  // the account password: never logged or shown
  std::vector<std::string> DonutMode1FaCompletedLevels;  // LevelIds in completion order; after 370 also DonutMode_2's
  std::vector<std::string> DonutMode1EnCompletedLevels;
  std::vector<std::string> DonutMode2FaCompletedLevels;
  std::vector<std::string> DonutMode2EnCompletedLevels;
  std::vector<std::string> BonzaModeFaCompletedLevels;
  std::vector<std::string> BonzaModeEnCompletedLevels;
  std::vector<std::string> CookieModeFaCompletedLevels;
  std::vector<std::string> CookieModeEnCompletedLevels;
  Lang DonutMode1Lang = Lang::Fa;
  Lang DonutMode2Lang = Lang::Fa;
  Lang BonzaModeLang = Lang::Fa;
  Lang CookieModeLang = Lang::Fa;
  bool isDonut1_Fa_Unlocked = false;
  bool isDonut1_En_Unlocked = false;
  bool isDonut2_Fa_Unlocked = false;
  bool isDonut2_En_Unlocked = false;
  bool isBonza_Fa_Unlocked = false;
  bool isBonza_En_Unlocked = false;
  bool isCookie_Fa_Unlocked = false;
  bool isCookie_En_Unlocked = false;
  engine::DateTime RegistrationDate;
  std::vector<engine::DateTime> PlayDates;
  int CoinCount = 500;
  int ZerandiCount = 0;  // league currency, shown as "تارویکس"
  int StarCount = 0;
  int CompletedLevelsCount = 0;

  TARVIX_RECORD(Player, UserId, UserName, Password, DonutMode1FaCompletedLevels, DonutMode1EnCompletedLevels,
                DonutMode2FaCompletedLevels, DonutMode2EnCompletedLevels, BonzaModeFaCompletedLevels,
                BonzaModeEnCompletedLevels, CookieModeFaCompletedLevels, CookieModeEnCompletedLevels, DonutMode1Lang,
                DonutMode2Lang, BonzaModeLang, CookieModeLang, isDonut1_Fa_Unlocked, isDonut1_En_Unlocked,
                isDonut2_Fa_Unlocked, isDonut2_En_Unlocked, isBonza_Fa_Unlocked, isBonza_En_Unlocked,
                isCookie_Fa_Unlocked, isCookie_En_Unlocked, RegistrationDate, PlayDates, CoinCount, ZerandiCount,
                StarCount, CompletedLevelsCount)

  // A new player: the defaults above, created now (RegistrationDate and the one entry of PlayDates).
  static Player NewPlayer();

  // Reads "player"; nothing stored gives NewPlayer(), saved at once. A text that does not parse
  // is kept under "playerUnreadable" (so no progress is lost for good) and also gives NewPlayer().
  static Player Load();

  // Writes "player", then the game manager's playerExtra when there is a game manager.
  void Save() const;

  // The completed-level list of a mode and language; nullptr for the jelly mode.
  std::vector<std::string>* CompletedLevels(GameplayModes mode, Lang lang);
  const std::vector<std::string>* CompletedLevels(GameplayModes mode, Lang lang) const;
  // The language field of a mode; nullptr for the jelly mode.
  Lang* LanguageOf(GameplayModes mode);
};

}  // namespace tarvix
