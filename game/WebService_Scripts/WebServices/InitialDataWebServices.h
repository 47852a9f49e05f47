// The initial-data request: sends the player's progress, acts on the answer and keeps the last
// answer, read by much of the game; an empty record until the first one.
#pragma once

#include <functional>
#include <cstdint>
#include <optional>
#include <vector>

#include "WebService_Scripts/Models/Input/DataInputs.h"
#include "WebService_Scripts/Models/Result/InitialDataResults.h"
#include "engine/net/http_client.h"

namespace tarvix {

class GameManager;

class InitialDataWebServices {
 public:
  static inline GetInitialDataResult result;
  // The edition flag of the last answer as it came. result.isEng is cleared once an answer has
  // been handled, before its follow-up runs, so the start-up screen reads the edition here.
  static inline bool answeredEnglishEdition = false;

  // The follow-up of the request in flight. A second request before the first answer replaces
  // it, and both answers then use the second.
  static inline bool gotoOnline = false;
  static inline std::function<void()> afterInitialAction;

  // Sends the request; the answer is handled on the main thread when it (or its failure) comes.
  static void GetInitialData(bool gotoOnline, std::function<void()> afterInitialAction);
  // Lets the start-up screen and the game manager's coin ceiling send this request.
  static void RegisterWithGameManager();

  // Progress, client code, last match, and the invitation rewards stored since the last answer.
  static GetInitialDataInput MakeInput(GameManager& game);
  // `acknowledged`: the reward numbers the request carried (its ReceivedReferrals).
  static void HandleAnswer(const std::optional<engine::HttpResponse>& response, const std::vector<int64_t>& acknowledged = {});
};

}  // namespace tarvix
