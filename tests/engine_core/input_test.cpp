/*
 * Feeds pointer, key and text input into a Runtime and checks what components make of it: drags,
 * swipes, button clicks, key states, typed text and scrolling. Input positions are screen pixels
 * with y growing downwards, while nodes are placed with y growing upwards, so many expected
 * numbers come from converting between the two around the centre (540, 960). The tests send input
 * first and then advance frames before they read what the handlers heard. Small handler components
 * keep journals of the events they receive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/touch_area.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

// Notes every drag as "start:<tag of target>" and so on; "-" when nothing is under the finger.
class DragNotes : public Component, public IDragHandler {
 public:
  std::vector<std::string> notes;
  std::vector<Vec3> world;
  void OnDragStart(const DragEvent& e) override { Note("start", e); }
  void OnDrag(const DragEvent& e) override { Note("drag", e); }
  void OnDragEnd(const DragEvent& e) override {
    Note("end", e);
    notes.push_back(std::string("began on ") + (e.startTarget ? e.startTarget->tag : "-"));
  }

 private:
  // Adds one entry to both lists, so notes[i] and world[i] describe the same event until OnDragEnd
  // appends its extra "began on" line.
  void Note(const char* what, const DragEvent& e) {
    notes.push_back(std::string(what) + ":" + (e.target ? e.target->tag : "-"));
    world.push_back(e.WorldPosition(0));
  }
};

class InputTest : public ::testing::Test {
 protected:
  Runtime runtime;
  Node& root = runtime.scenes().root();
  Input& input = runtime.input();

  // A letter in world units: the camera shows 19.2 units of height (100 px per unit).
  Node& Letter(const char* name, Vec3 at) {
    Node& letter = root.AddChild(name);
    letter.tag = "CookieLetter";
    letter.localPosition = at;
    letter.AddComponent<CircleTouchArea>(0.5f);
    return letter;
  }
  // The size is half the visible height: 2 * 9.6 = 19.2 units over 1920 px gives 100 px per unit.
  void SetUp() override { root.AddChild("Camera").AddComponent<Camera>().orthographicSize = 9.6f; }
};

TEST_F(InputTest, DragEventsCarryTheObjectUnderTheFinger) {
  Letter("A", {0, 0, 0});
  Letter("B", {2, 0, 0}).tag = "OtherLetter";
  auto& notes = root.AddChild("Trace").AddComponent<DragNotes>();
  input.PointerDown({540, 960});   // on A, the screen centre
  input.PointerMove({640, 960});   // one unit right: between the letters
  input.PointerMove({740, 970});   // on B
  input.PointerUp({740, 970});
  runtime.AdvanceFrames(1);
  EXPECT_EQ(notes.notes, (std::vector<std::string>{"start:CookieLetter", "drag:-", "drag:OtherLetter",
                                                   "end:OtherLetter", "began on CookieLetter"}));
  // Index 2 is the second drag: (740 - 540) / 100 = 2 and (960 - 970) / 100 = -0.1, the sign
  // turning because screen y grows downwards.
  EXPECT_NEAR(notes.world[2].x, 2, 1e-4);
  EXPECT_NEAR(notes.world[2].y, -0.1f, 1e-4);
}

TEST_F(InputTest, TheTopmostTouchAreaWins) {
  Node& below = Letter("Below", {0, 0, 0});
  Node& above = Letter("Above", {0.2f, 0, 0});
  above.tag = "Above";
  EXPECT_EQ(Input::PickTouchArea(runtime.scenes(), {540, 960}), &above) << "later siblings draw on top";
  // Draw order outranks sibling order. Both circles have radius 0.5 and cover world x 0, so the
  // order alone decides.
  below.drawOrder = 1;
  EXPECT_EQ(Input::PickTouchArea(runtime.scenes(), {540, 960}), &below);
  below.SetActive(false);
  EXPECT_EQ(Input::PickTouchArea(runtime.scenes(), {540, 960}), &above);
  // 860 px above the centre is 8.6 units, far outside both circles, and a miss gives null.
  EXPECT_EQ(Input::PickTouchArea(runtime.scenes(), {540, 100}), nullptr);
}

class ButtonTest : public InputTest {
 protected:
  Node& canvas = root.AddChild("Canvas");
  Node& buttonNode = canvas.AddChild("Button");
  Button& button = buttonNode.AddComponent<Button>();
  int clicks = 0;
  // Replaces InputTest::SetUp without calling it, so these tests do not get the Camera added
  // there. The button is 200 by 100 around (540, 1420), which covers x 440 to 640 and y 1370 to
  // 1470.
  void SetUp() override {
    canvas.AddComponent<Canvas>();
    buttonNode.size = {200, 100};
    buttonNode.localPosition = {0, -460, 0};  // screen (540, 1420)
    button.AddListener([this] { ++clicks; });
  }
  void Press(Vec2 down, Vec2 up) {
    input.PointerDown(down);
    input.PointerUp(up);
    runtime.AdvanceFrames(1);
  }
};

TEST_F(ButtonTest, APressAndReleaseInsideClicks) {
  Press({540, 1420}, {600, 1440});
  EXPECT_EQ(clicks, 1);
  Press({540, 1420}, {540, 1600});  // released outside
  Press({540, 1600}, {540, 1420});  // pressed outside
  EXPECT_EQ(clicks, 1);
  button.interactable = false;
  Press({540, 1420}, {540, 1420});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ACatchingGraphicOnTopBlocksTheButton) {
  Node& dim = canvas.AddChild("Dim");
  dim.size = {1080, 1920};
  auto& image = dim.AddComponent<Image>();
  Press({540, 1420}, {540, 1420});
  EXPECT_EQ(clicks, 1) << "decoration does not catch the pointer";
  // Dim was added after the button and covers the whole 1080 by 1920 screen, so it lies on top;
  // this flag is what makes it take the press.
  image.raycastTarget = true;
  Press({540, 1420}, {540, 1420});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ListenersCanBeRemoved) {
  int other = 0;
  auto id = button.AddListener([&] { ++other; });
  Press({540, 1420}, {540, 1420});
  button.RemoveListener(id);
  Press({540, 1420}, {540, 1420});
  button.RemoveAllListeners();
  Press({540, 1420}, {540, 1420});
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(other, 1);
}

// Notes every swipe it hears as "start", "move", "end", with whether it began on a widget; it
// follows the swipes while `follows`.
class SwipeNotes : public Component, public ISwipeHandler {
 public:
  std::vector<std::string> notes;
  bool follows = true;
  // The return value tells the gesture code whether this listener takes the swipe. Returning false
  // still lets the move and end arrive, as the unfollowed case shows, but leaves the click to the
  // button.
  bool OnSwipeStart(const SwipeEvent& e) override {
    notes.push_back(e.overWidget ? "start on widget" : "start");
    return follows;
  }
  void OnSwipe(const SwipeEvent&) override { notes.push_back("move"); }
  void OnSwipeEnd(const SwipeEvent& e) override {
    notes.push_back("end " + std::to_string(static_cast<int>(e.screenPosition.x - e.startPosition.x)));
  }
};

struct SwipeCase {
  bool uiCompatibility;
  bool follows;  // the listener follows the swipe
  Vec2 down;
  float travel;  // px to the right, still on the button when it started there
  std::vector<std::string> heard;
  int clicks;
};

TEST_F(ButtonTest, UICompatibilityDecidesWhetherAPressOnAWidgetSwipesAndWhoKeepsIt) {
  buttonNode.size = {600, 300};  // wide enough to end a long press still on it
  auto& swipes = root.AddChild("Pager").AddComponent<SwipeNotes>();
  // The rows bracket the distance at which a followed swipe takes the press from the button: 15 px
  // keeps the click, 150 px loses it.
  const SwipeCase cases[] = {
      {false, true, {540, 1420}, 150, {}, 1},  // off: the button's alone
      {true, true, {540, 1420}, 150, {"start on widget", "move", "end 150"}, 0},  // on: the swipe takes it
      {true, true, {540, 1420}, 15, {"start on widget", "move", "end 15"}, 1},    // a wobble still clicks
      {true, false, {540, 1420}, 150, {"start on widget", "move", "end 150"}, 1},  // nobody follows it
      {false, true, {540, 400}, 150, {"start", "move", "end 150"}, 0},  // off the widgets both ways
      {true, true, {540, 400}, 150, {"start", "move", "end 150"}, 0},
  };
  for (const SwipeCase& c : cases) {
    // One Runtime serves all rows, so the journal and the click count start afresh for each.
    swipes.notes.clear();
    clicks = 0;
    swipes.follows = c.follows;
    input.gestures().SetUICompatibility(c.uiCompatibility);
    input.PointerDown(c.down);
    runtime.AdvanceFrames(1);
    input.PointerMove({c.down.x + c.travel, c.down.y});
    runtime.AdvanceFrames(1);
    input.PointerUp({c.down.x + c.travel, c.down.y});
    runtime.AdvanceFrames(1);
    const std::string what = std::string(c.uiCompatibility ? "on" : "off") + (c.follows ? "" : ", not followed") + ", from y " +
                             std::to_string(static_cast<int>(c.down.y)) + ", " + std::to_string(static_cast<int>(c.travel)) + " px";
    EXPECT_EQ(swipes.notes, c.heard) << what;
    EXPECT_EQ(clicks, c.clicks) << what;
  }
}

TEST_F(InputTest, KeysAreDownForExactlyOneFrame) {
  struct BackWatcher : Component {
    int presses = 0;
    // The bool adds 1 in a frame that reports the press, so holding Back across three frames must
    // still total 1.
    void Update() override { presses += CurrentInput().GetKeyDown(Key::Back); }
  };
  auto& watcher = root.AddChild("W").AddComponent<BackWatcher>();
  input.KeyDown(Key::Back);
  runtime.AdvanceFrames(3);
  EXPECT_EQ(watcher.presses, 1);
  EXPECT_TRUE(input.GetKey(Key::Back));
  input.KeyUp(Key::Back);
  runtime.AdvanceFrames(1);
  EXPECT_TRUE(input.GetKeyUp(Key::Back));
  EXPECT_FALSE(input.GetKey(Key::Back));
}

TEST_F(InputTest, AFocusedFieldTakesTypedTextAndBackspace) {
  Node& canvas = root.AddChild("Canvas");
  canvas.AddComponent<Canvas>();
  Node& fieldNode = canvas.AddChild("Name");
  fieldNode.size = {600, 100};
  auto& field = fieldNode.AddComponent<InputField>();
  field.characterLimit = 4;
  std::string ended;
  field.onEndEdit = [&](const std::string& text) { ended = text; };
  input.TextInput("ignored");  // nothing focused yet
  input.Tap({540, 960});
  // Five characters are typed and the limit of 4 drops the "!". The limit counts letters, not
  // bytes: each of these letters takes two bytes in UTF-8.
  input.TextInput("سلام!");
  input.KeyDown(Key::Backspace);
  runtime.AdvanceFrames(1);
  EXPECT_TRUE(field.isFocused());
  EXPECT_EQ(field.text, "سلا") << "the limit kept four letters and backspace took one";
  // Outside the field, which spans y 910 to 1010, so this tap takes the focus away and the final
  // text is reported through onEndEdit.
  input.Tap({540, 100});
  runtime.AdvanceFrames(1);
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(ended, "سلا");
}

TEST_F(InputTest, AScrollViewFollowsTheFingerWithinItsContent) {
  Node& canvas = root.AddChild("Canvas");
  canvas.AddComponent<Canvas>();
  Node& viewNode = canvas.AddChild("View");
  viewNode.size = {1080, 1000};
  Node& content = viewNode.AddChild("Content");
  content.size = {1080, 3000};
  auto& view = viewNode.AddComponent<ScrollView>();
  view.content = &content;
  view.inertiaDamping = 0;
  // Position 1 is the top. The content overflows the view by 3000 - 1000 = 2000, so its y ranges
  // from -1000 to 1000; at -1000 its upper edge, 1500 - 1000, meets the view's at 500.
  view.SetNormalizedPosition(1);
  EXPECT_FLOAT_EQ(content.localPosition.y, -1000);
  Node& item = content.AddChild("Item");
  item.size = {200, 200};
  int clicks = 0;
  item.AddComponent<Button>().AddListener([&] { ++clicks; });
  item.localPosition = {0, 1400, 0};  // at the content's top: screen y 560 while scrolled up

  // This press lands on the item, which spans y 460 to 660. The item rises with the finger to 160
  // to 360, so the release at 200 is on it too, and scrolling must still cancel the click.
  input.PointerDown({540, 500});
  input.PointerMove({540, 200});  // up 300 px: the content rises
  input.PointerUp({540, 200});
  runtime.AdvanceFrames(1);
  EXPECT_FLOAT_EQ(content.localPosition.y, -700);
  input.PointerDown({540, 700});
  input.PointerMove({540, 1900});  // far down: clamped at the top
  input.PointerUp({540, 1900});
  runtime.AdvanceFrames(1);
  // Unclamped, the drag of 1200 px would give -700 - 1200 = -1900.
  EXPECT_FLOAT_EQ(content.localPosition.y, -1000);
  EXPECT_FLOAT_EQ(view.normalizedPosition(), 1);
  EXPECT_EQ(clicks, 0);
  input.Tap({540, 560});
  runtime.AdvanceFrames(1);
  EXPECT_EQ(clicks, 1) << "a tap without movement still clicks inside the view";
}

}  // namespace
}  // namespace engine
