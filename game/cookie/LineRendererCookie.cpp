/*
 * Turns drag events into a word. The node under the finger becomes a wheel index, trace_ decides
 * whether that index adds a letter or undoes one, and the outcome drives the line, the letter's
 * scale and the word sent to the active scene's receiver. trace_ holds the picked indices and
 * archivedVertices one centre for each, so the two must change together. Moves and the lifted
 * finger count only while a trace is running.
 */
#include "cookie/LineRendererCookie.h"

#include "Helper_Scripts/GameManager.h"
#include "cookie/LetterContainer.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tweens.h"

namespace tarvix {

namespace {

CookieLetter* LetterAt(int index) {
  auto* wheel = LetterContainer::instance;
  if (wheel == nullptr || index < 0 || index >= static_cast<int>(wheel->allCookies.size())) return nullptr;
  return wheel->allCookies[index];
}

// Returns -1 for whatever cannot be picked: no node under the finger, a node without the letter
// tag, or no wheel.
int LetterIndex(const engine::Node* node) {
  if (node == nullptr || node->tag != CookieLetter::kTag || LetterContainer::instance == nullptr) return -1;
  return LetterContainer::instance->IndexOf(node);
}

void PlayChooseCue() {
  if (GameManager::instance) GameManager::instance->PlayCookieChooseCookieClip();
}

}  // namespace

void LineRendererCookie::Awake() {
  ClaimInstance(this);
  lineRenderer = GetComponent<engine::LineRenderer>();
  if (lineRenderer == nullptr) lineRenderer = &node().AddComponent<engine::LineRenderer>();
  lineRenderer->width = kLineWidth;
  lineRenderer->roundJoints = true;
  lineRenderer->useWorldSpace = true;
}

void LineRendererCookie::OnDragStart(const engine::DragEvent& event) {
  int index = LetterIndex(event.target);
  // Start comes last because it changes the trace; a disabled wheel or a missed letter must leave
  // it untouched.
  if (!enabled_ || index < 0 || !trace_.Start(index)) return;
  lineRenderer->Clear();
  CookieLetter& letter = *LetterAt(index);
  startVertex = letter.node().worldPosition();
  startVertex.z = 0;
  archivedVertices = {startVertex};
  PlayChooseCue();
  UpdateCurrentWord();
  engine::ScaleTo(letter.node(), LetterContainer::instance->largeCookieScale, 0.2f);
}

void LineRendererCookie::OnDrag(const engine::DragEvent& event) {
  if (!trace_.isTracing()) return;
  lineRenderer->Clear();
  middleVertex = event.WorldPosition(startVertex.z);
  // Copied before Enter, which may drop the last index. With 2, 5, 7 picked, going back onto 5
  // leaves 2, 5, and only this copy still names 7, the letter to shrink.
  std::vector<int> before = trace_.picked();
  int index = LetterIndex(event.target);
  switch (index < 0 ? WordTrace::Step::None : trace_.Enter(index)) {
    case WordTrace::Step::Added: Pick(*LetterAt(index)); break;
    case WordTrace::Step::Removed: {
      // An undo needs a second-to-last letter, so at least one centre is left for back() after the
      // pop.
      archivedVertices.pop_back();
      startVertex = archivedVertices.back();
      if (CookieLetter* dropped = LetterAt(before.back()))
        engine::ScaleTo(dropped->node(), LetterContainer::instance->initialCookieScale, 0.2f);
      UpdateCurrentWord();
      break;
    }
    case WordTrace::Step::None: break;
  }
  DrawLine();
}

void LineRendererCookie::OnDragEnd(const engine::DragEvent&) {
  if (!trace_.isTracing()) return;
  // The receiver judges before Clear, while pickedObjects() still gives the traced word.
  if (WordTraceReceiver* receiver = Receiver()) receiver->CheckForCorrectAnswer();
  Clear();
}

std::vector<CookieLetter*> LineRendererCookie::pickedObjects() const {
  std::vector<CookieLetter*> letters;
  for (int index : trace_.picked())
    if (CookieLetter* letter = LetterAt(index)) letters.push_back(letter);
  return letters;
}

void LineRendererCookie::EndDrag() {
  DisableDrag();
  Clear();
  // Sent after Clear, so the receiver is told of the emptied word as well.
  UpdateCurrentWord();
}

void LineRendererCookie::UpdateCurrentWord() {
  std::vector<std::string> letters;
  for (CookieLetter* letter : pickedObjects()) letters.push_back(letter->Letter());
  if (WordTraceReceiver* receiver = Receiver()) receiver->UpdateCurrentWord(letters);
}

void LineRendererCookie::Pick(CookieLetter& letter) {
  engine::Vec3 centre = letter.node().worldPosition();
  // The centres and the finger share the z of the trace's start, which keeps the line flat.
  centre.z = startVertex.z;
  archivedVertices.push_back(centre);
  startVertex = middleVertex;
  PlayChooseCue();
  UpdateCurrentWord();
  engine::ScaleTo(letter.node(), LetterContainer::instance->largeCookieScale, 0.2f);
}

void LineRendererCookie::DrawLine() {
  // Works on a copy, so the finger's point never joins the stored centres: two picked letters give
  // three points.
  std::vector<engine::Vec3> vertices = archivedVertices;
  vertices.push_back(middleVertex);
  lineRenderer->SetPositions(std::move(vertices));
}

void LineRendererCookie::Clear() {
  trace_.Finish();
  archivedVertices.clear();
  lineRenderer->Clear();
}

WordTraceReceiver* LineRendererCookie::Receiver() const {
  // The same wheel serves the word-connect screen and the online match; the open screen decides.
  auto found = receivers.find(engine::Runtime::Current().scenes().activeSceneName());
  return found == receivers.end() ? nullptr : found->second;
}

}  // namespace tarvix
