/*
 * Turns queued pointer and key events into drags, swipes, clicks, focus changes and typed text.
 * The feeding calls only append to a queue; ProcessEvents applies it in arrival order once per
 * frame. A press records the button, scroll view and touch area under the finger, moves are judged
 * against that record, and the release uses it to decide on a click. Handlers run between these
 * steps and may change the scene, so the recorded objects are held as Refs and read again after
 * each broadcast.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/guarded.h"
#include "engine/input/touch_area.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/camera.h"
#include "engine/ui/input_field.h"
#include "engine/ui/screen_walk.h"
#include "engine/ui/scroll_view.h"

namespace engine {

namespace {
// Local space has its origin at the node's centre: a size of 100 x 40 accepts x from -50 to 50 and
// y from -20 to 20, edges included.
bool InsideRect(const Node& node, Vec2 local) {
  return std::abs(local.x) <= node.size.x / 2 && std::abs(local.y) <= node.size.y / 2;
}

// Whether the node catches the pointer at `local`, and whether it does so as a touch area.
struct Catch {
  bool any = false;
  bool touchArea = false;
};

// The loop goes on after a hit, because a later component may be the touch area that sets the
// second flag. A button or raycast graphic sets only `any`, so it can block a touch area below it
// without being one.
Catch Catches(const Node& node, Vec2 local) {
  Catch result;
  for (const auto& component : node.components()) {
    if (!component->isActiveAndEnabled()) continue;
    const Component* c = component.get();
    if (auto* area = dynamic_cast<const TouchArea*>(c)) {
      if (area->Contains(local)) result.any = result.touchArea = true;
    } else if (dynamic_cast<const Button*>(c) || dynamic_cast<const InputField*>(c) ||
               dynamic_cast<const ScrollView*>(c)) {
      result.any = result.any || InsideRect(node, local);
    } else if (auto* graphic = dynamic_cast<const Graphic*>(c); graphic && graphic->raycastTarget) {
      result.any = result.any || InsideRect(node, local);
    }
  }
  return result;
}

// Each later hit of the walk replaces the earlier one, so the node visited last wins. With
// touchAreasOnly a hit that is no touch area resets the result to null instead of being skipped.
Node* PickWhere(const SceneManager& scenes, Vec2 screen, bool touchAreasOnly) {
  const Node* top = nullptr;
  WalkScreen(scenes, [&](const NodeView& view) {
    if (!view.raycasts || view.node.components().empty()) return;
    // The clip is compared in screen pixels, before the point is converted to the node's local
    // space.
    if (view.clip && !view.clip->Contains(screen)) return;
    Catch hit = Catches(view.node, view.toScreen.Inverse().Apply(screen));
    // Anything drawn over a touch area that catches the pointer (a popup's dimmed layer) hides it.
    if (hit.any) top = !touchAreasOnly || hit.touchArea ? &view.node : nullptr;
  });
  return const_cast<Node*>(top);
}

// The node's own group counts as well as those of its ancestors; one that is not interactable is
// enough to refuse.
bool GroupsAllowInteraction(const Node& node) {
  for (const Node* n = &node; n; n = n->parent()) {
    if (auto* group = n->GetComponent<CanvasGroup>(); group && !group->interactable) return false;
  }
  return true;
}

template <class T>
T* Live(T* component) {
  return component && component->isActiveAndEnabled() ? component : nullptr;
}

// Calls `hear` on every live component that is a Handler, as the scene stands at each call.
template <class Handler, class Hear>
void Broadcast(SceneManager& scenes, const char* what, Hear hear) {
  std::vector<Component*> live;
  scenes.CollectLive(live);
  for (Component* component : live) {
    auto* handler = dynamic_cast<Handler*>(component);
    if (!handler || !component->isActiveAndEnabled()) continue;  // an earlier handler may have disabled it
    Guarded(what, component->node().name, [&] { hear(*handler); });
  }
}
}  // namespace

void Input::PointerDown(Vec2 screen) { queue_.push_back({Kind::Down, screen}); }
void Input::PointerMove(Vec2 screen) { queue_.push_back({Kind::Move, screen}); }
void Input::PointerUp(Vec2 screen) { queue_.push_back({Kind::Up, screen}); }
void Input::KeyDown(Key key) { queue_.push_back({Kind::KeyDown, {}, key}); }
void Input::KeyUp(Key key) { queue_.push_back({Kind::KeyUp, {}, key}); }
void Input::TextInput(std::string utf8) { queue_.push_back({Kind::Text, {}, Key::Other, std::move(utf8)}); }

bool Input::GetKeyDown(Key key) const { return std::find(down_.begin(), down_.end(), key) != down_.end(); }
bool Input::GetKey(Key key) const { return std::find(held_.begin(), held_.end(), key) != held_.end(); }
bool Input::GetKeyUp(Key key) const { return std::find(up_.begin(), up_.end(), key) != up_.end(); }

Node* Input::Pick(const SceneManager& scenes, Vec2 screen) { return PickWhere(scenes, screen, false); }

Node* Input::PickTouchArea(const SceneManager& scenes, Vec2 screen) { return PickWhere(scenes, screen, true); }

// Choosing the field that already has focus returns early, so pressing it again does not end its
// edit. Null just drops the focus. The new focus is in place before EndEdit runs on the old field,
// so code reached from there sees the current state.
void Input::SetFocusedField(InputField* field) {
  InputField* previous = focused_.get();
  if (previous == field) return;
  focused_ = field;
  if (field) field->focused_ = true;
  if (previous) {
    previous->focused_ = false;
    previous->EndEdit();
  }
}

// The per-frame lists are emptied first while held_ carries over. A key pressed and released
// within one batch therefore reads true from both GetKeyDown and GetKeyUp, but false from GetKey.
void Input::ProcessEvents(SceneManager& scenes) {
  down_.clear();
  up_.clear();
  pointerPressedThisFrame_ = false;
  // The batch is moved out before the loop, so an event fed by a handler waits for the next call
  // and cannot disturb the iteration.
  auto events = std::move(queue_);
  queue_.clear();
  for (const Event& event : events) {
    if (event.kind == Kind::Down || event.kind == Kind::Move || event.kind == Kind::Up) {
      HandlePointer(scenes, event);
    } else {
      HandleKey(event);
    }
  }
}

void Input::HandlePointer(SceneManager& scenes, const Event& event) {
  Vec2 previous = pointerPosition_;
  pointerPosition_ = event.position;
  if (event.kind == Kind::Down) {
    // The old press ends where the finger was last seen, with a zero delta, before the new one
    // overwrites its state.
    if (pointerHeld_) Release(scenes, previous, {});  // the release of the last press was lost
    Press(scenes, event.position);
  } else if (pointerHeld_ && event.kind == Kind::Move) {
    if (ScrollView* view = scrolling_.get()) {
      view->Drag(event.position);
      // The cancellation lasts until the next press; moving back towards the start does not
      // restore the click.
      if (Length(event.position - pressPosition_) > view->clickThreshold) clickCancelled_ = true;
    }
    SendDrag(scenes, Kind::Move, event.position, event.position - previous);
    // Distance is measured straight from the press point: from (100, 100) a move to (100, 120)
    // still clicks, one to (100, 121) does not.
    if (swipeFollowed_ && swipeOverWidget_ && Length(event.position - pressPosition_) > Gestures::kClaimDistance)
      clickCancelled_ = true;
    SendSwipe(scenes, Kind::Move, event.position);
  } else if (pointerHeld_ && event.kind == Kind::Up) {
    Release(scenes, event.position, event.position - previous);
  }
}

void Input::Press(SceneManager& scenes, Vec2 screen) {
  pointerHeld_ = true;
  pointerPressedThisFrame_ = true;
  pressPosition_ = screen;
  clickCancelled_ = false;
  Node* picked = Pick(scenes, screen);
  auto* field = picked ? Live(picked->GetComponentInParent<InputField>()) : nullptr;
  // A press anywhere but on a live, interactable field passes null, which ends the current edit.
  SetFocusedField(field && field->interactable ? field : nullptr);
  pressedButton_ = picked ? Live(picked->GetComponentInParent<Button>()) : nullptr;
  scrolling_ = picked ? Live(picked->GetComponentInParent<ScrollView>()) : nullptr;
  if (ScrollView* view = scrolling_.get()) view->BeginDrag(screen);
  // Must be set before SendDrag, which copies it into the event as startTarget.
  dragStartTarget_ = PickTouchArea(scenes, screen);
  SendDrag(scenes, Kind::Down, screen, {});
  // Relies on the focus, button and scroll view chosen above, so it has to follow them.
  swipeOverWidget_ = pressedButton_ || focused_ || scrolling_;
  swiping_ = gestures_.Swipes(swipeOverWidget_);
  // Cleared before the swipe is announced, since OnSwipeStart answers set it.
  swipeFollowed_ = false;
  SendSwipe(scenes, Kind::Down, screen);
}

// Drag and swipe listeners hear the end before any click is delivered. swiping_ stays set until
// SendSwipe has run, as that returns at once without it.
void Input::Release(SceneManager& scenes, Vec2 screen, Vec2 delta) {
  pointerHeld_ = false;
  SendDrag(scenes, Kind::Up, screen, delta);
  SendSwipe(scenes, Kind::Up, screen);
  swiping_ = false;
  if (ScrollView* view = scrolling_.get()) view->EndDrag();
  // Read only after the listeners have run, as one of them may have destroyed the button.
  Button* pressed = pressedButton_.get();
  Node* picked = Pick(scenes, screen);
  Button* released = picked ? picked->GetComponentInParent<Button>() : nullptr;
  // A click needs the finger to lift over the button it pressed; sliding off to another button
  // clicks neither.
  if (pressed && pressed == released && !clickCancelled_ && GroupsAllowInteraction(pressed->node())) {
    Guarded("Click", pressed->node().name, [pressed] { pressed->Click(); });
  }
  pressedButton_ = nullptr;
  scrolling_ = nullptr;
  dragStartTarget_ = nullptr;
}

void Input::SendDrag(SceneManager& scenes, Kind kind, Vec2 screen, Vec2 delta) {
  DragEvent drag{screen, delta, PickTouchArea(scenes, screen), dragStartTarget_.get()};
  Broadcast<IDragHandler>(scenes, "Drag handler", [&](IDragHandler& handler) {
    if (kind == Kind::Down) handler.OnDragStart(drag);
    if (kind == Kind::Move) handler.OnDrag(drag);
    if (kind == Kind::Up) handler.OnDragEnd(drag);
    drag.startTarget = dragStartTarget_.get();  // a handler may have destroyed it
  });
}

void Input::SendSwipe(SceneManager& scenes, Kind kind, Vec2 screen) {
  if (!swiping_) return;
  const SwipeEvent swipe{screen, pressPosition_, swipeOverWidget_};
  Broadcast<ISwipeHandler>(scenes, "Swipe handler", [&](ISwipeHandler& handler) {
    // One listener answering true is enough, and a later false does not undo it. Moves and the end
    // still go to every live handler, whatever it answered.
    if (kind == Kind::Down && handler.OnSwipeStart(swipe)) swipeFollowed_ = true;
    if (kind == Kind::Move) handler.OnSwipe(swipe);
    if (kind == Kind::Up) handler.OnSwipeEnd(swipe);
  });
}

void Input::HandleKey(const Event& event) {
  switch (event.kind) {
    case Kind::KeyDown:
      down_.push_back(event.key);
      // A repeated KeyDown while the key is held counts as pressed again this frame but adds no
      // second held entry.
      if (!GetKey(event.key)) held_.push_back(event.key);
      if (InputField* field = focused_.get()) {
        if (event.key == Key::Backspace) field->Backspace();
        // Enter drops the focus, which ends the edit through SetFocusedField.
        if (event.key == Key::Enter) SetFocusedField(nullptr);
      }
      break;
    case Kind::KeyUp:
      up_.push_back(event.key);
      std::erase(held_, event.key);
      break;
    case Kind::Text:
      // Text that arrives while no field has focus is dropped.
      if (InputField* field = focused_.get()) field->TypeText(event.text);
      break;
    default: break;
  }
}

}  // namespace engine
