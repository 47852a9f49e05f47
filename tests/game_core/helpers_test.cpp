/*
 * Checks the small helpers one by one: random text, geometry and scales, searching, prize sizes,
 * Persian digits, timestamps and the sound manager. The pure functions run as plain tests, while
 * timestamps and sounds use the fixture for its stores and audio runtime. Random text depends on a
 * generator shared by the whole program, so a test must seed it to get repeatable results.
 */
#include "Helper_Scripts/Constants.h"
#include "Helper_Scripts/IEnumerableExtension.h"
#include "Helper_Scripts/ScaleHelper.h"
#include "Helper_Scripts/SoundManager.h"
#include "Helper_Scripts/StringHelpers.h"
#include "Helper_Scripts/TimeManager.h"
#include "Helper_Scripts/Tools.h"
#include "engine/audio/audio_backend.h"
#include "engine/text/persian.h"
#include "game_fixture.h"

namespace tarvix {
namespace {

using testing::GameTest;

TEST(Helpers, RandomAlphanumericStringsUseTheSharedSeed) {
  engine::Random::Seed(3);
  std::string first = StringHelpers::GenerateRandomAlphanumericString(200);
  EXPECT_EQ(first.size(), 200u);
  EXPECT_EQ(first.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz"), std::string::npos);
  // One sample each of capitals, small letters and digits; the fixed seed makes the outcome the
  // same on every run.
  for (char c : {'A', 'z', '0'}) EXPECT_NE(first.find(c), std::string::npos) << c;  // the whole alphabet is drawn from
  engine::Random::Seed(3);
  EXPECT_EQ(StringHelpers::GenerateRandomAlphanumericString(200), first);
  EXPECT_EQ(StringHelpers::GenerateRandomAlphanumericString(0), "");
}

TEST(Helpers, DistanceScalesIndexAndCupSizes) {
  // The result is the squared distance, with z ignored: 3 and 4 apart give 9 + 16 = 25, not 5.
  EXPECT_FLOAT_EQ(Tools::CalcDistance({1, 2, 100}, {4, 6, -5}), 25);
  // The first scale is the base itself, so with a count of 1 the factor 1.3 has no effect. With
  // factor 2 and count 3 the sizes are 1, 2 and 4.
  auto one = ScaleHelper::GenerateScales({0.5f, 1, 2}, 1.3f, 1);
  EXPECT_EQ(one, (std::vector<engine::Vec3>{{0.5f, 1, 2}}));
  auto three = ScaleHelper::GenerateScales({1, 1, 1}, 2, 3);
  EXPECT_EQ(three, (std::vector<engine::Vec3>{{1, 1, 1}, {2, 2, 2}, {4, 4, 4}}));
  auto isEven = [](int n) { return n % 2 == 0; };
  EXPECT_EQ(IEnumerableExtension::IndexOf(std::vector<int>{}, isEven), -1);
  EXPECT_EQ(IEnumerableExtension::IndexOf(std::vector<int>{1, 3}, isEven), -1);
  // Both 4 and 6 match; the first match wins.
  EXPECT_EQ(IEnumerableExtension::IndexOf(std::vector<int>{1, 4, 6}, isEven), 1);
  using Helper_Scripts::Constants::CupPrizeWordCountFor;
  EXPECT_EQ(CupPrizeWordCountFor(0), 5);
  EXPECT_EQ(CupPrizeWordCountFor(9), 30);
  EXPECT_EQ(CupPrizeWordCountFor(19), 50);
  // Large inputs stay at 50 instead of failing.
  EXPECT_EQ(CupPrizeWordCountFor(40), 50);
}

TEST(Helpers, PersianDisplayTurnsDigitsPersian) {
  EXPECT_EQ(engine::PersianDisplay("12"), "\u06F1\u06F2");
}

TEST_F(GameTest, TimestampsKeepTheBinaryFormOfLocalTimes) {
  auto moment = engine::DateTime::FromUnixSeconds(1577836800, 210);  // 2020-01-01 00:00 UTC
  std::int64_t binary = TimeManager::ToBinary(moment);
  // The value holds 100-nanosecond ticks since year 1, in UTC, with the top bit marking a local
  // time. That bit makes the signed number negative, hence the unsigned comparison.
  EXPECT_EQ(static_cast<std::uint64_t>(binary), 637134336000000000ull | 0x8000000000000000ull);
  EXPECT_EQ(TimeManager::FromBinary(binary).instant, moment.instant);
  EXPECT_EQ(TimeManager::FromBinary(637134336000000000ll | 0x4000000000000000ll).instant, moment.instant);  // a UTC time
  // Ticks without a kind are read in the system's zone. These are 126,000,000,000 more than the
  // UTC ticks, 12,600 seconds or 3:30 hours, which is Tehran's offset on that day. tzset makes the
  // change take effect.
  setenv("TZ", "Asia/Tehran", 1);
  tzset();
  EXPECT_EQ(TimeManager::FromBinary(637134462000000000ll).instant, moment.instant);  // no kind: 03:30 local wall time
  // Keeps later tests in this process from running on Tehran time.
  unsetenv("TZ");
  tzset();

  auto fallback = engine::DateTime::FromUnixSeconds(5);
  EXPECT_EQ(TimeManager::ReadTimestamp("LastSpideyTimeNew", fallback), fallback);  // missing
  TimeManager::WriteTimestamp("LastSpideyTimeNew", moment);
  EXPECT_EQ(engine::Preferences::Plain().GetString("LastSpideyTimeNew"), std::to_string(binary));
  EXPECT_EQ(TimeManager::ReadTimestamp("LastSpideyTimeNew", fallback).instant, moment.instant);
  // Zero, text that is no number and empty text all count as no timestamp.
  for (const char* stored : {"0", "soon", ""}) {
    engine::Preferences::Plain().SetString("LastSpideyTimeNew", stored);
    EXPECT_EQ(TimeManager::ReadTimestamp("LastSpideyTimeNew", fallback), fallback) << stored;
  }
}

TEST_F(GameTest, SoundManagerPlaysEffectsOnceAndMusicOnItsOwnPlayer) {
  auto& manager = runtime.scenes().root().AddChild("SoundManager").AddComponent<SoundManager>();
  auto& audio = static_cast<engine::NullAudioBackend&>(runtime.audio().backend());
  manager.PlaySound(SoundManager::sounds::online_win_sfx);
  ASSERT_EQ(audio.calls.back().what, "PlayOneShot");
  EXPECT_EQ(audio.calls.back().clip, "online_win_sfx");
  manager.PlaySound(SoundManager::sounds::online_playgame_bgm);
  EXPECT_EQ(audio.calls.back().what, "Play");
  EXPECT_EQ(audio.calls.back().clip, "online_playgame_bgm");
  // Music has its own source, so it can loop and be stopped apart from the effects.
  EXPECT_EQ(audio.calls.back().source, manager.bgmAudioSource->id());
  EXPECT_TRUE(audio.calls.back().loop);
  manager.PlayRedZabihClip(12);
  // Only the start of the clip name is checked; the argument arrives as the volume, unclamped.
  EXPECT_EQ(audio.calls.back().clip.rfind("zabih_red_", 0), 0u);
  EXPECT_FLOAT_EQ(audio.calls.back().volume, 12);
  manager.StopAllSounds();
  EXPECT_FALSE(manager.bgmAudioSource->isPlaying());

  // A second sound manager (the start-up screen loaded again) removes itself.
  auto& copy = runtime.scenes().root().AddChild("SoundManager").AddComponent<SoundManager>();
  // The first manager stays the shared instance, and the second sets up no source for effects.
  EXPECT_EQ(SoundManager::instance, &manager);
  EXPECT_EQ(copy.sfxAudioSource, nullptr);
}

}  // namespace
}  // namespace tarvix
