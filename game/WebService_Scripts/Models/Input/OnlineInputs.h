// Online matches: GetOpponent, SendOnlineData (with its enciphered match record), BuyItem,
// RespinWheelOfFortune.
#pragma once

#include <string>
#include <vector>

#include "WebService_Scripts/Models/Input/BaseInput.h"
#include "WebService_Scripts/Models/SharedEnums.h"

namespace tarvix {

enum class MatchType { Normal = 0, Pro = 1, VIP = 2 };  // travels as its number

struct GetOpponentInput : BaseInput {
  int LastCoins = 0;
  std::string LastStages;
  int StoryEpisodeNumber = 0;
  int MatchType = 0;  // a tarvix::MatchType value
  bool Hl = false;

  TARVIX_RECORD(GetOpponentInput, UserToken, Version, LastCoins, LastStages, StoryEpisodeNumber,
                MatchType, Hl)
};

// One attempt of the player during a match.
struct CookieAnswerLog {
  std::string UserAnswer;
  std::string AnswerTime;  // match clock in seconds, "0.00"
  bool IsCorrect = false;
  std::string LevelId;

  TARVIX_RECORD(CookieAnswerLog, UserAnswer, AnswerTime, IsCorrect, LevelId)
};

// One probe's outcome, as the match record carries it, in the order they took effect.
struct OpponentProbe {
  int Probe = 0;        // which probe, counted from 0 in the order the opponent started them
  int Step = 0;         // the fixed step at which its result took effect
  bool Failed = false;  // the reachability probe failed

  TARVIX_RECORD(OpponentProbe, Probe, Step, Failed)
};

// The match record; travels enciphered under the match key as SendOnlineDataInput.Data.
struct OnlineData {
  std::vector<CookieAnswerLog> UserLogs;
  int OpponentScore = 0;
  int HelpCount = 0;
  std::vector<OpponentProbe> OpponentProbes;  // the opponent's probe outcomes, so the server can replay it

  TARVIX_RECORD(OnlineData, UserLogs, OpponentScore, HelpCount, OpponentProbes)
};

struct SendOnlineDataInput : BaseInput {
  std::string Data;

  TARVIX_RECORD(SendOnlineDataInput, UserToken, Version, Data)
};

struct BuyItemInput : BaseInput {
  std::string ItemId;  // the pack's or character's index in decimal
  int LastCoins = 0;   // after paying
  std::string Type;    // "sticker" or "character"

  TARVIX_RECORD(BuyItemInput, UserToken, Version, ItemId, LastCoins, Type)
};

struct RespinWheelOfFortuneInput : BaseInput {
  std::string Token;  // the match key

  TARVIX_RECORD(RespinWheelOfFortuneInput, UserToken, Version, Token)
};

}  // namespace tarvix
