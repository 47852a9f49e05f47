// The tutorial's building blocks: talks, the copies over the panel, the pointing steps and the
// back key. The steps themselves are in TutorialSteps.cpp and TutorialOnlineSteps.cpp.
#include "story/TutorialScript.h"

#include <string>

#include "Level_Scripts/LevelFinishPopup.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_manager.h"
#include "story/TutorialCopy.h"
#include "story/TutorialHand.h"
#include "ui/Widgets.h"

namespace tarvix {

namespace {

// The guide's lines keep the line breaks of their text; a carriage return is not drawn.
std::string BubbleLine(std::string_view line) {
  // Takes a view and returns a string of its own, so the line kept in lines_ stays unchanged.
  std::string text(line);
  std::erase(text, '\r');
  return text;
}

}  // namespace

bool TutorialScript::isTalking() const { return guide->activeSelf(); }

// The panel is up during a talk as well, so pointing is what is left once the guide is hidden.
bool TutorialScript::isPointing() const { return panel->activeSelf() && !isTalking(); }

// Replaces a talk still on screen, dropping its remaining lines and its ending without running it.
// `lines` needs at least one entry, since ShowLine reads the first with at(), which throws on an
// empty list. The lines are views, so their text must outlive the talk, as string literals do.
void TutorialScript::Talk(Lines lines, std::function<void()> then) {
  lines_ = std::move(lines);
  lineIndex_ = 0;
  afterTalk_ = std::move(then);
  panel->SetActive(true);
  guide->SetActive(true);
  nextButton->node().SetActive(true);
  // Without this, a talk that replaces another would leave two listeners, and one tap would skip a
  // line.
  nextButton->RemoveAllListeners();
  nextButton->AddListener([this] { GoOn(); });
  ShowLine();
}

void TutorialScript::ShowLine() { ui::SetText(*bubbleText, BubbleLine(lines_.at(lineIndex_))); }

void TutorialScript::GoOn() {
  if (++lineIndex_ < lines_.size()) {
    ShowLine();
    return;
  }
  // The ending is moved out and the talk closed before it is called, because the ending may itself
  // start a talk or raise the panel. Closing afterwards would hide that new step and lose its
  // ending.
  std::function<void()> then = std::move(afterTalk_);
  afterTalk_ = {};
  EndTalk();
  if (then) then();
}

void TutorialScript::EndTalk() {
  guide->SetActive(false);
  nextButton->node().SetActive(false);
  panel->SetActive(false);
  hand->Hide();
  nextButton->RemoveAllListeners();
}

// The copy presses `real` through a reference, so `real` must still exist when the copy is tapped.
// `then` is called unchecked and must not be empty.
engine::Node& TutorialScript::CopyButton(engine::Button& real, std::function<void()> then) {
  engine::Node& copy = CopyLook(real.node(), *container);
  // The step's own ending runs first, so a talk that the button's action starts stays up.
  copy.AddComponent<engine::Button>().AddListener([&real, then = std::move(then)] {
    then();
    real.Click();
  });
  return copy;
}

// The copies are only hidden, as this also runs inside a copy's own click listener.
void TutorialScript::EndPointing() {
  panel->SetActive(false);
  if (nextLevelCopy_) nextLevelCopy_->SetActive(false);
  if (hintCopy_) hintCopy_->SetActive(false);
  hand->Hide();
}

void TutorialScript::PointAtNextLevelButton() {
  LevelFinishPopup* popup = LevelFinishPopup::instance;
  if (popup == nullptr || popup->nextLevelButton == nullptr) return;
  // Made once and then reused, so it goes on pressing the button it was first made from.
  if (nextLevelCopy_ == nullptr) nextLevelCopy_ = &CopyButton(*popup->nextLevelButton, [this] { EndPointing(); });
  panel->SetActive(true);
  nextLevelCopy_->SetActive(true);
  hand->HintHandClick(*nextLevelCopy_, 0, true, 0, 0);
}

void TutorialScript::PointAtHintCopy(engine::Button& button) {
  // The hint copy is rebuilt each time because the steps pass different buttons, and an old copy
  // would press the previous one.
  if (hintCopy_) engine::Runtime::Current().scenes().Destroy(*hintCopy_);
  hintCopy_ = &CopyButton(button, [this] { EndPointing(); });
  hand->HintHandClick(*hintCopy_, 150, true, -40, 70);
}

void TutorialScript::HintButtonStep(engine::Button& button) {
  // EndTalk lowers the panel, so the panel has to be raised after it.
  EndTalk();
  panel->SetActive(true);
  PointAtHintCopy(button);
}

void TutorialScript::ShowResultCopies(bool shown) {
  LevelFinishPopup* popup = LevelFinishPopup::instance;
  // The copies are built at the first showing that finds a popup; hiding before then does nothing.
  // A total is copied with its parent node, an added amount by itself.
  if (resultCopies_.empty() && shown && popup) {
    for (engine::Text* total : {popup->totalCoin, popup->totalZerandi, popup->totalStar})
      if (total) resultCopies_.push_back(&CopyLook(*total->node().parent(), *container));
    for (engine::Text* added : {popup->addedCoin, popup->addedZerandi, popup->addedStar})
      if (added) resultCopies_.push_back(&CopyLook(added->node(), *container));
  }
  for (engine::Node* copy : resultCopies_) copy->SetActive(shown);
}

bool TutorialScript::TakesBackKey() {
  // Talking is tested first because the panel is up in both cases; the other order would cut a
  // talk short.
  if (isTalking()) {
    GoOn();
    return true;
  }
  if (panel->activeSelf()) {
    EndPointing();
    return true;
  }
  return false;
}

void TutorialScript::HideHintHand() { hand->Hide(); }

}  // namespace tarvix
