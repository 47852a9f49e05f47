/*
 * Maps points between world, canvas, node and screen space with affine matrices rebuilt on each
 * call from the screen size and the main camera. Cameras register themselves while enabled, and
 * the world mapping follows the first in that list. Nodes under a Canvas take a separate chain
 * that leaves the camera out.
 */
#include "engine/ui/camera.h"

#include <algorithm>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/screen.h"

namespace engine {

namespace {
// Holds plain pointers, so a camera must be disabled before it is destroyed.
std::vector<Camera*>& EnabledCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}

bool UnderCanvas(const Node& node) {
  for (const Node* n = &node; n; n = n->parent()) {
    if (n->GetComponent<Canvas>()) return true;
  }
  return false;
}

// The chain from the nearest Canvas down to the node; the canvas node itself sits at the centre.
Affine CanvasLocalToScreen(const Node& node) {
  // Stops before the canvas node's own LocalMatrix is applied, so moving or scaling that node has
  // no effect. The parent is dereferenced unchecked below: call this only when UnderCanvas is
  // true.
  if (node.GetComponent<Canvas>()) return CanvasToScreenMatrix();
  return CanvasLocalToScreen(*node.parent()) * node.LocalMatrix();
}
}  // namespace

void Camera::OnEnable() { EnabledCameras().push_back(this); }

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

// The earliest enabled camera wins; disabling and enabling it again puts it last.
Camera* Camera::main() {
  auto& cameras = EnabledCameras();
  return cameras.empty() ? nullptr : cameras.front();
}

Affine WorldToScreenMatrix() {
  Camera* camera = Camera::main();
  float ppu = camera ? camera->pixelsPerUnit() : 1;
  Vec3 centre = camera ? camera->node().worldPosition() : Vec3{};
  const Vec2 screen = ScreenSize();
  // With orthographicSize 5, ppu is 960 / 5 = 192, so a point one unit above the camera lands 192
  // pixels above the centre. The minus turns y up into y down.
  return {ppu, 0, 0, -ppu, screen.x / 2 - centre.x * ppu, screen.y / 2 + centre.y * ppu};
}

Vec2 WorldToScreen(Vec3 world) { return WorldToScreenMatrix().Apply(world.xy()); }

Vec3 ScreenToWorld(Vec2 screen, float depth) {
  Vec2 p = WorldToScreenMatrix().Inverse().Apply(screen);
  return {p.x, p.y, depth};
}

Affine CanvasToScreenMatrix() {
  const Vec2 screen = ScreenSize();
  return {1, 0, 0, -1, screen.x / 2, screen.y / 2};
}

Vec2 CanvasToScreen(Vec2 canvas) { return CanvasToScreenMatrix().Apply(canvas); }

Vec2 ScreenToCanvas(Vec2 screen) { return CanvasToScreenMatrix().Inverse().Apply(screen); }

Affine LocalToScreen(const Node& node) {
  if (UnderCanvas(node)) return CanvasLocalToScreen(node);
  return WorldToScreenMatrix() * node.WorldMatrix();
}

Vec2 ScreenToLocal(const Node& node, Vec2 screen) { return LocalToScreen(node).Inverse().Apply(screen); }

}  // namespace engine
