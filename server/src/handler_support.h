// Small helpers shared by the handlers: answers, the caller's account, leagues.
#pragma once

#include <optional>

#include "WebService_Scripts/Models/Input/BaseInput.h"
#include "WebService_Scripts/Models/MessageType.h"
#include "WebService_Scripts/Models/Result/InitialDataResults.h"
#include "server/src/handlers.h"
#include "server/src/json_writer.h"
#include "server/src/secrets.h"

namespace tarvix::server {

inline constexpr int kLeagueSpan = 1500;
inline int LeagueOf(int cookies) { return cookies / kLeagueSpan + 1; }

// The answer record with its envelope filled.
template <class Result>
HandlerAnswer Answer(Result result, MessageType message, bool hasError = false) {
  result.Message = std::string(MessageName(message));
  result.HasError = hasError;
  return {WriteJsonText(result), std::move(result.Message), hasError};
}

template <class Result>
HandlerAnswer Refuse(MessageType message) {
  return Answer(Result{}, message, true);
}

// The account named by the envelope's token, or none for an empty or unknown token.
inline std::optional<Account> Caller(HandlerContext& context, const BaseInput& input) {
  if (!input.UserToken || input.UserToken->empty() || input.UserToken->size() > 128) return std::nullopt;
  return context.store.AccountByTokenDigest(TokenDigest(*input.UserToken));
}

// Client-reported progress within sane bounds.
inline bool PlausibleProgress(int coins, const std::string& stages, int episode) {
  return coins >= 0 && episode >= 0 && stages.size() <= 64 * 1024;
}

// The account's game word, or an empty one when it has none (or an unreadable one).
inline tarvix::GameWord StoredGameWord(const Account& account) {
  try {
    return account.gameWord.empty() ? tarvix::GameWord{} : engine::Json::parse(account.gameWord).get<tarvix::GameWord>();
  } catch (const engine::Json::exception&) {
    return {};
  }
}

}  // namespace tarvix::server
