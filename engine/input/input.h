// Pointer and key input. The backend (or a test) feeds events at any time on the main thread;
// the runtime applies them at the start of the next frame, so GetKeyDown is true during exactly
// one frame's FixedUpdate/Update/LateUpdate.
//
//   runtime.input().PointerDown({540, 960});  runtime.AdvanceFrames(1);
//   if (CurrentInput().GetKeyDown(Key::Back)) ...   // inside Update
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/drag_handler.h"
#include "engine/input/gestures.h"
#include "engine/input/key.h"
#include "engine/scene/ref.h"

namespace engine {

class SceneManager;
class Button;
class ScrollView;
class InputField;

class Input {
 public:
  // Feeding (screen pixels)
  void PointerDown(Vec2 screen);
  void PointerMove(Vec2 screen);
  void PointerUp(Vec2 screen);
  void KeyDown(Key key);
  void KeyUp(Key key);
  void TextInput(std::string utf8);  // typed characters for the focused field
  void Tap(Vec2 screen) { PointerDown(screen); PointerUp(screen); }

  // Reading, during a frame
  bool GetKeyDown(Key key) const;   // pressed this frame
  bool GetKey(Key key) const;       // held
  bool GetKeyUp(Key key) const;     // released this frame
  bool pointerHeld() const { return pointerHeld_; }
  Vec2 pointerPosition() const { return pointerPosition_; }
  bool GetPointerDown() const { return pointerPressedThisFrame_; }  // went down this frame

  // What is under a screen point: the topmost node that catches the pointer (touch area,
  // button, input field, scroll view, raycast-target graphic), or null.
  static Node* Pick(const SceneManager& scenes, Vec2 screen);
  static Node* PickTouchArea(const SceneManager& scenes, Vec2 screen);  // as above, if it has a touch area

  Gestures& gestures() { return gestures_; }

  InputField* focusedField() const { return focused_.get(); }
  void SetFocusedField(InputField* field);

  // Runtime phase: applies queued events (drags, clicks, focus, keys)
  void ProcessEvents(SceneManager& scenes);

 private:
  enum class Kind { Down, Move, Up, KeyDown, KeyUp, Text };
  struct Event {
    Kind kind;
    Vec2 position;
    Key key = Key::Other;
    std::string text;
  };
  void HandlePointer(SceneManager& scenes, const Event& event);
  void Press(SceneManager& scenes, Vec2 screen);
  void Release(SceneManager& scenes, Vec2 screen, Vec2 delta);
  void HandleKey(const Event& event);
  void SendDrag(SceneManager& scenes, Kind kind, Vec2 screen, Vec2 delta);
  void SendSwipe(SceneManager& scenes, Kind kind, Vec2 screen);

  std::vector<Event> queue_;
  std::vector<Key> held_, down_, up_;
  bool pointerHeld_ = false;
  bool pointerPressedThisFrame_ = false;
  Vec2 pointerPosition_;
  Vec2 pressPosition_;
  Ref<Node> dragStartTarget_;
  Ref<Button> pressedButton_;
  Ref<ScrollView> scrolling_;
  Ref<InputField> focused_;
  bool clickCancelled_ = false;
  Gestures gestures_;
  bool swiping_ = false;          // this press is a swipe
  bool swipeOverWidget_ = false;  // and it started on a widget, whose click it takes once it travels
  bool swipeFollowed_ = false;    // and a listener follows it
};

// The current runtime's input.
Input& CurrentInput();

}  // namespace engine
