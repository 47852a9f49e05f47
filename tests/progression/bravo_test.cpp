/*
 * Shows a praise and then a warning through BravoScript on a bare canvas, and steps the runtime
 * clock to check picture, height and scale as each one pops in and as the warning leaves. The
 * picture lists are filled while the scene is built, before CreateBravo reads them.
 */
#include "Level_Scripts/BravoScript.h"
#include "engine/ui/image.h"
#include "progression_fixture.h"

namespace tarvix::testing {
namespace {

class BravoTest : public ProgressionTest {
 protected:
  BravoScript& Bravo() {
    OpenScene("CookieMode", [this](engine::Node& canvas) {
      bravo_ = &canvas.AddChild("Praise").AddComponent<BravoScript>();
      bravo_->bravoSpriteList = {"bravo_0", "bravo_1", "bravo_2"};
      bravo_->warningSpriteList = {"warning_0"};
    });
    return *bravo_;
  }

 private:
  BravoScript* bravo_ = nullptr;
};

TEST_F(BravoTest, PraiseBeyondTheListShowsTheLastAndAWarningIsSmallerAndHigher) {
  BravoScript& bravo = Bravo();
  // The list has three pictures, so 7 is past its end and falls back to the last one, bravo_2.
  bravo.CreateBravo(7);
  engine::Node* praise = bravo.current();
  ASSERT_NE(praise, nullptr);
  EXPECT_EQ(praise->GetComponent<engine::Image>()->picture, "bravo_2");
  EXPECT_FLOAT_EQ(praise->localPosition.y, 19);
  EXPECT_FLOAT_EQ(praise->localScale.x, 0.2f);  // pops from a fifth of its size
  runtime.Advance(0.55);
  EXPECT_FLOAT_EQ(praise->localScale.x, 1);

  // A negative number draws from the warning list. The warning settles at half size where the
  // praise settled at full size.
  bravo.CreateBravo(-1);
  engine::Node* warning = bravo.current();
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(warning->GetComponent<engine::Image>()->picture, "warning_0");
  EXPECT_FLOAT_EQ(warning->localPosition.y, 160);
  runtime.Advance(0.55);
  EXPECT_FLOAT_EQ(warning->localScale.x, 0.5f);
  runtime.Advance(0.75);  // held for 0.7 s, then gone
  EXPECT_EQ(bravo.current(), nullptr);
}

}  // namespace
}  // namespace tarvix::testing
