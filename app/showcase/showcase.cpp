/*
 * Fills a scene root with a camera, a canvas of labels and pictures, and two small interactive
 * demos. A button press restarts a coroutine that puts the box back, waits, then hands it to two
 * tweens. Dragging the diamond moves it and adds each position to a line renderer. The demo
 * components reach their targets through plain pointers, which have to be set before the first
 * press or drag.
 */
#include "app/showcase/showcase.h"

#include <string>

#include "engine/input/drag_handler.h"
#include "engine/input/touch_area.h"
#include "engine/platform/platform.h"
#include "engine/routine/routine.h"
#include "engine/text/persian.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/line_renderer.h"
#include "engine/ui/text.h"

namespace tarvix::app {
namespace {

using engine::Color;
using engine::Node;
using engine::Vec3;

// Shared by the box, the rays and the routine's reset, so the box returns to the centre of the
// light.
constexpr Vec3 kBoxHome{0, 40, 0};
constexpr Vec3 kBoxAway{250, 110, 0};
constexpr Vec3 kShapeHome{0, -580, 0};

engine::Text& AddLabel(Node& parent, const std::string& name, std::string text, float y, float size,
                       Color color) {
  Node& node = parent.AddChild(name);
  node.localPosition = {0, y, 0};
  // Three times the font size leaves height for a second line: size 64 gives 192, enough for the
  // two-line Persian greeting.
  node.size = {1000, size * 3};
  auto& label = node.AddComponent<engine::Text>(std::move(text));
  label.fontSize = size;
  label.color = color;
  return label;
}

engine::Image& AddBox(Node& parent, const std::string& name, Vec3 position, engine::Vec2 size, Color color) {
  Node& node = parent.AddChild(name);
  node.localPosition = position;
  node.size = size;
  auto& image = node.AddComponent<engine::Image>();
  image.color = color;
  return image;
}

// The button's routine: two seconds of waiting, then the box bounces up in size and moves;
// a toast says when it is over.
class RoutineDemo : public engine::Component {
 public:
  Node* box = nullptr;

  void Run() {
    // A press during the wait starts the two seconds again; without this, two routines would move
    // the same box.
    StopAllCoroutines();
    StartCoroutine(WaitThenBounce());
  }

 private:
  engine::Routine WaitThenBounce() {
    // A run past its wait has handed the box to tweens, which would go on writing its scale and
    // position over the reset below.
    engine::KillTweens(*box);
    box->localScale = {1, 1, 1};
    box->localPosition = kBoxHome;
    co_await engine::WaitForSeconds(2);
    // Both tweens start together and last 0.8 s, so the box grows while it travels. The toast
    // hangs on the move alone and comes about 2.8 s after the press.
    engine::ScaleTo(*box, 1.5f, 0.8f).SetEase(engine::Ease::OutBounce);
    engine::LocalMoveTo(*box, kBoxAway, 0.8f).SetEase(engine::Ease::InOutSine).OnComplete([] {
      engine::ShowToast(engine::PersianDisplay("تمام شد!"));
    });
  }
};

// Drags the shape when the finger starts on it, and draws the finger's path behind it.
class DragDemo : public engine::Component, public engine::IDragHandler {
 public:
  Node* shape = nullptr;
  engine::LineRenderer* trace = nullptr;

  void OnDragStart(const engine::DragEvent& event) override {
    // Decided once per drag: a finger that starts elsewhere and then crosses the shape moves
    // nothing, as OnDrag looks only at this flag.
    dragging_ = event.target == shape;
    if (!dragging_) return;
    // Cleared before the first Follow, so the new trace starts at the point of the grab and isn't
    // joined to the last one.
    trace->Clear();
    Follow(event);
  }
  void OnDrag(const engine::DragEvent& event) override {
    if (dragging_) Follow(event);
  }
  void OnDragEnd(const engine::DragEvent&) override { dragging_ = false; }

 private:
  void Follow(const engine::DragEvent& event) {
    const Vec3 position = event.WorldPosition(0);
    // The shape and the newest trace point get the same position, so the line always ends at the
    // shape.
    shape->SetWorldPosition(position);
    trace->points.push_back(position);
  }
  bool dragging_ = false;
};

}  // namespace

void BuildShowcase(Node& root) {
  Node& cameraNode = root.AddChild("Main Camera");
  cameraNode.AddComponent<engine::Camera>().backgroundColor = Color::Bytes(24, 32, 72);

  Node& canvas = root.AddChild("Canvas");
  canvas.AddComponent<engine::Canvas>();
  AddBox(canvas, "Panel", {0, 560, 0}, {1000, 620}, Color::Bytes(255, 255, 255, 28));

  auto& persian = AddLabel(canvas, "Persian",
                           engine::PersianDisplay("به تارویکس خوش آمدید!\nامروز 12 مرحله و 3 جایزه داریم."),
                           720, 64, Color::Bytes(255, 214, 102));
  persian.font = "Vazirmatn-Bold";
  persian.rightToLeft = true;
  AddLabel(canvas, "English", "Welcome to Tarvix: 12 levels today!", 520, 48, Color::White());
  AddLabel(canvas, "Emoji", "🍪 ⭐ 🎉 🏆 😀", 380, 96, Color::White());

  // A light turning behind the box, as the game's wheel and prizes have: pictures drawn turned.
  auto& rays = AddBox(canvas, "Rays", kBoxHome, {480, 480}, Color::Bytes(255, 230, 160, 150));
  rays.picture = "rays";
  // A full turn ends at the angle it began with, and linear easing holds 30 degrees a second, so
  // the endless loop shows no seam.
  engine::RotateTo(rays.node(), -360, 12, engine::RotateMode::FullTurns)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1);

  auto& box = AddBox(canvas, "Box", kBoxHome, {180, 180}, Color::Bytes(255, 170, 60));
  // A child of the box, so it moves and grows with it.
  AddLabel(box.node(), "Label", engine::PersianDisplay("2 ثانیه"), 0, 44, Color::Bytes(40, 30, 20))
      .node()
      .size = {180, 180};

  auto& button = AddBox(canvas, "Button", {0, -300, 0}, {460, 150}, Color::Bytes(60, 180, 110));
  auto& buttonLabel = AddLabel(button.node(), "Label", engine::PersianDisplay("شروع"), 0, 60, Color::White());
  buttonLabel.node().size = {460, 150};
  auto& demo = canvas.AddComponent<RoutineDemo>();
  demo.box = &box.node();
  // The lambda keeps a reference to the component held by the canvas node, not to a local, so it
  // stays usable after this function returns.
  button.node().AddComponent<engine::Button>().AddListener([&demo] { demo.Run(); });

  AddLabel(canvas, "Hint", "Press the button, then drag the diamond.", -440, 40, Color::Bytes(200, 210, 255));

  Node& traceNode = root.AddChild("Trace");
  auto& trace = traceNode.AddComponent<engine::LineRenderer>();
  trace.width = 36;
  trace.color = Color::Bytes(120, 200, 255, 200);

  auto& shape = AddBox(root, "Diamond", kShapeHome, {150, 150}, Color::Bytes(240, 90, 140));
  // The 150 square stands on its corner, about 212 from tip to tip.
  shape.node().rotationZ = 45;
  shape.node().AddComponent<engine::RectTouchArea>();
  auto& drag = root.AddChild("Drag").AddComponent<DragDemo>();
  drag.shape = &shape.node();
  drag.trace = &trace;
}

}  // namespace tarvix::app
