// The leaderboard fetch: sends the player's progress with the leaderboard flag; the answer fills
// the three boards and the stats board. The last answer is kept for the whole run.
#pragma once

#include <optional>

#include "WebService_Scripts/Models/Input/DataInputs.h"
#include "WebService_Scripts/Models/Result/LeaderboardResults.h"
#include "engine/net/http_client.h"

namespace tarvix {

class GameManager;

class LeaderboardWebServices {
 public:
  static inline SendDataResult result;  // an empty record until the first accepted answer

  static void GetLeaderboard();
  static SendDataInput MakeInput(GameManager& game);
  static void HandleAnswer(const std::optional<engine::HttpResponse>& response);
};

}  // namespace tarvix
