// The screen in design pixels: the space of pointer events and draw commands. It is the
// 1080 x 1920 portrait design, letterboxed into any window, unless the window is wider than tall
// and a ScreenLayout is active: then the screen keeps the design's 1920 height and takes the
// window's shape (3413 x 1920 on a 16:9 window), and each active layout places its parts for it.
// Scenes without a layout keep the portrait design between bars.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

Vec2 ScreenSize();
bool IsLandscapeScreen();                  // ScreenSize() wider than tall
void SetWindowShape(Vec2 drawablePixels);  // the app, each frame; {0, 0}: no window (portrait)

// Lays a part of a scene out for the screen's shape. `arrange` is called when the layout comes
// on and whenever the screen's size changes while it is on.
class ScreenLayout : public Component {
 public:
  std::function<void(Vec2 screen)> arrange;

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void ArrangeIfChanged();
  std::optional<Vec2> arranged_;
};

// Keeps a full-screen node (a backdrop, a dim) the size of the screen; a picture on it fills it
// without stretching, its overflow cut off evenly.
class ScreenCover : public Component {
 public:
  void OnEnable() override { Cover(); }
  void Update() override { Cover(); }

 private:
  void Cover();
};

}  // namespace engine
