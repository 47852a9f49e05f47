/*
 * Shows the season banner on a canvas of its own and samples its opacity as the virtual clock
 * moves. The container's active state tells whether the banner is up, and its CanvasGroup alpha
 * tells how far the fade has come.
 */
#include "Level_Scripts/SeasonCanvas.h"
#include "WebService_Scripts/WebServices/InitialDataWebServices.h"
#include "engine/text/persian.h"
#include "engine/ui/graphic.h"
#include "progression_fixture.h"

namespace tarvix::testing {
namespace {

class SeasonCanvasTest : public ProgressionTest {
 protected:
  // OpenScene runs the builder before it returns, so the local pointer is filled by the time it is
  // dereferenced.
  SeasonCanvas& Canvas() {
    SeasonCanvas* canvas = nullptr;
    OpenScene("CookieMode", [&canvas](engine::Node& root) { canvas = &BuildSeasonCanvas(root); });
    Game().selectedMode = GameplayModes::CookieMode;
    return *canvas;
  }
};

TEST_F(SeasonCanvasTest, ANewSeasonIsAnnouncedForThreeSecondsThenFades) {
  SeasonCanvas& canvas = Canvas();
  canvas.ShowSeasonStart(40);
  ASSERT_TRUE(canvas.container->activeSelf());
  EXPECT_EQ(canvas.modeNameText->text, engine::PersianDisplay("بخش مربا"));
  EXPECT_EQ(canvas.seasonNameText->text, engine::PersianDisplay("شروع فصل مربای بالنگ"));
  // The plate fades with its captions rather than popping in and out.
  const auto& banner = *canvas.container->GetComponent<engine::CanvasGroup>();
  EXPECT_LT(banner.alpha, 0.1f);
  runtime.Advance(0.5);
  EXPECT_GT(banner.alpha, 0.2f);
  EXPECT_LT(banner.alpha, 0.9f);
  // The clock now stands at 3.5 seconds, inside the fade out: still active but below 0.9. One
  // second later, at 4.5, the container is off.
  runtime.Advance(3);
  EXPECT_TRUE(canvas.container->activeSelf());
  EXPECT_LT(banner.alpha, 0.9f);
  runtime.Advance(1);
  EXPECT_FALSE(canvas.container->activeSelf());
}

TEST_F(SeasonCanvasTest, TheEnglishEditionAnnouncesNothing) {
  SeasonCanvas& canvas = Canvas();
  InitialDataWebServices::result.isEng = true;
  canvas.ShowSeasonStart(40);
  // The flag is static, so it is put back before the check to keep later tests in the Persian
  // edition.
  InitialDataWebServices::result.isEng = false;
  EXPECT_FALSE(canvas.container->activeSelf());
}

}  // namespace
}  // namespace tarvix::testing
