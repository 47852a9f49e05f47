/*
 * Builds small node trees, collects the draw list and compares its commands with screen
 * coordinates worked out by hand. The portrait screen is 1080 by 1920, with local zero of the
 * canvas at its centre (540, 960) and y growing downwards, while local y grows upwards. Most tests
 * look at the tree through the list alone, since order, fading, clipping, camera and toasts all
 * end up there. The window shape outlives a single runtime, so the test that changes it puts it
 * back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/platform.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/camera.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/line_renderer.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "engine/ui/toast.h"

namespace engine {
namespace {

TEST(Text, SizeTagsBecomeRuns) {
  struct Case {
    const char* text;
    std::vector<TextRun> runs;
  };
  // A closing tag returns to the size around it, as in the nested case, where "c" is 30 again.
  // Tags that are unclosed, unmatched or not numeric stay in the text as written, and an empty
  // text gives no runs.
  const Case cases[] = {
      {"12<size=70> / </size>20", {{"12", 48}, {" / ", 70}, {"20", 48}}},
      {"plain", {{"plain", 48}}},
      {"<size=30>a<size=20>b</size>c</size>", {{"a", 30}, {"b", 20}, {"c", 30}}},
      {"open <size=70>never closed", {{"open <size=70>never closed", 48}}},
      {"stray </size> and <b>bold</b>", {{"stray </size> and <b>bold</b>", 48}}},
      {"<size=x>bad</size>", {{"<size=x>bad</size>", 48}}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseSizeTags(c.text, 48), c.runs) << c.text;
}

// Supplies a canvas and fresh draw lists; nodes placed outside the canvas are drawn through a
// camera instead.
class DrawListTest : public ::testing::Test {
 protected:
  Runtime runtime;
  Node& canvas = runtime.scenes().root().AddChild("Canvas");
  void SetUp() override { canvas.AddComponent<Canvas>(); }
  std::vector<DrawCommand> Draw() { return CollectDrawList(runtime.scenes(), runtime.toasts()); }
  std::string ToastShown() {
    auto list = Draw();
    // A toast is looked for only at the end of the list, as it is drawn over everything else.
    // Testing for an empty list first keeps back() from being called on it.
    return list.empty() || list.back().kind != DrawCommand::Kind::Toast ? "" : std::string(list.back().toastText);
  }
};

TEST_F(DrawListTest, CommandsComeInDrawOrderWithScreenTransforms) {
  Node& back = canvas.AddChild("Back");
  back.AddComponent<Image>("background");
  Node& front = canvas.AddChild("Front");
  front.AddComponent<Text>("hello");
  front.localPosition = {100, 200, 0};
  front.localScale = {2, 2, 1};
  back.drawOrder = 1;  // now on top
  // An inactive node gives no command, so the list holds two entries and not three.
  canvas.AddChild("Hidden").AddComponent<Image>("x").node().SetActive(false);

  auto list = Draw();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].kind, DrawCommand::Kind::Text);
  EXPECT_EQ(list[1].picture, "background");
  // The centre is 540 + 100 across and 960 - 200 down, because local y points up.
  Vec2 centre = list[0].transform.Apply({0, 0});
  EXPECT_FLOAT_EQ(centre.x, 640);
  EXPECT_FLOAT_EQ(centre.y, 760);
  Vec2 corner = list[0].transform.Apply({10, 10});  // local y up is screen y down, scaled by 2
  EXPECT_FLOAT_EQ(corner.x, 660);
  EXPECT_FLOAT_EQ(corner.y, 740);
}

TEST_F(DrawListTest, GroupsFadeMasksClipAndFlipsShow) {
  Node& panel = canvas.AddChild("Panel");
  panel.size = {400, 400};
  panel.AddComponent<CanvasGroup>().alpha = 0.5f;
  panel.AddComponent<RectMask>();
  Node& card = panel.AddChild("Card");
  auto& image = card.AddComponent<Image>("card");
  image.color.a = 0.8f;
  card.rotationY = 120;

  auto list = Draw();
  ASSERT_EQ(list.size(), 1u);
  // The group's alpha multiplies the picture's own: 0.5 * 0.8 = 0.4.
  EXPECT_FLOAT_EQ(list[0].color.a, 0.4f);
  ASSERT_TRUE(list[0].clip.has_value());
  // The 400 by 400 panel is centred on (540, 960), so its corner is at 540 - 200 and 960 - 200.
  EXPECT_EQ(*list[0].clip, (Rect{340, 760, 400, 400}));
  // The factor is the cosine of the turn, and cos 120 is -0.5; the same factor narrows the
  // transform across.
  EXPECT_NEAR(list[0].flipFactor, -0.5f, 1e-5) << "past 90 degrees the card shows its back";
  EXPECT_NEAR(list[0].transform.a, -0.5f, 1e-5);
}

TEST_F(DrawListTest, WorldNodesGoThroughTheCameraAndLinesBecomeScreenPoints) {
  Node& cameraNode = runtime.scenes().root().AddChild("Camera");
  cameraNode.AddComponent<Camera>().orthographicSize = 9.6f;  // 100 px per unit
  cameraNode.localPosition = {1, 0, -10};
  Node& wheel = runtime.scenes().root().AddChild("Wheel");
  auto& line = wheel.AddComponent<LineRenderer>();
  line.points = {{1, 0, 0}, {2, 1, 0}};
  line.width = 0.05f;
  auto list = Draw();
  ASSERT_EQ(list.size(), 1u);
  ASSERT_EQ(list[0].points.size(), 2u);
  // The camera stands at x = 1, so this point falls on the screen's centre. The next is one unit
  // right and up: 540 + 100 and 960 - 100. The width of 0.05 units becomes 5 pixels.
  EXPECT_EQ(list[0].points[0], (Vec2{540, 960}));
  EXPECT_EQ(list[0].points[1], (Vec2{640, 860}));
  EXPECT_FLOAT_EQ(list[0].lineWidth, 5);
}

TEST_F(DrawListTest, ToastsLastTheirLengthAndQueue) {
  ShowToast("first", ToastLength::Short);
  ShowToast("second", ToastLength::Long);
  // A short toast lasts 2 s. The checks fall at 1.9, 2.1, 5.4 and 5.6 s, on either side of the
  // change at 2 and of the end at 2 + 3.5 = 5.5.
  runtime.Advance(1.9);
  EXPECT_EQ(ToastShown(), "first");
  runtime.Advance(0.2);
  EXPECT_EQ(ToastShown(), "second");  // its 3.5 s began when the first left, at 2 s
  runtime.Advance(3.3);
  EXPECT_EQ(ToastShown(), "second");
  runtime.Advance(0.2);
  EXPECT_EQ(ToastShown(), "");
}

// A landscape window widens only a screen with an active layout, which is told of each change;
// the canvas, full-screen covers and toasts follow the screen's centre and size.
TEST_F(DrawListTest, ALandscapeWindowWidensOnlyAScreenLaidOutForIt) {
  // Resets the shape in a destructor, so later tests get the portrait window even when an ASSERT
  // leaves this one early.
  struct PortraitAgain {
    ~PortraitAgain() { SetWindowShape({}); }
  } portraitAgain;
  SetWindowShape({1920, 1080});
  EXPECT_EQ(ScreenSize(), (Vec2{1080, 1920}));  // nothing here is laid out for landscape yet

  Node& backdrop = canvas.AddChild("Backdrop");
  backdrop.AddComponent<Image>("sky");
  backdrop.AddComponent<ScreenCover>();
  std::vector<Vec2> arranged;
  Node& owner = canvas.AddChild("Layout");
  owner.AddComponent<ScreenLayout>().arrange = [&arranged](Vec2 screen) { arranged.push_back(screen); };
  runtime.AdvanceFrames(1);
  // The height stays 1920 and the width follows the window's proportions: 1920 * 1920 / 1080,
  // about 3413.
  const Vec2 wide{1920 * 1920 / 1080.f, 1920};
  ASSERT_EQ(arranged, std::vector<Vec2>{wide});
  EXPECT_TRUE(IsLandscapeScreen());
  EXPECT_EQ(CanvasToScreen({0, 0}), (Vec2{wide.x / 2, 960}));
  EXPECT_EQ(backdrop.size, wide);
  EXPECT_TRUE(backdrop.GetComponent<Image>()->cropToFill);  // its picture is cut, not stretched
  ShowToast("wide", ToastLength::Short);
  EXPECT_FLOAT_EQ(Draw().back().transform.tx, wide.x / 2);

  SetWindowShape({1080, 1920});
  // Two frames, so that a layout called on every frame would show up as a third entry.
  runtime.AdvanceFrames(2);
  EXPECT_EQ(arranged.back(), (Vec2{1080, 1920}));
  EXPECT_EQ(arranged.size(), 2u);  // once per change, not once per frame
  EXPECT_EQ(backdrop.size, (Vec2{1080, 1920}));

  SetWindowShape({1920, 1080});
  owner.SetActive(false);  // the layout's part of the screen is gone
  // No frame runs in between: the size is worked out from the active layouts at the time of
  // asking.
  EXPECT_EQ(ScreenSize(), (Vec2{1080, 1920}));
}

TEST(GridLayout, PlacesActiveChildrenRowByRow) {
  Runtime runtime;
  Node& grid = runtime.scenes().root().AddChild("Grid");
  auto& layout = grid.AddComponent<GridLayout>();
  layout.cellSize = {100, 50};
  layout.spacing = {10, 20};
  layout.columns = 3;
  layout.resizeNode = true;
  std::vector<Node*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(&grid.AddChild("Cell"));
  grid.AddChild("Off").SetActive(false);
  layout.Rebuild();
  // Five cells in three columns need two rows: 2 * 50 + 20 = 120.
  EXPECT_FLOAT_EQ(grid.size.y, 120);
  // A full row is 3 * 100 + 2 * 10 = 320 wide, so the first centre is at -160 + 50 = -110.
  // Vertically it is 60 - 25 = 35, and the next row is 50 + 20 lower, at -35.
  EXPECT_EQ(cells[0]->localPosition, (Vec3{-110, 35, 0}));
  EXPECT_EQ(cells[2]->localPosition, (Vec3{110, 35, 0}));
  EXPECT_EQ(cells[4]->localPosition, (Vec3{0, -35, 0}));
  layout.rightToLeft = true;
  layout.Rebuild();
  // Filling from the right mirrors the columns, so the first cell takes the place the third one
  // had.
  EXPECT_EQ(cells[0]->localPosition, (Vec3{110, 35, 0}));
}

}  // namespace
}  // namespace engine
