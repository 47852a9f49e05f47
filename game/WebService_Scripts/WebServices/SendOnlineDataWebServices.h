// Sends the match record, enciphered under the match key, and acts on the server's judgement:
// the result screen on acceptance, up to two resends of the same record when no answer comes.
#pragma once

#include <optional>

#include "WebService_Scripts/Models/Input/OnlineInputs.h"
#include "WebService_Scripts/Models/Result/OnlineResults.h"
#include "engine/net/http_client.h"

namespace tarvix {

class SendOnlineDataWebServices {
 public:
  static inline SendOnlineDataResult result;
  static inline OnlineData onlineData;  // the record being sent, kept for the resends
  static inline int retryCount = 0;

  static void SendData(OnlineData data, bool unsent);
  static void HandleAnswer(const std::optional<engine::HttpResponse>& response);

  static SendOnlineDataInput MakeInput(const OnlineData& data, const std::string& key);

 private:
  static void Send();
};

}  // namespace tarvix
