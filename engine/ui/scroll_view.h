// Vertical scrolling: a drag that starts on the view or its content moves `content` up and down,
// clamped so the content's rectangle covers the view's. Drawing is clipped to the view's node
// rectangle. A drag longer than clickThreshold cancels the button click under the finger.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class ScrollView : public Component {
 public:
  Node* content = nullptr;          // a child of the view's node; its size.y is the scrolled height
  float clickThreshold = 20;        // design pixels
  float inertiaDamping = 0.135f;    // share of the speed kept after one second of coasting; 0: none

  float normalizedPosition() const;  // 1 at the top, 0 at the bottom
  void SetNormalizedPosition(float position);
  void Awake() override;            // adds the RectMask
  void Update() override;           // coasting after release

 private:
  friend class Input;
  void BeginDrag(Vec2 screen);
  void Drag(Vec2 screen);
  void EndDrag();
  void Clamp();
  bool dragging_ = false;
  float lastY_ = 0;
  float velocity_ = 0;
};

}  // namespace engine
