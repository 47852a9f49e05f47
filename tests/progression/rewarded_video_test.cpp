/*
 * Drives the desktop's rewarded clip through loading, showing, playing and closing on the virtual
 * clock and checks which callbacks come, and in what order. The callbacks append a word each to
 * one shared string, so a single comparison covers order, repeats and absences. Loading and
 * playing move only when the runtime advances, while Close reports at once.
 */
#include "engine/platform/null_platform.h"
#include "engine/ui/image.h"
#include "progression_fixture.h"
#include "rewards/VideoAd_Scripts/InGameClipVideo.h"

namespace tarvix::testing {
namespace {

// The desktop's clip answers like an ad network: the reward only for a clip played to its end.
class InGameClipVideoTest : public ProgressionTest {
 protected:
  InGameClipVideoTest() {
    clip.SetCallbacks({
        .onLoaded = [this] { events += "loaded;"; },
        .onFailedToLoad = {},
        .onOpening = [this] { events += "opening;"; },
        .onFailedToShow = {},
        .onEarnedReward = [this](const std::string&, double) { events += "reward;"; },
        .onClosed = [this] { events += "closed;"; },
    });
  }
  InGameClipVideo clip{5};
  std::string events;
};

TEST_F(InGameClipVideoTest, WatchedToTheEndItRewardsThenClosesWhenThePlayerCloses) {
  clip.Load("unit");
  EXPECT_FALSE(clip.IsLoaded());  // the answer comes in a later frame
  runtime.AdvanceFrames(1);
  ASSERT_TRUE(clip.IsLoaded());
  clip.Show();
  EXPECT_FALSE(clip.IsLoaded());
  ASSERT_TRUE(clip.IsShowing());
  // 4.8 seconds stop just short of the five-second clip and the next 0.3 bring it to 5.1, so the
  // reward has to fall in between.
  runtime.Advance(4.8);
  EXPECT_EQ(events, "loaded;opening;");
  runtime.Advance(0.3);
  EXPECT_EQ(events, "loaded;opening;reward;");
  clip.player()->Close();
  EXPECT_EQ(events, "loaded;opening;reward;closed;");
  runtime.AdvanceFrames(1);
  EXPECT_FALSE(clip.IsShowing());
}

TEST_F(InGameClipVideoTest, ClosedEarlyItEarnsNothing) {
  clip.Load("unit");
  runtime.AdvanceFrames(1);
  clip.Show();
  runtime.Advance(2);
  clip.player()->Close();
  // Runs well past the clip's full length, so a reward still pending after the close would show
  // up.
  runtime.Advance(5);
  EXPECT_EQ(events, "loaded;opening;closed;");
}

TEST_F(InGameClipVideoTest, NothingShowsBeforeAnAdIsLoaded) {
  clip.Show();
  EXPECT_FALSE(clip.IsShowing());
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace tarvix::testing
