/*
 * Builds the wheel under a canvas: the plate picture, then a node for the trace line, then the
 * letters' container, which gets the same width as the plate. The returned wheel node is the
 * parent of them all.
 */
#include "cookie/LetterWheelView.h"

#include "cookie/CookiePictures.h"
#include "cookie/LetterContainer.h"
#include "cookie/LineRendererCookie.h"
#include "engine/ui/line_renderer.h"

namespace tarvix {

engine::Node& BuildLetterWheel(engine::Node& canvas, engine::Vec2 position, float width) {
  engine::Node& wheel = canvas.AddChild("Wheel");
  wheel.localPosition = {position.x, position.y, 0};
  AddPicture(wheel, "Plate", "letter_wheel", engine::Color::Bytes(255, 255, 255, 70), {width, width});
  engine::Node& line = wheel.AddChild("Trace");
  auto& lineRenderer = line.AddComponent<engine::LineRenderer>();
  lineRenderer.color = engine::Color::Bytes(255, 138, 40);  // opaque: drawn straight into the frame
  // Added after the LineRenderer, because its Awake adds a renderer of its own when it finds none,
  // and that one would lack the colour set here.
  line.AddComponent<LineRendererCookie>();
  engine::Node& letters = wheel.AddChild("Letters");
  auto& container = letters.AddComponent<LetterContainer>();
  container.wheelWidth = width;
  return wheel;
}

}  // namespace tarvix
