/*
 * Checks the coin counter's label against the balance behind it. A change reaches the player's
 * balance at once, while the label counts towards it over the following fraction of a second, so
 * most label checks come after time has been advanced. The scene builder sets coinText before the
 * first ShowBalance, which writes to it.
 */
#include "Level_Scripts/CoinBoxScript.h"
#include "engine/storage/preferences.h"
#include "engine/text/persian.h"
#include "progression_fixture.h"
#include "ui/Widgets.h"

namespace tarvix::testing {
namespace {

class CoinBoxTest : public ProgressionTest {};

TEST_F(CoinBoxTest, CountsCoinsInWithAFixedFlourishAndSavesThem) {
  CoinBoxScript* box = nullptr;
  OpenScene("CookieMode", [&box](engine::Node& canvas) {
    box = &canvas.AddChild("CoinBox").AddComponent<CoinBoxScript>();
    box->coinText = &ui::Label(canvas, "Coins", "", {300, 100}, {0, 0}, 40);
    // A scale other than 1 exposes a flourish that ends by resetting the label to 1 instead of its
    // own size.
    box->coinText->node().localScale = {2, 2, 2};
    box->ShowBalance();
  });
  Game().player.CoinCount = 100;
  box->ShowBalance();
  runtime.Advance(1);
  ASSERT_EQ(box->coinText->text, engine::PersianDisplay("100"));
  box->IncrementCoins(7, 10);
  EXPECT_EQ(Game().player.CoinCount, 107);
  // Midway the label stands at one and a half times its size, 2 to 3; at 0.75 s it is back.
  runtime.Advance(0.25);
  EXPECT_FLOAT_EQ(box->coinText->node().localScale.x, 3);
  // The number counts up rather than jumping.
  EXPECT_NE(box->coinText->text, engine::PersianDisplay("100"));
  EXPECT_NE(box->coinText->text, engine::PersianDisplay("107"));
  runtime.Advance(0.5);
  EXPECT_FLOAT_EQ(box->coinText->node().localScale.x, 2);
  EXPECT_EQ(box->coinText->text, engine::PersianDisplay("107"));
  // A negative amount goes through the same counter: 107 - 10 = 97.
  box->Increment(-10);
  EXPECT_EQ(Game().player.CoinCount, 97);
  engine::Preferences::Close();  // what was saved is what a restart reads
  EXPECT_EQ(Player::Load().CoinCount, 97);
}

TEST_F(CoinBoxTest, AnEmptyPurseShowsZero) {
  // The count's first value must reach the label even when it equals the count's starting point.
  Game().player.CoinCount = 0;
  CoinBoxScript* box = nullptr;
  OpenScene("CookieMode", [&box](engine::Node& canvas) {
    box = &canvas.AddChild("CoinBox").AddComponent<CoinBoxScript>();
    box->coinText = &ui::Label(canvas, "Coins", "", {300, 100}, {0, 0}, 40);
    box->ShowBalance();
  });
  EXPECT_EQ(box->coinText->text, engine::PersianDisplay("0"));
}

}  // namespace
}  // namespace tarvix::testing
