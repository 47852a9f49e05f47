/*
 * Finishes word-connect levels through the result popup and checks the prize wheel it brings up:
 * on which levels it appears, what it pays, how it is layered and that one spin runs at a time.
 * The popup and wheel are built together, and the virtual clock carries the spin to its end.
 */
#include <cmath>

#include "Level_Scripts/LevelFinishPopup.h"
#include "engine/text/persian.h"
#include "engine/util/debug_log.h"
#include "progression_fixture.h"
#include "rewards/WheelOfChance.h"

namespace tarvix::testing {
namespace {

class WheelOfChanceTest : public ProgressionTest {
 protected:
  // Builds the popup once and reuses it. The player is set to have finished all levels before
  // levelNumber, and the hook then adds that level as the popup records it, so it is renewed for
  // each number.
  LevelFinishPopup& FinishCookieLevel(int levelNumber) {
    if (popup_ == nullptr) OpenScene("CookieMode", [this](engine::Node& canvas) { popup_ = &BuildLevelFinishPopup(canvas); });
    CompleteCookieLevels(levelNumber);
    popup_->hooks.recordLevel = [this, levelNumber] { Game().player.CookieModeFaCompletedLevels.push_back(CookieId(levelNumber)); };
    popup_->Open({levelNumber, CookieId(levelNumber), 1, true});
    return *popup_;
  }
  WheelOfChance& Wheel() { return *WheelOfChance::instance; }
  bool WheelShown() { return Wheel().wheelContainer->activeSelf(); }

 private:
  LevelFinishPopup* popup_ = nullptr;
};

TEST_F(WheelOfChanceTest, OpensOnlyOnLevelsFourApartFromTheEighths) {
  struct Case { int number; bool wheel; };
  for (const Case c : {Case{4, true}, Case{8, false}, Case{12, true}, Case{16, false}, Case{28, true}}) {
    // Case numbers count from 1 and level numbers from 0: case 12 finishes level 11. 12 leaves 4
    // when divided by 8, so the wheel shows; 16 leaves 0, so it does not.
    FinishCookieLevel(c.number - 1);
    EXPECT_EQ(WheelShown(), c.wheel) << c.number;
    // Closed by hand so that the next case does not find the wheel still open.
    Wheel().HideWheel();
  }
}

TEST_F(WheelOfChanceTest, TheFourthWordConnectLevelAlwaysWinsAHundredCoins) {
  // Several seeds show that the prize does not depend on the random draw.
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    engine::Random::Seed(seed);
    LevelFinishPopup& popup = FinishCookieLevel(3);
    const int coins = Game().player.CoinCount;
    ASSERT_TRUE(WheelShown());
    EXPECT_EQ(Wheel().prizeText[0]->text, engine::PersianDisplay("100"));
    Wheel().RotateWheel();
    EXPECT_FALSE(Wheel().rotateButton->interactable);
    EXPECT_TRUE(Wheel().wonText->text.empty());
    runtime.Advance(5.1);
    EXPECT_FALSE(Wheel().isRotating);
    EXPECT_EQ(Wheel().wonText->text, engine::PersianDisplay("بردی: 100 سکه"));  // said, not only paid
    EXPECT_EQ(popup.rewardCoin, 5 + 100);
    // The balance was read after the popup opened, so only the wheel's 100 shows in the
    // difference, while rewardCoin holds the level's 5 as well.
    EXPECT_EQ(Game().player.CoinCount, coins + 100);
    // Full turns are dropped before the angle is compared: a rotation of 1830 would count as 30.
    const float stop = std::fmod(Wheel().wheel->rotationZ, 360.f);
    EXPECT_GE(stop, 7.f);
    EXPECT_LE(stop, 53.f);
    runtime.Advance(2.1);
    EXPECT_FALSE(WheelShown());
    EXPECT_TRUE(popup.levelFinishCharacter != nullptr);
  }
}

TEST_F(WheelOfChanceTest, ShowsOverThePopupWhateverOrderTheScreenGaveIt) {
  // The order is changed after the build, so the wheel cannot rely on a value fixed when it was
  // made.
  OpenScene("CookieMode", [](engine::Node& canvas) { BuildLevelFinishPopup(canvas).node().drawOrder = 90; });
  CompleteCookieLevels(11);
  LevelFinishPopup::instance->Open({11, CookieId(11), 1, true});
  ASSERT_TRUE(WheelShown());
  EXPECT_GT(Wheel().node().drawOrder, 90);
}

TEST_F(WheelOfChanceTest, ASecondPressWhileTurningIsIgnored) {
  FinishCookieLevel(11);
  engine::ScopedLogCapture log;
  Wheel().RotateWheel();
  runtime.Advance(1);
  const float turned = Wheel().wheel->rotationZ;
  Wheel().RotateWheel();
  // 5.2 seconds in all, enough for the first spin to end. The log has one "Wheel Index => " line
  // per spin, so a second spin would make the count 2.
  runtime.Advance(4.2);
  int spins = 0;
  for (const std::string& line : log.Lines()) spins += line.rfind("Wheel Index => ", 0) == 0;
  EXPECT_EQ(spins, 1);
  EXPECT_GT(Wheel().wheel->rotationZ, turned);
}

}  // namespace
}  // namespace tarvix::testing
