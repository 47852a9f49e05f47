#include "WebService_Scripts/Models/OpponentSimulation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace tarvix {
namespace {

// A strength profile in whole steps and ten-thousandths, so that no platform's floating point
// can make the client and the server disagree.
struct Profile {
  int minWaitSteps, maxWaitSteps;
  int answerChance, shortWordChance;  // out of kChanceScale
};

constexpr int kChanceScale = 10000;
constexpr int kStayScale = 1000000;
constexpr int kPeriodSteps = 10 * OpponentSimulation::kStepsPerSecond;
constexpr int kFirstMoveAfterSteps = 1 * OpponentSimulation::kStepsPerSecond;
constexpr int kMaxStrengthening = 3;
constexpr int kStrongest = 14;
constexpr int kShortWordLetters = 3;  // a short word has at most this many letters
// The honest client ends the match within a step of its length; a lost connection before this
// many steps from the end would have stopped it from sending the record at all.
constexpr int kEndSlackSteps = OpponentSimulation::kStepsPerSecond;

constexpr std::array<Profile, kStrongest + 1> kProfiles{{
    {100, 250, 6600, 9000}, {100, 250, 6900, 9000}, {100, 250, 7200, 8500}, {100, 250, 7500, 8500},
    {100, 250, 8000, 8000}, {100, 250, 8000, 7500}, {100, 250, 8200, 7000}, {100, 250, 8400, 6500},
    {100, 250, 8600, 6000}, {100, 250, 8600, 5000}, {100, 250, 9000, 5000}, {100, 225, 9000, 4500},
    {100, 200, 9000, 4000}, {100, 175, 9300, 3500}, {100, 175, 9500, 3000},
}};

}  // namespace

