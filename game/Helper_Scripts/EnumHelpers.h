// The enumerations shared by the whole game, with the values stored files and the server use.
#pragma once

#include <string_view>

#include "WebService_Scripts/Models/SharedEnums.h"

namespace tarvix {

enum class GameplayModes { DonutMode_1 = 0, DonutMode_2 = 1, BonzaMode = 2, CookieMode = 3, JellyMode = 4 };
enum class Lang { Fa = 0, En = 1 };
enum class HintTypes { LetterHint = 0, WordHint = 1, MeaningHint = 2, ShuffleHint = 3 };
enum class LevelState { Normal = 0, Complete = 1, InComplete = 2 };
enum class PrizeTypes { Alphabet = 0, Coin = 1, Zerandi = 2, Null = 3 };
enum class AvatarPartTypes { Hair = 0 };
enum class AfterSignUpAction { InitialData = 0, ChangeAccount = 1 };

// Members whose names are preference keys (see PreferenceKeys.h for their stores and defaults).
enum class PreferencePrefixes {
  IsTelegramJoinedClaimed = 0,
  IsVarendoModernClaimed = 1,
  IsMelodrixClaimed = 2,
  AccountRecovered = 3,
  ClientCode = 4,
  CupPrizeClaimedCount = 5,
  OnlineRecords = 6,
  CoinCountChecked = 7,
  IsFirstTime = 8,
  OnlineCharacter = 9,
  StickerPack = 10,
  OnlinePlayCount = 11,
  OnlineWheelOfChanceTut2 = 12,
  PrizeClaimed = 13,
  Presents = 14,
  Hl = 15,
  OnlineTutorialAvailable = 16,
  IsInstaJoinedClaimed = 17,
};

// Member names, spelled as declared ("DonutMode_1", "IsTelegramJoinedClaimed"); "" for other values.
std::string_view ToString(GameplayModes mode);
std::string_view ToString(Lang lang);
std::string_view ToString(HintTypes hint);
// ToString(PreferencePrefixes) is constexpr, below.

constexpr std::string_view ToString(PreferencePrefixes prefix) {
  constexpr std::string_view names[] = {
      "IsTelegramJoinedClaimed", "IsVarendoModernClaimed", "IsMelodrixClaimed", "AccountRecovered",
      "ClientCode", "CupPrizeClaimedCount", "OnlineRecords", "CoinCountChecked", "IsFirstTime",
      "OnlineCharacter", "StickerPack", "OnlinePlayCount", "OnlineWheelOfChanceTut2", "PrizeClaimed",
      "Presents", "Hl", "OnlineTutorialAvailable", "IsInstaJoinedClaimed"};
  auto index = static_cast<unsigned>(prefix);
  return index < std::size(names) ? names[index] : std::string_view();
}

}  // namespace tarvix
