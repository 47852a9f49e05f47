#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/current.h"
#include "engine/scene/node.h"
#include "engine/ui/camera.h"
#include "engine/ui/graphic.h"

namespace engine {

namespace {
// Local y range of the content's centre that keeps the view covered (top-aligned when short).
struct Range {
  float top, bottom;  // top: content's top edge at the view's top
};

Range RangeOf(const Node& view, const Node& content) {
  float contentHeight = content.size.y * content.localScale.y;
  float top = view.size.y / 2 - contentHeight / 2;
  float bottom = std::max(top, contentHeight / 2 - view.size.y / 2);
  return {top, bottom};
}

// Screen pixels per local unit of the view, vertically.
float PixelsPerUnit(const Node& view) {
  Affine m = LocalToScreen(view);
  float scale = std::sqrt(m.c * m.c + m.d * m.d);
  return scale > 0 ? scale : 1;
}
}  // namespace

void ScrollView::Awake() {
  if (!GetComponent<RectMask>()) node().AddComponent<RectMask>();
}

float ScrollView::normalizedPosition() const {
  if (!content) return 1;
  Range range = RangeOf(node(), *content);
  if (range.bottom - range.top < 1e-6f) return 1;
  return 1 - (content->localPosition.y - range.top) / (range.bottom - range.top);
}

void ScrollView::SetNormalizedPosition(float position) {
  if (!content) return;
  Range range = RangeOf(node(), *content);
  content->localPosition.y = range.top + (1 - std::clamp(position, 0.f, 1.f)) * (range.bottom - range.top);
  velocity_ = 0;
}

void ScrollView::BeginDrag(Vec2 screen) {
  dragging_ = true;
  lastY_ = screen.y;
  velocity_ = 0;
}

void ScrollView::Drag(Vec2 screen) {
  if (!dragging_ || !content) return;
  // Screen y grows downwards, local y upwards: the content follows the finger.
  float moved = (lastY_ - screen.y) / PixelsPerUnit(node());
  lastY_ = screen.y;
  content->localPosition.y += moved;
  float dt = Time().unscaledDeltaTime;
  if (dt > 0) velocity_ = moved / dt;
  Clamp();
}

void ScrollView::EndDrag() { dragging_ = false; }

void ScrollView::Update() {
  if (dragging_ || !content || inertiaDamping <= 0 || std::abs(velocity_) < 1) return;
  float dt = Time().unscaledDeltaTime;
  content->localPosition.y += velocity_ * dt;
  velocity_ *= std::pow(inertiaDamping, dt);
  Clamp();
}

void ScrollView::Clamp() {
  Range range = RangeOf(node(), *content);
  float y = std::clamp(content->localPosition.y, range.top, range.bottom);
  if (y != content->localPosition.y) velocity_ = 0;
  content->localPosition.y = y;
}

}  // namespace engine