int WordLetterCount(std::string_view utf8) {
  int letters = 0;
  for (char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++letters;
  return letters;
}

int WordScore(std::string_view word) {
  const int letters = WordLetterCount(word);
  return letters * letters - 1;
}

OpponentSetup OpponentSetup::ForLevels(const std::vector<const CookieLevel*>& levels) {
  OpponentSetup setup;
  for (const CookieLevel* level : levels) {
    setup.totalAnswerCount += static_cast<int>(level->DummyAnswers.size());
    for (const auto& word : level->DummyAnswers)
      if (std::find(setup.allAnswers.begin(), setup.allAnswers.end(), word) == setup.allAnswers.end())
        setup.allAnswers.push_back(word);
  }
  return setup;
}

uint64_t MatchRandom::Next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

uint32_t MatchRandom::Below(uint32_t bound) {
  // Rejection keeps every value equally likely.
  const uint64_t limit = std::numeric_limits<uint64_t>::max() - std::numeric_limits<uint64_t>::max() % bound;
  uint64_t value = Next();
  while (value >= limit) value = Next();
  return static_cast<uint32_t>(value % bound);
}

OpponentSimulation::OpponentSimulation(OpponentSetup setup)
    : setup_(std::move(setup)), random_(setup_.seed), index_(std::clamp(setup_.fid, 0, kStrongest)) {}

std::string OpponentSimulation::ClockText() const {
  const int hundredths = steps_ * (100 / kStepsPerSecond);
  std::string text = std::to_string(hundredths / 100) + ".";
  text += static_cast<char>('0' + hundredths % 100 / 10);
  text += static_cast<char>('0' + hundredths % 10);
  return text;
}

OpponentSimulation::Events OpponentSimulation::Step(int playerScore) {
  Events events;
  if (connectionLost_) return events;
  ++steps_;
  for (const auto& [probe, reached] : std::exchange(queued_, {}))
    if (!connectionLost_) Apply(probe, !reached, events);
  for (size_t i = 0; i < probes_.size() && !connectionLost_; ++i)
    if (!probes_[i].answered && steps_ - probes_[i].startStep >= kProbeDeadlineSteps) Apply(static_cast<int>(i), true, events);
  if (connectionLost_) return events;

  const int period = steps_ / kPeriodSteps;
  if (period > lastPeriod_) {
    lastPeriod_ = period;
    const int ceiling = std::min(kStrongest, std::clamp(setup_.fid, 0, kStrongest) + kMaxStrengthening);
    // At most 0.8 times the player's score, in integers.
    if (playerScore > 0 && 5 * static_cast<int64_t>(score_) <= 4 * static_cast<int64_t>(playerScore) && index_ < ceiling) {
      ++index_;
      events.strengthened = true;
    }
  }

  const bool canStart = static_cast<int>(opponentAnswers_.size()) < setup_.totalAnswerCount &&
                        steps_ <= setup_.gameTime * kStepsPerSecond && steps_ > kFirstMoveAfterSteps;
  if (move_ == Move::Idle && canStart)
    StartMove(events);
  else if (move_ == Move::Waiting && steps_ >= resumeStep_)
    FinishMove(events);
  return events;
}

void OpponentSimulation::StartMove(Events& events) {
  if (setup_.practice || hasLeft_) {
    move_ = Move::Stopped;
    return;
  }
  const auto stay = static_cast<uint32_t>(std::clamp(std::lround(static_cast<double>(setup_.lid) * kStayScale), 0L,
                                                     static_cast<long>(kStayScale)));
  if (random_.Below(kStayScale) >= stay) {
    hasLeft_ = true;
    events.left = true;
    move_ = Move::Stopped;
    return;
  }
  const bool anyRemaining = std::any_of(setup_.allAnswers.begin(), setup_.allAnswers.end(), [&](const std::string& word) {
    return std::find(opponentAnswers_.begin(), opponentAnswers_.end(), word) == opponentAnswers_.end();
  });
  if (!anyRemaining) {
    move_ = Move::Stopped;
    return;
  }
  const Profile& profile = kProfiles[static_cast<size_t>(index_)];
  resumeStep_ = steps_ + profile.minWaitSteps +
                static_cast<int>(random_.Below(static_cast<uint32_t>(profile.maxWaitSteps - profile.minWaitSteps + 1)));
  move_ = Move::Waiting;
}

void OpponentSimulation::FinishMove(Events& events) {
  move_ = Move::Idle;
  const Profile& profile = kProfiles[static_cast<size_t>(index_)];
  if (static_cast<int>(random_.Below(kChanceScale)) >= profile.answerChance || steps_ > setup_.gameTime * kStepsPerSecond)
    return;
  const bool shortWord = static_cast<int>(random_.Below(kChanceScale)) < profile.shortWordChance;
  // When the drawn length class is used up, the other one serves.
  auto word = PickWord(shortWord);
  if (!word) word = PickWord(!shortWord);
  if (!word) return;
  probes_.push_back({*word, steps_});
  events.probeStarted = static_cast<int>(probes_.size() - 1);
}

bool OpponentSimulation::IsTaken(const std::string& word) const {
  if (std::find(opponentAnswers_.begin(), opponentAnswers_.end(), word) != opponentAnswers_.end()) return true;
  // A word whose probe is still out is not drawn again, or one word could score twice.
  return std::any_of(probes_.begin(), probes_.end(), [&](const PendingProbe& p) { return !p.answered && p.word == word; });
}

std::optional<std::string> OpponentSimulation::PickWord(bool shortWord) {
  std::vector<const std::string*> pool;
  for (const auto& word : setup_.allAnswers)
    if ((WordLetterCount(word) <= kShortWordLetters) == shortWord && !IsTaken(word)) pool.push_back(&word);
  if (pool.empty()) return std::nullopt;
  return *pool[random_.Below(static_cast<uint32_t>(pool.size()))];
}

bool OpponentSimulation::ProbeFinished(int probe, bool reached) {
  if (connectionLost_ || probe < 0 || probe >= static_cast<int>(probes_.size())) return false;
  PendingProbe& pending = probes_[static_cast<size_t>(probe)];
  if (pending.answered) return false;
  pending.answered = true;  // its effect waits for the next step
  queued_.emplace_back(probe, reached);
  return true;
}

void OpponentSimulation::Apply(int probe, bool failed, Events& events) {
  PendingProbe& pending = probes_[static_cast<size_t>(probe)];
  pending.answered = true;
  log_.push_back({probe, steps_, failed});
  if (!failed) {
    opponentAnswers_.push_back(pending.word);
    const int points = WordScore(pending.word) + failScore_;
    score_ += points;
    events.scored += points;
    failCount_ = 0;
    failScore_ = 0;
    return;
  }
  // The points wait for the next success; the word goes back to the pool.
  ++failCount_;
  failScore_ += WordScore(pending.word);
  events.failed = true;
  if (failCount_ > kMaxFailuresInARow) {
    connectionLost_ = true;
    events.connectionLost = true;
    move_ = Move::Stopped;
  }
}

std::optional<int> ReplayOpponent(const OpponentSetup& setup, std::vector<PlayerScoreAt> playerScores,
                                  const std::vector<OpponentProbe>& probes) {
  std::stable_sort(playerScores.begin(), playerScores.end(),
                   [](const PlayerScoreAt& a, const PlayerScoreAt& b) { return a.centiseconds < b.centiseconds; });
  OpponentSimulation opponent(setup);
  size_t nextScore = 0;
  int playerScore = 0;
  // A word answered at the clock of step n was judged after that step ran: it counts from n + 1.
  auto step = [&] {
    const int hundredths = (opponent.Steps() + 1) * (100 / OpponentSimulation::kStepsPerSecond);
    while (nextScore < playerScores.size() && playerScores[nextScore].centiseconds < hundredths)
      playerScore += playerScores[nextScore++].points;
    opponent.Step(playerScore);
  };
  for (const OpponentProbe& outcome : probes) {
    if (outcome.Step < 1 || outcome.Step - 1 < opponent.Steps()) return std::nullopt;
    while (opponent.Steps() < outcome.Step - 1 && !opponent.ConnectionLost()) step();
    if (!opponent.ProbeFinished(outcome.Probe, !outcome.Failed)) return std::nullopt;
  }
  const int end = std::max(setup.gameTime * OpponentSimulation::kStepsPerSecond - kEndSlackSteps,
                           probes.empty() ? 0 : probes.back().Step);
  while (opponent.Steps() < end && !opponent.ConnectionLost()) step();
  if (opponent.ConnectionLost()) return std::nullopt;
  // The client's own opponent logs a probe that ran past its deadline too, so every outcome here
  // came from the record; one the replay had to supply means the record left it out.
  if (opponent.ProbeLog().size() != probes.size()) return std::nullopt;
  return opponent.Score();
}

}  // namespace tarvix
