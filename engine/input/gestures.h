// Swipe gestures: the finger's whole path from press to lift, for listeners that pan or page
// (the hub's pages). Every active, enabled component that also derives from ISwipeHandler hears
// each swipe, unlike the raw drags of IDragHandler it may be held back or take over a widget's press.
//
// UI compatibility decides what a press on a UI widget (a button, a text field, a list) is:
//   off (the default): the widget's alone; no swipe starts, so a list scrolls and a button
//        clicks without the page moving under them.
//   on:  a swipe starts all the same; once the finger has travelled kClaimDistance a swipe that a
//        listener follows claims the press and the widget's click is cancelled, so a page dragged
//        from its button does not press it too. A tap, or a press that wobbles less than that,
//        still clicks, and so does any press no listener follows (a popup's button over the pages).
//
//   class Pager : public Component, public ISwipeHandler {
//     bool OnSwipeStart(const SwipeEvent&) override { return pagesShown; }
//     void OnSwipe(const SwipeEvent& e) override { pages.x = startX + e.screenPosition.x - e.startPosition.x; }
//   };
//   CurrentInput().gestures().SetUICompatibility(true);
#pragma once

#include "engine/core/math.h"

namespace engine {

struct SwipeEvent {
  Vec2 screenPosition;  // screen pixels (top-left origin, y down)
  Vec2 startPosition;   // where the finger went down
  bool overWidget = false;  // the press started on a UI widget (only heard with UI compatibility on)
};

class ISwipeHandler {
 public:
  virtual ~ISwipeHandler() = default;
  // True when this listener follows the swipe (it moves something with it).
  virtual bool OnSwipeStart(const SwipeEvent&) { return false; }
  virtual void OnSwipe(const SwipeEvent&) {}
  virtual void OnSwipeEnd(const SwipeEvent&) {}
};

class Gestures {
 public:
  static constexpr float kClaimDistance = 20;  // screen pixels, as a list's click threshold

  void SetUICompatibility(bool on) { uiCompatibility_ = on; }
  bool uiCompatibility() const { return uiCompatibility_; }

  // Whether a press that starts on a widget (or not) becomes a swipe.
  bool Swipes(bool overWidget) const { return !overWidget || uiCompatibility_; }

 private:
  bool uiCompatibility_ = false;
};

}  // namespace engine
