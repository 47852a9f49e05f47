// The simulated opponent of an online match, as a pure function of its inputs.
//
// The client plays it during the match and the server replays it when the record arrives, so
// both must reach the same score from the same inputs: there is no clock and no engine here.
// Time is counted in fixed steps of 0.02 s, every random choice comes from a generator seeded
// by the match's `Seed`, and a probe's result takes effect at the step the client recorded.
//
// Driving it on the client, every fixed step while the match runs:
//
//   OpponentSimulation::Events events = opponent.Step(playerScore);
//   if (events.probeStarted) probe CheckUrl on a worker, then on the main thread call
//       opponent.ProbeFinished(*events.probeStarted, reached);  // takes effect at the next Step
//   events.scored / failed / left / connectionLost: update the screen
//
// A word the player scores after a Step is logged with `ClockText()` as its answer time, so the
// replay sees the player's score change at exactly the step the client's opponent saw it. At the
// end of the match `Score()` is the record's OpponentScore and `ProbeLog()` its OpponentProbes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "WebService_Scripts/Models/CookieLevel.h"
#include "WebService_Scripts/Models/Input/OnlineInputs.h"

namespace tarvix {

int WordLetterCount(std::string_view utf8);  // code points
int WordScore(std::string_view word);        // letters squared, minus 1

struct OpponentSetup {
  int fid = 0;        // initial strength profile, 0 to 14
  float lid = 1;      // per move, the chance that the opponent stays
  uint32_t seed = 0;  // the match's seed
  int gameTime = 0;   // match length in seconds: no move starts after it
  bool practice = false;  // the practice match: the opponent never moves
  std::vector<std::string> allAnswers;  // every level's words, duplicates removed, first seen first
  int totalAnswerCount = 0;             // the same words with duplicates counted

  // The word lists of the match levels, in play order.
  static OpponentSetup ForLevels(const std::vector<const CookieLevel*>& levels);
};

// Deterministic on every platform: integer arithmetic only (SplitMix64).
class MatchRandom {
 public:
  explicit MatchRandom(uint64_t seed) : state_(seed) {}
  uint64_t Next();
  uint32_t Below(uint32_t bound);  // uniform in [0, bound), bound > 0

 private:
  uint64_t state_;
};

class OpponentSimulation {
 public:
  static constexpr int kStepsPerSecond = 50;
  // A probe without a result this many steps after it started counts as failed then; the client's
  // probe gives up after 5 s, so an honest result always comes earlier.
  static constexpr int kProbeDeadlineSteps = 8 * kStepsPerSecond;
  static constexpr int kMaxFailuresInARow = 3;  // one more loses the connection

  struct Events {
    std::optional<int> probeStarted;  // probe this, then report it with ProbeFinished
    int scored = 0;                   // points added this step (a success with the points held back)
    bool failed = false;              // a probe failed this step: show the weak connection
    bool left = false;                // the opponent left the match
    bool connectionLost = false;      // too many failures: pause the match; Step does nothing more
    bool strengthened = false;
  };

  explicit OpponentSimulation(OpponentSetup setup);

  // Runs one fixed step with the player's score as it stands.
  Events Step(int playerScore);
  // The result of a probe; it takes effect at the next Step. False (and ignored) for a probe that
  // is not waiting: unknown, already answered, or past its deadline.
  bool ProbeFinished(int probe, bool reached);

  int Score() const { return score_; }
  int Steps() const { return steps_; }
  std::string ClockText() const;  // the match clock, "0.00", for answer times
  int OpponentIndex() const { return index_; }
  bool HasLeft() const { return hasLeft_; }
  bool ConnectionLost() const { return connectionLost_; }
  int FailCount() const { return failCount_; }
  const std::vector<std::string>& OpponentAnswers() const { return opponentAnswers_; }
  const std::string& ProbeWord(int probe) const { return probes_.at(static_cast<size_t>(probe)).word; }
  const std::vector<OpponentProbe>& ProbeLog() const { return log_; }

 private:
  enum class Move { Idle, Waiting, Stopped };
  struct PendingProbe {
    std::string word;
    int startStep = 0;
    bool answered = false;  // its result came, or is waiting for the next step
  };

  void StartMove(Events& events);
  void FinishMove(Events& events);
  void Apply(int probe, bool failed, Events& events);
  std::optional<std::string> PickWord(bool shortWord);
  bool IsTaken(const std::string& word) const;

  OpponentSetup setup_;
  MatchRandom random_;
  int steps_ = 0;
  int index_ = 0;
  int lastPeriod_ = 0;
  Move move_ = Move::Idle;
  int resumeStep_ = 0;
  int score_ = 0;
  int failCount_ = 0, failScore_ = 0;
  bool hasLeft_ = false, connectionLost_ = false;
  std::vector<std::string> opponentAnswers_;
  std::vector<PendingProbe> probes_;
  std::vector<std::pair<int, bool>> queued_;  // results waiting for the next step
  std::vector<OpponentProbe> log_;
};

// The player's scored words for the replay: the answer time in hundredths and the points.
struct PlayerScoreAt {
  int centiseconds = 0;
  int points = 0;
};

// Plays the whole match again from its setup, the player's scores and the recorded probe
// outcomes, up to the last recorded outcome and at least the match length. None when the probe
// log cannot come from an honest client: an outcome of a probe that was not waiting, or steps out
// of order.
std::optional<int> ReplayOpponent(const OpponentSetup& setup, std::vector<PlayerScoreAt> playerScores,
                                  const std::vector<OpponentProbe>& probes);

}  // namespace tarvix
