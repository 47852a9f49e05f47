/*
 * Turns the scene tree into a flat list of draw commands, back to front. WalkScreen supplies each
 * node with its matrices, alpha, flip and clip; Collect adds a command for each enabled picture,
 * text or line on it, and the toast goes last so that it covers the rest. Commands point into
 * components and toast text without owning them, so use the list before those change or die.
 */
#include "engine/ui/draw_list.h"

#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/line_renderer.h"
#include "engine/ui/screen.h"
#include "engine/ui/screen_walk.h"
#include "engine/ui/text.h"
#include "engine/ui/toast.h"

namespace engine {

namespace {
constexpr float kToastAboveBottom = 240;
constexpr Vec2 kToastSize{900, 120};

DrawCommand Base(const NodeView& view, const Graphic& graphic, DrawCommand::Kind kind) {
  DrawCommand command;
  command.kind = kind;
  command.transform = view.toScreen;
  command.size = view.node.size;
  command.color = graphic.color;
  command.color.a *= view.alpha;
  command.flipFactor = view.flip;
  command.clip = view.clip;
  return command;
}

// The square root of the area scale: 2 by 8 gives 4. The determinant is negative when y is
// flipped, hence the abs.
float ScaleOf(const Affine& m) { return std::sqrt(std::abs(m.a * m.d - m.b * m.c)); }

// Points are mapped to screen pixels here, so command.transform must not be applied to them again.
// The width is scaled by the same matrix as the points.
void AddPolyline(const NodeView& view, const LineRenderer& line, std::vector<DrawCommand>& out) {
  if (line.points.size() < 1) return;
  DrawCommand command = Base(view, line, DrawCommand::Kind::Polyline);
  const Affine& map = line.useWorldSpace ? view.worldToScreen : view.toScreen;
  command.points.reserve(line.points.size());
  for (Vec3 p : line.points) command.points.push_back(map.Apply(p.xy()));
  command.lineWidth = line.width * ScaleOf(map);
  command.line = &line;
  out.push_back(std::move(command));
}

// Several drawable components on one node draw in component order.
void Collect(const NodeView& view, std::vector<DrawCommand>& out) {
  for (const auto& component : view.node.components()) {
    if (!component->isActiveAndEnabled()) continue;
    Component* c = component.get();
    if (auto* image = dynamic_cast<const Image*>(c)) {
      DrawCommand command = Base(view, *image, DrawCommand::Kind::Picture);
      command.picture = image->picture;
      command.image = image;
      out.push_back(std::move(command));
    } else if (auto* text = dynamic_cast<const Text*>(c)) {
      DrawCommand command = Base(view, *text, DrawCommand::Kind::Text);
      command.text = text;
      out.push_back(std::move(command));
    } else if (auto* line = dynamic_cast<const LineRenderer*>(c)) {
      AddPolyline(view, *line, out);
    }
  }
}
}  // namespace

void CollectDrawList(const SceneManager& scenes, std::vector<DrawCommand>& out) {
  // Clearing keeps the capacity, so a vector reused each frame seldom allocates.
  out.clear();
  WalkScreen(scenes, [&out](const NodeView& view) { Collect(view, out); });
}

void CollectDrawList(const SceneManager& scenes, const ToastQueue& toasts, std::vector<DrawCommand>& out) {
  CollectDrawList(scenes, out);
  if (const Toast* toast = toasts.current()) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::Toast;
    const Vec2 screen = ScreenSize();
    // The toast's centre is 240 pixels above the bottom: on a 1920 high screen it is at 1680, and
    // the box spans 1620 to 1740.
    command.transform = Affine{1, 0, 0, -1, screen.x / 2, screen.y - kToastAboveBottom};
    command.size = kToastSize;
    command.color = {0.1f, 0.1f, 0.1f, 0.85f};
    command.toastText = toast->text;
    out.push_back(std::move(command));
  }
}

std::vector<DrawCommand> CollectDrawList(const SceneManager& scenes, const ToastQueue& toasts) {
  std::vector<DrawCommand> out;
  CollectDrawList(scenes, toasts, out);
  return out;
}

// Doesn't clear out, so several roots can be gathered into one list. Both matrices start as the
// camera's world mapping.
void CollectDrawList(const Node& root, std::vector<DrawCommand>& out) {
  Affine world = WorldToScreenMatrix();
  NodeView top{root, world, world};
  auto visit = [&out](const NodeView& view) { Collect(view, out); };
  detail::WalkNode(root, top, visit);
}

}  // namespace engine
