// GetOpponent, SendOnlineData, RespinWheelOfFortune and BuyItem.
#include <algorithm>
#include <charconv>

#include "WebService_Scripts/Models/EncryptionHelpers.h"
#include "WebService_Scripts/Models/Input/OnlineInputs.h"
#include "WebService_Scripts/Models/Result/OnlineResults.h"
#include "server/src/handler_support.h"
#include "server/src/json_guard.h"

namespace tarvix::server {
namespace {

constexpr int kRecentResults = 5;     // matches that set the opponent's strength
constexpr int kOpenMatchesTried = 5;  // newest matches whose keys may open a record
constexpr int kMaxRespins = 10;
constexpr int kCountdownSeconds = 10;
constexpr int kVersusSeconds = 2;     // the versus screen's pause after the opponent is found
constexpr size_t kMaxRecordText = 256 * 1024;
// One opponent request in this many prunes a batch of old matches: more than one match per
// request on average, so the table stays bounded, and never one long delete.
constexpr uint32_t kPruneEvery = 64;
constexpr int kPruneBatch = 200;

// What the match table keeps of a finished match's wheel: the wheel as answered and the game
// word as it stood before the match, so a respin can undo a letter it replaces.
struct StoredWheel {
  tarvix::WheelOfFortune Wheel;
  tarvix::GameWord WordBefore;

