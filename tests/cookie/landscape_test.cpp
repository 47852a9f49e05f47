// The word-connect screen and its level select on a landscape window: side by side, inside the
// screen, played with the finger, and back to portrait when the window turns.
#include "Level_Scripts/LevelSelectManager.h"
#include "Level_Scripts/LevelTile.h"
#include "cookie/CookieTile.h"
#include "cookie_screen_fixture.h"
#include "tests/support/window_shape.h"

namespace tarvix::testing {
namespace {

// Whole and Half read the screen size on each call, so they follow a window turn. Canvas goes
// through CookieGameplayScripts::instance, so a screen must be open before it is used.
class LandscapeTest : public CookieScreenTest {
 protected:
  engine::Node& Canvas() { return *CookieGameplayScripts::instance->node().parent(); }
  engine::Rect Whole() const {
    const engine::Vec2 screen = engine::ScreenSize();
    return {0, 0, screen.x, screen.y};
  }
  engine::Rect Half(int side) const {  // 0 left, 1 right
    const engine::Vec2 screen = engine::ScreenSize();
    return {side * screen.x / 2, 0, screen.x / 2, screen.y};
  }
  // Press and release each get a frame of their own, so the screen handles them as two separate
  // events.
  void Tap(engine::Vec2 at) {
    runtime.input().PointerDown(at);
    runtime.AdvanceFrames(1);
    runtime.input().PointerUp(at);
    runtime.AdvanceFrames(1);
  }
};

TEST_F(LandscapeTest, BoardAndWheelStandSideBySideAndGoBackUnderEachOtherWhenTheWindowTurns) {
  // The shape is set before Open, so the screen is laid out for landscape from the start.
  WindowShape window(1920, 1080);
  Open(1);
  // The window's height maps to 1920 units, which makes the width about 3413 and each half about
  // 1707.
  ASSERT_NEAR(engine::ScreenSize().x, 1920 * 1920 / 1080.f, 0.5f);
  engine::Node& canvas = Canvas();
  const auto expectIn = [](const engine::Node& node, const engine::Rect& room, const char* where) {
    EXPECT_TRUE(Inside(ScreenRect(node), room)) << node.name << " is not in " << where;
  };
  // An empty list would let the loop below pass without checking a single tile.
  ASSERT_FALSE(TileManager::instance->allTiles.empty());
  for (const CookieTile* tile : TileManager::instance->allTiles) expectIn(tile->node(), Half(0), "the left half");
  for (const CookieLetter* letter : LetterContainer::instance->allCookies) expectIn(letter->node(), Half(1), "the right half");
  for (const char* part : {"WordPlate", "Hints/Hint", "Hints/Shuffle", "CupSpot/Cup", "AskFriend"}) expectIn(*canvas.Find(part), Half(1), "the right half");
  for (const char* part : {"Back", "CoinBox", "LevelCaption"}) expectIn(*canvas.Find(part), Whole(), "the screen");
  // Larger than in portrait: the width is used.
  EXPECT_GT(ScreenRect(*canvas.Find("Wheel/Plate")).width, 700 * 1.3f);

  TraceWord("کاخ");
  EXPECT_TRUE(Discovered(4) && Discovered(5) && Discovered(6));

  // The window turns while the level is open, and one frame must be enough for the new layout. The
  // canvas reference is still used afterwards, so the nodes have to be moved and resized in place,
  // not rebuilt.
  engine::SetWindowShape({1080, 1920});
  runtime.AdvanceFrames(1);
  EXPECT_EQ(engine::ScreenSize(), (engine::Vec2{1080, 1920}));
  const engine::Rect tiles = ScreenRect(*canvas.Find("BoardPlate")), wheel = ScreenRect(*canvas.Find("Wheel/Plate"));
  EXPECT_LT(tiles.y + tiles.height, wheel.y);
  EXPECT_FLOAT_EQ(wheel.width, 700);
  for (const char* part : {"Back", "CoinBox", "WordPlate", "Hints/Hint", "Hints/Shuffle", "CupSpot/Cup"}) {
    expectIn(*canvas.Find(part), Whole(), "the portrait screen");
  }
  // A second word, traced after the turn, shows that the letters answer the finger at their new
  // places.
  TraceWord("خار");
  EXPECT_TRUE(Discovered(13) && Discovered(14) && Discovered(15));
}

TEST_F(LandscapeTest, LevelSelectPutsItsTilesOnTheRightAndATapOpensTheLevel) {
  WindowShape window(2560, 1440);
  Game().player.CookieModeFaCompletedLevels = {"f04-a"};  // level 2 is open
  CookieGameplayScripts& screen = Open(1);
  LevelSelectManager& panel = *screen.levelSelect;
  panel.Open();
  // Positions are measured only after the panel has had a second to open.
  runtime.Advance(1);
  ASSERT_FALSE(panel.tiles().empty());
  for (const LevelTile* tile : panel.tiles()) {
    EXPECT_TRUE(Inside(ScreenRect(tile->node()), Half(1))) << "level " << tile->LevelNumber;
  }
  for (const char* part : {"Close", "Header", "SeasonNumber", "Paging/Prev5", "Paging/Next5"}) {
    EXPECT_TRUE(Inside(ScreenRect(*panel.node().Find(part)), Half(0))) << part;
  }
  // The tap goes through pointer input at the tile's centre instead of a direct call, so the tile
  // must really be reachable there. If no tile had number 2, nothing would be tapped and the
  // checks below would fail.
  for (LevelTile* tile : panel.tiles()) {
    if (tile->LevelNumber == 2) Tap(Centre(ScreenRect(tile->node())));
  }
  runtime.Advance(0.5);
  EXPECT_FALSE(panel.node().activeInHierarchy());
  EXPECT_EQ(screen.levelScript.currentLevel.LevelId, "f04-b");
}

}  // namespace
}  // namespace tarvix::testing
