// The simulated opponent: its rules, and the replay agreeing with the client's own run.
#include <gtest/gtest.h>

#include "WebService_Scripts/Models/OpponentSimulation.h"

namespace {

using tarvix::OpponentSetup;
using tarvix::OpponentSimulation;
using tarvix::PlayerScoreAt;
using tarvix::CookieLevel;
using tarvix::OpponentProbe;

constexpr int kSteps = OpponentSimulation::kStepsPerSecond;

OpponentSetup MatchSetup(std::vector<std::string> words, int fid = 7, float lid = 1, uint32_t seed = 1) {
  CookieLevel level;
  level.DummyAnswers = std::move(words);
  OpponentSetup setup = OpponentSetup::ForLevels({&level});
  setup.fid = fid;
  setup.lid = lid;
  setup.seed = seed;
  setup.gameTime = 90;
  return setup;
}

const std::vector<std::string> kWords{"سیب", "بار", "کتاب", "دریا", "کاشی", "درخت", "نان", "آسمان", "دل", "شهر", "گلدان", "باران"};

// Plays an honest client: every probe answered `latency(probe)` steps after it started (or never,
// past the deadline), the player scoring now and then; the record's parts are kept.
struct ClientRun {
  int opponentScore = 0;
  bool sendable = true;  // the connection was not lost
  std::vector<PlayerScoreAt> playerScores;
  std::vector<OpponentProbe> probes;
};

ClientRun PlayAsClient(const OpponentSetup& setup, uint32_t seed, int failPercent) {
  tarvix::MatchRandom chance(seed * 7919u + 13u);
  OpponentSimulation opponent(setup);
  std::vector<std::pair<int, int>> due;  // (probe, step at which the client hears back)
  std::vector<bool> reached;
  ClientRun run;
  int playerScore = 0;
  for (int step = 0; step < setup.gameTime * kSteps; ++step) {
    const auto events = opponent.Step(playerScore);
    if (events.connectionLost) {
      run.sendable = false;
      break;
    }
    if (events.probeStarted) {
      const int latency = chance.Below(10) == 0 ? OpponentSimulation::kProbeDeadlineSteps + 10 : 1 + static_cast<int>(chance.Below(300));
      due.emplace_back(*events.probeStarted, opponent.Steps() + latency);
      reached.push_back(static_cast<int>(chance.Below(100)) >= failPercent);
    }
    for (const auto& [probe, at] : due)
      if (at == opponent.Steps()) opponent.ProbeFinished(probe, reached[static_cast<size_t>(probe)]);
    if (chance.Below(120) == 0) {
      const int points = tarvix::WordScore(kWords[chance.Below(static_cast<uint32_t>(kWords.size()))]);
      playerScore += points;
      const std::string clock = opponent.ClockText();
      run.playerScores.push_back({static_cast<int>(std::lround(std::stod(clock) * 100)), points});
    }
  }
  run.opponentScore = opponent.Score();
  run.probes = opponent.ProbeLog();
  return run;
}

TEST(OpponentSimulation, ReplayAgreesWithTheClientOnSeededMatches) {
  int sent = 0, scoring = 0;
  for (uint32_t seed = 1; seed <= 1000; ++seed) {
    OpponentSetup setup = MatchSetup(kWords, static_cast<int>(seed % 15), seed % 5 == 0 ? 0.985f : 1.0f, seed);
    const ClientRun run = PlayAsClient(setup, seed, static_cast<int>(seed % 4) * 10);
    if (!run.sendable) {
      EXPECT_FALSE(tarvix::ReplayOpponent(setup, run.playerScores, run.probes)) << "seed " << seed;
      continue;
    }
    ++sent;
    scoring += run.opponentScore > 0;
    EXPECT_EQ(tarvix::ReplayOpponent(setup, run.playerScores, run.probes), run.opponentScore) << "seed " << seed;
  }
  EXPECT_GT(sent, 500);
  EXPECT_GT(scoring, sent / 2);  // the property is not carried by silent opponents
}

// Steps until `done` holds, answering every probe at once.
template <class Done>
OpponentSimulation::Events RunUntil(OpponentSimulation& opponent, int playerScore, Done done, int limit = 100 * kSteps) {
  OpponentSimulation::Events events;
  while (!done(events) && opponent.Steps() < limit) {
    events = opponent.Step(playerScore);
    if (events.probeStarted) opponent.ProbeFinished(*events.probeStarted, true);
  }
  return events;
}

TEST(OpponentSimulation, PracticeStaysSilentAndLidDecidesLeaving) {
  OpponentSetup practice = MatchSetup(kWords);
  practice.practice = true;
  OpponentSimulation silent(practice);
  RunUntil(silent, 50, [](const auto&) { return false; }, 90 * kSteps);
  EXPECT_EQ(silent.Score(), 0);
  EXPECT_TRUE(silent.ProbeLog().empty());

  OpponentSimulation leaver(MatchSetup(kWords, 7, 0));
  RunUntil(leaver, 0, [](const auto& e) { return e.left; });
  EXPECT_TRUE(leaver.HasLeft());
  EXPECT_EQ(leaver.Steps(), kSteps + 1);  // the first move, just after one second

  for (uint32_t seed = 1; seed <= 20; ++seed) {
    OpponentSimulation stayer(MatchSetup(kWords, 7, 1, seed));
    RunUntil(stayer, 0, [](const auto&) { return false; }, 90 * kSteps);
    EXPECT_FALSE(stayer.HasLeft());
  }
}

TEST(OpponentSimulation, StrengthensWhenFarBehindWithinItsCeiling) {
  // One word of nine letters scores 80: the opponent holds 80 at the first ten-second mark.
  const std::vector<std::string> one{"abcdefghi"};
  struct Case {
    int playerScore, fid, expectedIndex;
  } cases[] = {{100, 7, 8}, {99, 7, 7}, {0, 7, 7}};
  for (const auto& c : cases) {
    OpponentSimulation opponent(MatchSetup(one, c.fid, 1, 3));
    RunUntil(opponent, 0, [&](const auto&) { return opponent.Steps() == 10 * kSteps - 1; });
    ASSERT_EQ(opponent.Score(), 80);
    opponent.Step(c.playerScore);
    EXPECT_EQ(opponent.OpponentIndex(), c.expectedIndex) << c.playerScore;
  }
  // A silent opponent far behind climbs every ten seconds, but only three profiles, never past 14.
  for (auto [fid, ceiling] : {std::pair{3, 6}, {12, 14}}) {
    OpponentSetup setup = MatchSetup(kWords, fid);
    setup.practice = true;
    OpponentSimulation opponent(setup);
    RunUntil(opponent, 500, [](const auto&) { return false; }, 90 * kSteps);
    EXPECT_EQ(opponent.OpponentIndex(), ceiling);
  }
}

TEST(OpponentSimulation, FailedProbesHoldPointsUntilASuccess) {
  OpponentSimulation opponent(MatchSetup(kWords, 14, 1, 5));
  int failures = 0, held = 0;
  while (opponent.Steps() < 90 * kSteps) {
    const auto events = opponent.Step(0);
    if (!events.probeStarted) continue;
    const int probe = *events.probeStarted;
    const std::string word = opponent.ProbeWord(probe);
    if (failures < 2) {
      ++failures;
      held += tarvix::WordScore(word);
      opponent.ProbeFinished(probe, false);
      opponent.Step(0);
      EXPECT_EQ(opponent.Score(), 0);
      EXPECT_EQ(opponent.FailCount(), failures);
      continue;
    }
    opponent.ProbeFinished(probe, true);
    const auto applied = opponent.Step(0);
    EXPECT_EQ(applied.scored, held + tarvix::WordScore(word));
    EXPECT_EQ(opponent.Score(), held + tarvix::WordScore(word));
    EXPECT_EQ(opponent.FailCount(), 0);
    return;
  }
  FAIL() << "the opponent made fewer than three moves";
}

TEST(OpponentSimulation, ForgedProbeLogsAreRefused) {
  const OpponentSetup setup = MatchSetup(kWords, 10, 1, 9);
  const ClientRun honest = PlayAsClient(setup, 9, 0);
  ASSERT_TRUE(honest.sendable);
  ASSERT_GE(honest.probes.size(), 4u);

  auto forged = honest.probes;
  forged[1].Probe = 99;  // a probe that never started
  EXPECT_FALSE(tarvix::ReplayOpponent(setup, honest.playerScores, forged));

  forged = honest.probes;
  std::swap(forged[1].Step, forged[2].Step);  // steps out of order
  EXPECT_FALSE(tarvix::ReplayOpponent(setup, honest.playerScores, forged));

  forged = honest.probes;
  forged[0].Step = 1;  // answered before it started
  EXPECT_FALSE(tarvix::ReplayOpponent(setup, honest.playerScores, forged));

  forged = honest.probes;
  forged.push_back(forged.back());  // answered twice
  forged.back().Step += 1;
  EXPECT_FALSE(tarvix::ReplayOpponent(setup, honest.playerScores, forged));

  // Every probe claimed failed: the fourth in a row loses the connection, and no honest client
  // sends a record after that. Leaving results out ends the same way through the deadline.
  forged = honest.probes;
  for (auto& outcome : forged) outcome.Failed = true;
  EXPECT_FALSE(tarvix::ReplayOpponent(setup, honest.playerScores, forged));
  EXPECT_FALSE(tarvix::ReplayOpponent(setup, honest.playerScores, {}));
}

TEST(OpponentSimulation, TheGeneratorNeverChanges) {
  // Client and server builds of different versions must still agree on every draw.
  tarvix::MatchRandom random(42);
  EXPECT_EQ(random.Next(), 0xbdd732262feb6e95ull);
  EXPECT_EQ(random.Below(1000000), 892291u);
}

}  // namespace
