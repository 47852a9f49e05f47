// Walks the scenes in draw order with each node's screen transform (internal to ui/ and input/;
// the draw list and pointer picking share it so that what is hit is what is drawn on top).
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/camera.h"
#include "engine/ui/graphic.h"

namespace engine {

struct NodeView {
  const Node& node;
  Affine toScreen;                 // node local units to screen pixels
  Affine worldToScreen;            // how world space maps here (the canvas matrix under a Canvas)
  float alpha = 1;                 // product of the CanvasGroups above and here
  float flip = 1;                  // product of cos(rotationY) along the chain
  std::optional<Rect> clip;        // from RectMasks above
  bool raycasts = true;            // no CanvasGroup above turns the pointer off
};

// Screen bounding box of a node's rectangle (its size, centred).
inline Rect ScreenBounds(const Affine& toScreen, Vec2 size) {
  Vec2 corners[] = {{-size.x / 2, -size.y / 2}, {size.x / 2, -size.y / 2}, {size.x / 2, size.y / 2}, {-size.x / 2, size.y / 2}};
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (Vec2 c : corners) {
    Vec2 p = toScreen.Apply(c);
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

namespace detail {
template <class Visit>
void WalkNode(const Node& node, const NodeView& parent, Visit& visit) {
  if (!node.activeSelf() || node.isDestroyed()) return;
  const bool canvas = node.GetComponent<Canvas>() != nullptr;
  const Affine canvasMatrix = canvas ? CanvasToScreenMatrix() : Affine{};
  NodeView view{node, canvas ? canvasMatrix : parent.toScreen * node.LocalMatrix(),
                canvas ? canvasMatrix : parent.worldToScreen, parent.alpha,
                parent.flip * std::cos(node.rotationY * kPi / 180), parent.clip, parent.raycasts};
  if (const auto* group = node.GetComponent<CanvasGroup>()) {
    view.alpha *= group->alpha;
    view.raycasts = view.raycasts && group->blocksRaycasts;
  }
  visit(view);
  const auto& children = node.children();
  if (children.empty()) return;
  if (node.GetComponent<RectMask>()) {
    Rect bounds = ScreenBounds(view.toScreen, node.size);
    view.clip = view.clip ? Intersect(*view.clip, bounds) : bounds;
  }
  bool ordered = std::all_of(children.begin(), children.end(), [](const auto& c) { return c->drawOrder == 0; });
  if (ordered) {
    for (const auto& child : children) WalkNode(*child, view, visit);
    return;
  }
  std::vector<const Node*> sorted;
  sorted.reserve(children.size());
  for (const auto& child : children) sorted.push_back(child.get());
  std::stable_sort(sorted.begin(), sorted.end(), [](const Node* a, const Node* b) { return a->drawOrder < b->drawOrder; });
  for (const Node* child : sorted) WalkNode(*child, view, visit);
}
}  // namespace detail

// Calls visit(const NodeView&) for every active node, back to front.
template <class Visit>
void WalkScreen(const SceneManager& scenes, Visit visit) {
  Affine world = WorldToScreenMatrix();
  NodeView top{scenes.root(), world, world};
  detail::WalkNode(scenes.root(), top, visit);
  detail::WalkNode(scenes.persistentRoot(), top, visit);
}

}  // namespace engine
