// GetInitialData, SendData and RedeemCode.
#include "WebService_Scripts/Models/Input/DataInputs.h"
#include "WebService_Scripts/Models/Result/LeaderboardResults.h"
#include "WebService_Scripts/Models/Result/RewardResults.h"
#include "WebService_Scripts/Models/TimeSpanText.h"
#include "server/src/handler_support.h"
#include "server/src/week.h"

namespace tarvix::server {
namespace {

constexpr int kBoardTop = 10;
constexpr int kBoardAround = 2;
// A client acknowledges the rewards answered since its last answer: a few, the daily cap bounds
// them. Far more is not a client of this game.
constexpr std::size_t kMostAcknowledgedRewards = 1000;

// Skips the write when the client sends back what the account already holds. Coins, stages and
// story episode are saved together, so one changed value stores all three.
void KeepProgress(HandlerContext& context, const Account& account, const Progress& progress) {
  if (progress.lastCoins != account.lastCoins || progress.lastStages != account.lastStages ||
      progress.storyEpisode != account.storyEpisode)
    context.store.SaveProgress(account.id, progress);
}

// Refusals still say which edition this server is, so a player without an account (the answer
// every new player gets at start-up) opens the right main menu.
HandlerAnswer RefuseInitialData(MessageType message, const GameSettings& settings) {
  GetInitialDataResult result;
  result.isEng = settings.IsEng;
  return Answer(result, message, true);
}

}  // namespace

// Checks the version before the account, so an outdated client is told to update even if its login
// is unknown. Progress is saved only after the device and plausibility checks pass.
HandlerAnswer HandleGetInitialData(HandlerContext& context, const engine::Json& request) {
  const auto input = request.get<GetInitialDataInput>();
  // One reading of the clock serves both the settings and the VIP countdown.
  const double now = context.now();
  const auto snapshot = context.settings.Current(now);
  const GameSettings& settings = snapshot->settings;
  // The client's version is a 32-bit float (1.3 arrives as 1.2999999523...): compare it as one.
  if (static_cast<float>(input.Version) < static_cast<float>(settings.MinVersion))
    return RefuseInitialData(MessageType::ForceUpdate, settings);
  const auto account = Caller(context, input);
  if (!account) return RefuseInitialData(MessageType::UserNotFound, settings);
  // An account with no client code recorded accepts any device; otherwise another device is turned
  // away before its progress can overwrite the stored one.
  if (!account->clientCode.empty() && input.ClientCode != account->clientCode)
    return RefuseInitialData(MessageType::NewClientCode, settings);
  // These numbers come straight from the client and are stored as sent, so they are checked before
  // KeepProgress.
  if (!PlausibleProgress(input.LastCoins, input.LastStages, input.StoryEpisodeNumber))
    return RefuseInitialData(MessageType::InvalidData, settings);
  KeepProgress(context, *account, {input.LastCoins, input.LastStages, input.StoryEpisodeNumber});

  GetInitialDataResult result;
  result.Presents = snapshot->presents;
  // Most players have none waiting, and the account's read already says so.
  if (const auto& acknowledged = input.ReceivedReferrals) {
    if (acknowledged->size() > kMostAcknowledgedRewards) return RefuseInitialData(MessageType::InvalidData, settings);
    // Acknowledgements go to the store even when no coins are waiting; only an empty list with
    // nothing waiting skips the call.
    if (account->referralCoinsWaiting || !acknowledged->empty())
      result.ReferralCoins = context.store.UnacknowledgedReferralCoins(account->id, *acknowledged);
  } else if (account->referralCoinsWaiting) {
    // Reached when the request has no ReceivedReferrals at all, as opposed to an empty list: such
    // a client acknowledges nothing, so the coins go through a different store call.
    result.ReferralCoins = context.store.TakeReferralCoins(account->id);
  }
  result.League = LeagueOf(account->cookies);
  result.GameWord = StoredGameWord(*account);
  result.ReferralCode = account->referralCode;
  result.Cookies = account->cookies;
  result.OnlineConfig = settings.OnlineConfig;
  // Without a configured probe address the match probes this server's own health.
  if (result.OnlineConfig->CheckUrl.empty()) result.OnlineConfig->CheckUrl = context.healthUrl;
  const auto seconds = static_cast<int64_t>(now);
  // Without a configured end, the VIP period runs to the start of the next week.
  const int64_t vipEnd = settings.VipPeriodEnd > 0 ? settings.VipPeriodEnd : NextWeekStart(seconds);
  // An end that has already passed shows as zero remaining rather than a negative time: 90 seconds
  // late still gives 0.
  result.OnlineConfig->VipRemaining = FormatTimeSpan(std::max<int64_t>(0, vipEnd - seconds));
  result.Characters = account->characters;
  result.isEng = settings.IsEng;
  return Answer(result, MessageType::Successful);
}

// Saves the client's progress and answers with all three leaderboards. The cookies, league and
// match counts come from the account as it was read at the start of the request.
HandlerAnswer HandleSendData(HandlerContext& context, const engine::Json& request) {
  const auto input = request.get<SendDataInput>();
  const auto account = Caller(context, input);
  if (!account) return Refuse<SendDataResult>(MessageType::InvalidToken);
  // The leaderboard reads this code only from an answer without error.
  if (!account->clientCode.empty() && input.ClientCode != account->clientCode)
    return Answer(SendDataResult{}, MessageType::NewClientCode);
  if (!PlausibleProgress(input.LastCoins, input.LastStages, input.StoryEpisodeNumber))
    return Refuse<SendDataResult>(MessageType::InvalidData);
  KeepProgress(context, *account, {input.LastCoins, input.LastStages, input.StoryEpisodeNumber});

  // Computed once, so the three boards refer to the same week even if the clock crosses into a new
  // one between the calls.
  const int64_t weekStart = WeekStart(static_cast<int64_t>(context.now()));
  SendDataResult result;
  result.Leaderboard = context.store.Board(LeaderboardType::Total, account->id, weekStart, kBoardTop, kBoardAround);
  result.OnlineLeaderboard = context.store.Board(LeaderboardType::Online, account->id, weekStart, kBoardTop, kBoardAround);
  result.VipLeaderboard = context.store.Board(LeaderboardType::Vip, account->id, weekStart, kBoardTop, kBoardAround);
  result.Cookies = account->cookies;
  result.League = LeagueOf(account->cookies);
  result.OnlineMatchCount = account->matchCount;
  result.OnlineWinCount = account->winCount;
  return Answer(result, MessageType::Successful);
}

// Screens the code's length here and leaves the rest to the store, whose outcome is turned into
// the message the client shows.
HandlerAnswer HandleRedeemCode(HandlerContext& context, const engine::Json& request) {
  const auto input = request.get<RedeemCodeInput>();
  const auto account = Caller(context, input);
  if (!account) return Refuse<RedeemCodeResult>(MessageType::InvalidToken);
  // An empty or overlong code gets the same answer as an unknown one, without a store call.
  if (input.Code.empty() || input.Code.size() > 64) return Refuse<RedeemCodeResult>(MessageType::InvalidCode);
  // Filled in by Redeem through the reference and used only when the code was granted.
  int coins = 0;
  switch (context.store.Redeem(account->id, input.Code, static_cast<int64_t>(context.now()), coins)) {
    case RedeemOutcome::Granted: {
      RedeemCodeResult result;
      result.Coins = coins;
      return Answer(result, MessageType::Successful);
    }
    case RedeemOutcome::Expired: return Refuse<RedeemCodeResult>(MessageType::ExpiredCode);
    case RedeemOutcome::AlreadyUsed: return Refuse<RedeemCodeResult>(MessageType::DuplicateCode);
    case RedeemOutcome::Exhausted: return Refuse<RedeemCodeResult>(MessageType::ExceedCount);
    // Leaves the switch for the InvalidCode answer below. The switch has no default, so a compiler
    // that warns about unhandled enum values can point out a new outcome.
    case RedeemOutcome::Unknown: break;
  }
  return Refuse<RedeemCodeResult>(MessageType::InvalidCode);
}

}  // namespace tarvix::server
