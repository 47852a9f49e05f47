// Answers of the online operations: opponent, match result, wheel respin, item purchase.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "WebService_Scripts/Models/CookieLevel.h"
#include "WebService_Scripts/Models/Result/BaseResult.h"
#include "WebService_Scripts/Models/Result/InitialDataResults.h"

namespace tarvix {

struct GetOpponentResult : BaseResult {
  std::string Key;  // the match key: cipher key of the match record, token of a respin
  std::string OpponentUserName;
  std::optional<int> OpponentLeague;
  std::optional<int> OpponentCookies;
  std::string Stickers;    // owned sticker packs, each index followed by ";"
  std::string Characters;  // owned characters, the same form
  std::vector<CookieLevel> Levels;
  int Cookies = 0;
  int League = 0;  // the player's own league
  int Fid = 0;     // the opponent's initial strength, 0 to 14
  int Ttf = 0;     // search delay in seconds
  float Lid = 0;   // per opponent move, the probability that the opponent stays
  tarvix::GameWord GameWord;
  uint32_t Seed = 0;        // seeds every random choice of the simulated opponent
  bool IsPractice = false;  // the account's first match: the opponent does not move

  TARVIX_RECORD(GetOpponentResult, Message, HasError, Key, OpponentUserName, OpponentLeague,
                OpponentCookies, Stickers, Characters, Levels, Cookies, League, Fid, Ttf, Lid, GameWord, Seed,
                IsPractice)
};

// WheelOfFortuneItem.Type values.
enum class WheelOfFortunePrize { Letter = 0, Coin = 1, Cookie = 2, Null = 3 };

struct WheelOfFortuneItem {
  int Id = 0;
  int Type = 0;       // a WheelOfFortunePrize value
  std::string Value;  // an amount in decimal, or the letter
  int Min = 0, Max = 0;

  TARVIX_RECORD(WheelOfFortuneItem, Id, Type, Value, Min, Max)
};

struct WheelOfFortune {
  int PrizeId = 0;  // Id of the item won
  std::vector<WheelOfFortuneItem> Package;
  int PackageNumber = 0;
  double NextLetterChance = 0;  // percent, for the next spin
  std::string CongratText;

  TARVIX_RECORD(WheelOfFortune, PrizeId, Package, PackageNumber, NextLetterChance, CongratText)
};

struct SendOnlineDataResult : BaseResult {
  int Cookies = 0;  // league-currency total after the match
  std::optional<int> League;
  int CookiePrize = 0;  // league currency won
  tarvix::WheelOfFortune WheelOfFortune;

  TARVIX_RECORD(SendOnlineDataResult, Message, HasError, Cookies, League, CookiePrize, WheelOfFortune)
};

struct RespinWheelOfFortuneResult : BaseResult {
  int Cookies = 0;
  std::optional<int> League;
  tarvix::WheelOfFortune WheelOfFortune;

  TARVIX_RECORD(RespinWheelOfFortuneResult, Message, HasError, Cookies, League, WheelOfFortune)
};

struct BuyItemResult : BaseResult {
  TARVIX_RECORD(BuyItemResult, Message, HasError)
};

}  // namespace tarvix
