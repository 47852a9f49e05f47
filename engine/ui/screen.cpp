/*
 * Derives the design-space size from the window shape and the list of enabled layouts, both held
 * in State(). Layouts compare that size with the last one they arranged for on each Update, so a
 * window change needs no notification. Covers simply copy it to their node.
 */
#include "engine/ui/screen.h"

#include <algorithm>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/camera.h"
#include "engine/ui/image.h"

namespace engine {

namespace {
struct ScreenState {
  Vec2 window;
  std::vector<const ScreenLayout*> layouts;
};

ScreenState& State() {
  static ScreenState state;
  return state;
}
}  // namespace

Vec2 ScreenSize() {
  const ScreenState& state = State();
  // The y test also protects the division below. With a layout active, a 2000 x 1000 window gives
  // 3840 x 1920.
  if (state.layouts.empty() || state.window.y <= 0 || state.window.x <= state.window.y) {
    return {kDesignWidth, kDesignHeight};
  }
  return {kDesignHeight * state.window.x / state.window.y, kDesignHeight};
}

bool IsLandscapeScreen() {
  const Vec2 size = ScreenSize();
  return size.x > size.y;
}

void SetWindowShape(Vec2 drawablePixels) { State().window = drawablePixels; }

void ScreenLayout::OnEnable() {
  // Must precede arranging: ScreenSize() stays portrait while the list is empty.
  State().layouts.push_back(this);
  ArrangeIfChanged();
}

void ScreenLayout::Start() { ArrangeIfChanged(); }

void ScreenLayout::Update() { ArrangeIfChanged(); }

void ScreenLayout::OnDisable() { std::erase(State().layouts, this); }

void ScreenLayout::ArrangeIfChanged() {
  const Vec2 size = ScreenSize();
  // Without a callback no size is recorded, so one assigned later still runs on the next Update.
  if (!arrange || arranged_ == size) return;
  arranged_ = size;
  arrange(size);
}

void ScreenCover::Cover() {
  node().size = ScreenSize();
  if (auto* image = GetComponent<Image>()) image->cropToFill = true;
}

}  // namespace engine
