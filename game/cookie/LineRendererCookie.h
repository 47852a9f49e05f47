// Tracing a word over the wheel: the finger goes down on a letter, passes further letters (going
// back onto the second-to-last undoes the last step), and the lifted finger submits the word. A
// line runs through the picked letters to the finger.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "cookie/CookieLetter.h"
#include "cookie/WordTrace.h"
#include "engine/input/drag_handler.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/line_renderer.h"

namespace tarvix {

// What the controller of a screen with a wheel offers the tracing.
class WordTraceReceiver {
 public:
  virtual ~WordTraceReceiver() = default;
  virtual void UpdateCurrentWord(const std::vector<std::string>& charList) = 0;  // the letters so far
  virtual bool CheckForCorrectAnswer() = 0;  // judges the word when the finger is lifted
};

class LineRendererCookie : public engine::Component,
                           public engine::IDragHandler,
                           public engine::SingleInstance<LineRendererCookie> {
 public:
  // The line's radius, 0.05 of a screen that is 10 units high.
  static constexpr float kLineWidth = 2 * 0.05f * 1920 / 10;

  engine::LineRenderer* lineRenderer = nullptr;
  std::vector<engine::Vec3> archivedVertices;  // the centre of each picked letter
  engine::Vec3 startVertex{};
  engine::Vec3 middleVertex{};                 // the finger

  void Awake() override;
  void OnDragStart(const engine::DragEvent& event) override;
  void OnDrag(const engine::DragEvent& event) override;
  void OnDragEnd(const engine::DragEvent& event) override;

  // The controller of each screen with a wheel, by scene name; each registers itself while it lives.
  static inline std::map<std::string, WordTraceReceiver*, std::less<>> receivers;

  bool isDragStarted() const { return trace_.isTracing(); }
  std::vector<CookieLetter*> pickedObjects() const;  // the traced word's letters, in order

  void EnableDrag() { enabled_ = true; }
  void DisableDrag() { enabled_ = false; }
  // Stops tracing for good: no more touches, and the word and the line are cleared.
  void EndDrag();
  // Sends the picked letters to the screen's controller.
  void UpdateCurrentWord();

 private:
  void Pick(CookieLetter& letter);
  void DrawLine();
  void Clear();
  WordTraceReceiver* Receiver() const;

  WordTrace trace_;
  bool enabled_ = true;
};

}  // namespace tarvix
