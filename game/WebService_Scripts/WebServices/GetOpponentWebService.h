// The opponent request: sends the chosen match type with the player's progress, charges the
// entry fee when the answer arrives, and keeps the answer for the whole match (its key, levels
// and game word are read until the after-match screens close).
#pragma once

#include <optional>

#include "WebService_Scripts/Models/Input/OnlineInputs.h"
#include "WebService_Scripts/Models/Result/OnlineResults.h"
#include "engine/net/http_client.h"

namespace tarvix {

class GameManager;

class GetOpponentWebService {
 public:
  static inline GetOpponentResult result;  // replaced only by an accepted answer
  static inline int chargedFee = 0;        // what the last accepted answer took; 0 for a free match

  static void GetOpponent(MatchType matchType);
  static GetOpponentInput MakeInput(GameManager& game, MatchType matchType);
  static void HandleAnswer(const std::optional<engine::HttpResponse>& response);
  // Gives the charged entry fee back (a match that could not be played or sent); once.
  static void RefundFee();

  // A match can be played on every level: an id, letters and words that the wheel can spell.
  static bool IsPlayable(const GetOpponentResult& answer);
};

}  // namespace tarvix
