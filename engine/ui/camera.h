// Screen, camera and canvas. Three spaces:
//   screen: design pixels of the screen (engine/ui/screen.h: the 1080 x 1920 portrait design, or
//           wider on a landscape window), origin top-left, y down (pointer events and draw
//           commands use it; the renderer scales it to the window);
//   canvas: under a node with a Canvas, design pixels with the origin at the screen centre, y up;
//   world:  everything else, seen through the main Camera: the camera's world position sits at the
//           screen centre and orthographicSize world units span half the screen height, y up.
// Without a camera, world units are canvas units.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

inline constexpr float kDesignWidth = 1080;
inline constexpr float kDesignHeight = 1920;

class Camera : public Component {
 public:
  float orthographicSize = kDesignHeight / 2;  // half the screen height in world units
  Color backgroundColor = Color::Black();

  static Camera* main();    // the first active camera of the scenes, or null
  float pixelsPerUnit() const { return (kDesignHeight / 2) / orthographicSize; }
  void OnEnable() override;
  void OnDisable() override;
};

// Marks a subtree as screen-space UI in canvas units (ignores the camera).
class Canvas : public Component {};

Affine WorldToScreenMatrix();                        // by the main camera
Vec2 WorldToScreen(Vec3 world);
Vec3 ScreenToWorld(Vec2 screen, float depth = 0);    // depth becomes the result's z
Affine CanvasToScreenMatrix();                       // a canvas node's own units to screen pixels
Vec2 CanvasToScreen(Vec2 canvas);
Vec2 ScreenToCanvas(Vec2 screen);
Affine LocalToScreen(const Node& node);              // the node's local units to screen pixels
Vec2 ScreenToLocal(const Node& node, Vec2 screen);   // into the node's own space

}  // namespace engine
