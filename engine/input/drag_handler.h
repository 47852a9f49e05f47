// Touch gestures. Every active, enabled component that also derives from IDragHandler hears every
// drag (as a gesture listener does); the event says what lies under the finger.
//
//   class LetterTrace : public Component, public IDragHandler {
//     void OnDragStart(const DragEvent& e) override { if (e.target && e.target->tag == "CookieLetter") ... }
//   };
//
// A drag starts when the finger goes down, moves with every move while down, ends when it lifts.
#pragma once

#include "engine/core/math.h"

namespace engine {

class Node;

struct DragEvent {
  Vec2 screenPosition;        // screen pixels (top-left origin, y down)
  Vec2 screenDelta;           // since the previous event of this drag
  Node* target = nullptr;     // topmost node with a touch area under the finger now, if any
  Node* startTarget = nullptr;  // the one under the finger when the drag started (null if gone)
  Vec3 WorldPosition(float depth = 0) const;  // the screen position through the main camera
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDragStart(const DragEvent&) {}
  virtual void OnDrag(const DragEvent&) {}
  virtual void OnDragEnd(const DragEvent&) {}
};

}  // namespace engine
