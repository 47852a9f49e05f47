/*
 * Requests a new wheel prize under the current match key and reports the outcome through the
 * callback. Accepted answers are also kept in the shared result.
 */
#include "WebService_Scripts/WebServices/SpinWheelWebServices.h"

#include "WebService_Scripts/Models/Input/OnlineInputs.h"
#include "WebService_Scripts/WebServices/GetOpponentWebService.h"
#include "WebService_Scripts/WebServices/ReadAnswer.h"
#include "WebService_Scripts/WebServices/RequestManager.h"

namespace tarvix {

void SpinWheelWebServices::Respin(std::function<void(const std::optional<RespinWheelOfFortuneResult>&)> done) {
  RespinWheelOfFortuneInput input;
  input.Token = GetOpponentWebService::result.Key;
  RequestManager::SendRequest(std::move(input), *RequestManager::GetWebService(WebServiceName::RespinWheelOfFortune),
                              [done = std::move(done)](const WebRequest&, const std::optional<engine::HttpResponse>& response) {
                                auto answer = AcceptedAnswer<RespinWheelOfFortuneResult>(response, "Respin");
                                // Stored before done runs, so the callback can read either copy. A
                                // failure keeps the earlier result but still calls done.
                                if (answer) result = *answer;
                                done(answer);
                              });
}

}  // namespace tarvix
