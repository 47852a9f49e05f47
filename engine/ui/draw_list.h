// What the renderer draws, in order (back to front): one command per visible Image, Text and
// LineRenderer of the active scenes, then the current toast. Collecting it is the whole of the
// engine's drawing work; the SDL renderer only executes the commands.
//
// Order: the scene tree depth first, children sorted by drawOrder (stable), the persistent nodes
// (DontDestroyOnLoad) after the scene; a node draws before its children.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class SceneManager;
class ToastQueue;
class Node;
class Image;
class Text;
class LineRenderer;

struct DrawCommand {
  enum class Kind { Picture, Text, Polyline, Toast };
  Kind kind = Kind::Picture;
  Affine transform;              // the node's local units (centre origin, y up) to screen pixels;
                                 // it already narrows by flipFactor
  Vec2 size;                     // node size in local units: the quad spans +-size/2
  Color color;                   // tint, alpha already multiplied by the CanvasGroups above
  float flipFactor = 1;          // cos(rotationY) along the chain: < 0 shows the mirror side
  std::optional<Rect> clip;      // screen rectangle to clip to, from RectMasks above
  std::string_view picture;      // Picture: name under content/Pictures (empty: solid rectangle)
  const Image* image = nullptr;  // Picture: fill amount, aspect
  const Text* text = nullptr;    // Text: the label (runs, font, alignment); Toast: null
  std::string_view toastText;    // Toast: the message
  const LineRenderer* line = nullptr;   // Polyline
  std::vector<Vec2> points;      // Polyline: screen positions
  float lineWidth = 0;           // Polyline: screen pixels
};

// The scenes and the current toast; clears out.
void CollectDrawList(const SceneManager& scenes, const ToastQueue& toasts, std::vector<DrawCommand>& out);
std::vector<DrawCommand> CollectDrawList(const SceneManager& scenes, const ToastQueue& toasts);
void CollectDrawList(const SceneManager& scenes, std::vector<DrawCommand>& out);  // no toast; clears out
void CollectDrawList(const Node& root, std::vector<DrawCommand>& out);           // appends

}  // namespace engine