  TARVIX_RECORD(StoredWheel, Wheel, WordBefore)
};

int FeeOf(const OnlineConfig& config, MatchType type) {
  return type == MatchType::VIP ? config.VipFee : type == MatchType::Pro ? config.ProFee : config.NormalFee;
}

// A type past the end of the list takes the last entry. The empty case must return first, because
// size() - 1 would wrap around.
int CookiePrizeOf(const GameSettings& settings, MatchType type) {
  if (settings.CookiePrize.empty()) return 0;
  return settings.CookiePrize[std::min(static_cast<size_t>(type), settings.CookiePrize.size() - 1)];
}

tarvix::GameWord FreshGameWordIfDone(HandlerContext& context, const Account& account, const GameSettings& settings) {
  tarvix::GameWord word = StoredGameWord(account);
  const bool done = word.Word.empty() || word.Progress.size() >= SplitLetters(word.Word).size();
  if (done && !settings.GameWords.empty()) {
    word = {settings.GameWords[context.random(static_cast<uint32_t>(settings.GameWords.size()))], {}};
    context.store.SetGameWord(account.id, engine::Json(word).dump());
  }
  return word;
}

// A real player near the caller's league, or a guest name when nobody is.
void ChooseOpponent(HandlerContext& context, const Account& account, GetOpponentResult& result, NewMatch& match) {
  const auto candidates = context.store.OpponentCandidates(account.id, account.cookies, account.cookies - kLeagueSpan,
                                                           account.cookies + kLeagueSpan, 10);
  if (!candidates.empty()) {
    const Account& opponent = candidates[context.random(static_cast<uint32_t>(candidates.size()))];
    result.OpponentUserName = opponent.userName;
    result.OpponentLeague = LeagueOf(opponent.cookies);
    result.OpponentCookies = opponent.cookies;
    match.opponentId = opponent.id;
    return;
  }
  // The guest name is made from a new key, cut into groups of 8, 4, 4, 4 and 12. The key needs at
  // least 20 characters, or substr throws. match.opponentId stays as it was, since no account
  // stands behind the name.
  const std::string hex = NewMatchKey();
  result.OpponentUserName = "User@" + hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" +
                            hex.substr(16, 4) + "-" + hex.substr(20, 12);
  result.OpponentLeague = LeagueOf(account.cookies);
  result.OpponentCookies = account.cookies;
}

// The match whose key opens the record, and the record's text.
std::optional<std::pair<Match, std::string>> OpenRecord(HandlerContext& context, const Account& account, const std::string& data) {
  // The request does not name its match; the key that opens the text identifies it. The match is
  // moved out only after its key has been used.
  for (Match& match : context.store.RecentMatches(account.id, kOpenMatchesTried))
    if (auto text = EncryptionHelpers::TryDecryptWithTripleDes(data, match.key)) return std::make_pair(std::move(match), *text);
  return std::nullopt;
}

// A finished match's record sent again (its answer was lost) gets the first answer again, and no
// second payout; any other record for it is a replay.
HandlerAnswer AnswerAgain(const Match& match, const std::string& recordDigest, double now) {
  if (match.answer.empty() || match.recordDigest != recordDigest || now > static_cast<double>(match.expiresAt))
    return Refuse<SendOnlineDataResult>(MessageType::InvalidData);
  const auto stored = engine::Json::parse(match.answer);
  return {match.answer, stored.value("Message", ""), stored.value("HasError", true)};
}

// The latest match clock a record can carry by the server's own clock. Only the first match may
// run past its length: its tutorial holds the countdown while the clock runs.
double LatestMatchClock(const Match& match, const GameSettings& settings, double now) {
  const double byServerClock = now - static_cast<double>(match.clockStartsAt) + settings.RecordSlack;
  return match.practice ? byServerClock : std::min(byServerClock, match.gameTime + 1.0);
}

// The opponent played again from the match's seed, the player's scores and the probe outcomes
// the client saw; the record's opponent score must be exactly that. Each claimed failure holds a
// word's points back and changes the later draws, so a match may claim only a few.
bool OpponentAsReplayed(const Match& match, const std::vector<const CookieLevel*>& levels, const OnlineData& data,
                        const PlayerScore& player, double latestClock, int failuresAllowed) {
  const double lastStep = latestClock * OpponentSimulation::kStepsPerSecond;
  for (const OpponentProbe& probe : data.OpponentProbes)
    if (probe.Step > lastStep) return false;
  const auto failures = std::count_if(data.OpponentProbes.begin(), data.OpponentProbes.end(), [](const auto& p) { return p.Failed; });
  if (failuresAllowed > 0 && failures > failuresAllowed) return false;
  OpponentSetup setup = OpponentSetup::ForLevels(levels);
  setup.fid = match.fid;
  setup.lid = StayChance(match.matchType);
  setup.seed = match.seed;
  setup.gameTime = match.gameTime;
  setup.practice = match.practice;
  const auto replayed = ReplayOpponent(setup, player.scored, data.OpponentProbes);
  return replayed && *replayed == data.OpponentScore;
}

}  // namespace

HandlerAnswer HandleGetOpponent(HandlerContext& context, const engine::Json& request) {
  const auto input = request.get<GetOpponentInput>();
  const auto account = Caller(context, input);
  if (!account) return Refuse<GetOpponentResult>(MessageType::InvalidToken);
  if (input.MatchType < 0 || input.MatchType > 2 || !PlausibleProgress(input.LastCoins, input.LastStages, input.StoryEpisodeNumber))
    return Refuse<GetOpponentResult>(MessageType::InvalidData);
  const auto type = static_cast<MatchType>(input.MatchType);
  const double now = context.now();
  const auto snapshot = context.settings.Current(now);
  const GameSettings& settings = snapshot->settings;
  const bool practice = account->matchCount == 0;  // the first match is free and its opponent silent
  if (!(practice && type == MatchType::Normal) && input.LastCoins < FeeOf(settings.OnlineConfig, type))
    return Refuse<GetOpponentResult>(MessageType::InsufficientCoins);
  context.store.SaveProgress(account->id, {input.LastCoins, input.LastStages, input.StoryEpisodeNumber});

  GetOpponentResult result;
  NewMatch match;
  match.key = NewMatchKey();
  match.accountId = account->id;
  match.matchType = type;
  for (const CookieLevel* level : context.levels.Pick(settings.MatchLevels, context.random)) {
    result.Levels.push_back(*level);
    match.levelIds.push_back(level->LevelId);
  }
  ChooseOpponent(context, *account, result, match);
  result.Key = match.key;
  result.Stickers = account->stickers;
  result.Characters = account->characters;
  result.Cookies = account->cookies;
  result.League = LeagueOf(account->cookies);
  result.Fid = OpponentStrength(type, context.store.RecentOutcomes(account->id, kRecentResults));
  result.Ttf = 2 + static_cast<int>(context.random(4));
  result.Lid = StayChance(type);
  result.GameWord = FreshGameWordIfDone(context, *account, settings);
  result.Seed = context.random(1u << 16) << 16 | context.random(1u << 16);
  result.IsPractice = practice;
  match.seed = result.Seed;
  match.fid = result.Fid;
  match.practice = practice;
  match.gameTime = settings.OnlineConfig.GameTime;
  match.createdAt = static_cast<int64_t>(now);
  match.clockStartsAt = match.createdAt + result.Ttf + kVersusSeconds + kCountdownSeconds;
  match.expiresAt = match.clockStartsAt + match.gameTime + (practice ? settings.FirstMatchGrace : settings.MatchGrace);
  context.store.OpenMatch(match);
  if (context.random(kPruneEvery) == 0)
    context.store.PruneMatches(match.createdAt - int64_t{86400} * settings.MatchRetentionDays, kPruneBatch);
  return Answer(result, MessageType::Successful);
}

HandlerAnswer HandleSendOnlineData(HandlerContext& context, const engine::Json& request) {
  const auto input = request.get<SendOnlineDataInput>();
  const auto account = Caller(context, input);
  if (!account) return Refuse<SendOnlineDataResult>(MessageType::InvalidToken);
  if (input.Data.empty() || input.Data.size() > kMaxRecordText) return Refuse<SendOnlineDataResult>(MessageType::InvalidData);
  const double now = context.now();
  const auto opened = OpenRecord(context, *account, input.Data);
  if (!opened) return Refuse<SendOnlineDataResult>(MessageType::InvalidData);
  const Match& match = opened->first;
  const std::string digest = TokenDigest(input.Data);
  if (match.state == MatchState::Finished) return AnswerAgain(match, digest, now);
  // An abandoned match, a record that comes before the match could have ended and a late one
  // are all refused alike.
  const auto snapshot = context.settings.Current(now);
  const GameSettings& settings = snapshot->settings;
  const double earliest = static_cast<double>(match.clockStartsAt + match.gameTime - settings.RecordSlack);
  if (match.state != MatchState::Open || now < earliest || now > static_cast<double>(match.expiresAt))
    return Refuse<SendOnlineDataResult>(MessageType::InvalidData);
  OnlineData data;
  try {
    const auto record = engine::Json::parse(opened->second);
    if (!NumbersFitRecords(record)) return Refuse<SendOnlineDataResult>(MessageType::InvalidData);
    data = record.get<OnlineData>();
  } catch (const engine::Json::exception&) {
    return Refuse<SendOnlineDataResult>(MessageType::InvalidData);
  }
  std::vector<const CookieLevel*> levels;
  for (const auto& id : match.levelIds)
    if (const CookieLevel* level = context.levels.Find(id)) levels.push_back(level);
  const double latestClock = LatestMatchClock(match, settings, now);
  const auto playerScore = ScorePlayer(data, levels, latestClock);
  if (!playerScore || !OpponentAsReplayed(match, levels, data, *playerScore, latestClock, settings.ProbeFailuresPerMatch))
    return Refuse<SendOnlineDataResult>(MessageType::InvalidData);
  const int opponentScore = data.OpponentScore;

  MatchResult outcome;
  outcome.key = match.key;
  outcome.accountId = account->id;
  outcome.matchType = match.matchType;
  outcome.outcome = DecideOutcome(playerScore->score, opponentScore);
  outcome.playerScore = playerScore->score;
  outcome.opponentScore = opponentScore;
  outcome.finishedAt = static_cast<int64_t>(now);
  outcome.recordDigest = digest;
  const bool won = outcome.outcome == MatchOutcome::Win;
  const int prize = CookiePrizeOf(settings, match.matchType);
  const int pay = won ? prize : outcome.outcome == MatchOutcome::Draw ? prize / 3 : 0;

  StoredWheel stored{BuildWheel(match.matchType, settings, StoredGameWord(*account), context.random), StoredGameWord(*account)};
  const bool wheelPays = won && match.matchType != MatchType::Normal;  // pro and VIP wins spin the wheel
  const int wheelCookies = wheelPays ? PrizeCookies(stored.Wheel) : 0;
  outcome.cookiesWon = pay + wheelCookies;
  outcome.wheel = engine::Json(stored).dump();
  if (wheelPays && match.matchType == MatchType::VIP)
    outcome.gameWord = engine::Json(WithPrizeLetter(stored.WordBefore, stored.Wheel)).dump();

  SendOnlineDataResult result;
  // The client adds a normal win's prize, or the wheel's, itself when the player claims it;
  // answering the total without them keeps both sides equal after the claim.
  const int claimedByClient = won ? (match.matchType == MatchType::Normal ? pay : wheelCookies) : 0;
  result.Cookies = account->cookies + outcome.cookiesWon - claimedByClient;
  result.League = LeagueOf(account->cookies + outcome.cookiesWon);
  result.CookiePrize = won ? prize : 0;
  result.WheelOfFortune = stored.Wheel;
  HandlerAnswer answer = Answer(result, MessageType::Successful);
  outcome.answer = answer.body;
  if (context.store.FinishMatch(outcome)) return answer;
  // The same record sent twice at once: the one that lost the race answers as the winner did.
  if (const auto finished = context.store.FindMatch(match.key); finished && finished->state == MatchState::Finished)
    return AnswerAgain(*finished, digest, now);
  return Refuse<SendOnlineDataResult>(MessageType::InvalidData);
}

HandlerAnswer HandleRespinWheelOfFortune(HandlerContext& context, const engine::Json& request) {
  const auto input = request.get<RespinWheelOfFortuneInput>();
  const auto account = Caller(context, input);
  if (!account) return Refuse<RespinWheelOfFortuneResult>(MessageType::InvalidToken);
  const auto match = input.Token.empty() ? std::nullopt : context.store.FindMatch(input.Token);
  // Only a won VIP match of this player, already scored, may respin, and at most ten times.
  if (!match || match->accountId != account->id || !match->finished || match->matchType != MatchType::VIP ||
      match->outcome != MatchOutcome::Win || match->respins >= kMaxRespins)
    return Refuse<RespinWheelOfFortuneResult>(MessageType::InvalidData);
  StoredWheel stored;
  try {
    stored = engine::Json::parse(match->wheel).get<StoredWheel>();
  } catch (const engine::Json::exception&) {
    return Refuse<RespinWheelOfFortuneResult>(MessageType::InvalidData);
  }
  const auto snapshot = context.settings.Current(context.now());
  const int before = PrizeCookies(stored.Wheel);
  ChoosePrize(stored.Wheel, MatchType::VIP, snapshot->settings, match->respins + 1, true, context.random);
  const int after = PrizeCookies(stored.Wheel);
  WheelChange change{match->key, account->id, match->respins, engine::Json(stored).dump(), after - before,
                     engine::Json(WithPrizeLetter(stored.WordBefore, stored.Wheel)).dump()};
  // The balance the store kept: the account read above predates any respin that raced this one.
  const auto cookies = context.store.ChangeWheel(change);
  if (!cookies) return Refuse<RespinWheelOfFortuneResult>(MessageType::InvalidData);
  RespinWheelOfFortuneResult result;
  result.Cookies = *cookies - after;
  result.League = LeagueOf(*cookies);
  result.WheelOfFortune = stored.Wheel;
  return Answer(result, MessageType::Successful);
}

HandlerAnswer HandleBuyItem(HandlerContext& context, const engine::Json& request) {
  const auto input = request.get<BuyItemInput>();
  const auto account = Caller(context, input);
  if (!account) return Refuse<BuyItemResult>(MessageType::InvalidToken);
  int index = -1;
  auto [end, error] = std::from_chars(input.ItemId.data(), input.ItemId.data() + input.ItemId.size(), index);
  const bool known = input.Type == "sticker" || input.Type == "character";
  if (!known || error != std::errc{} || end != input.ItemId.data() + input.ItemId.size() || index < 0 || index > 999)
    return Refuse<BuyItemResult>(MessageType::InvalidData);
  if (input.LastCoins < 0) return Refuse<BuyItemResult>(MessageType::InsufficientCoins);
  context.store.AddOwnedItem(account->id, input.Type == "sticker" ? ItemType::sticker : ItemType::character, index);
  return Answer(BuyItemResult{}, MessageType::Successful);
}

}  // namespace tarvix::server
