/*
 * Runs the part that sign-up and login have in common: showing the screen, its waiting panel and
 * its warning, and handling the keyboard. A request puts the loading panel up, and ThrowError,
 * ShowSuccess or Hide takes it down. Until then Update ignores Tab and Enter.
 */
#include "Popup_Scripts/AccountPopup.h"

#include <algorithm>
#include <string>

#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/text/persian.h"
#include "engine/tween/tweens.h"
#include "ui/Widgets.h"

namespace tarvix {

void AccountPopup::Show() { content->SetActive(true); }

void AccountPopup::Hide() {
  content->SetActive(false);
  loadingPanel->SetActive(false);
}

bool AccountPopup::isShown() const { return content->activeInHierarchy(); }

void AccountPopup::ShowLoading() { loadingPanel->SetActive(true); }

void AccountPopup::ShowWarning(const AccountText& text) {
  ui::SetText(*warningText, english ? text.english : text.persian, ui::WritingOf(english));
  warningText->node().SetActive(true);
}

// Compares with the converted Persian text, because the label holds the display form and not the
// raw string.
bool AccountPopup::Warns(const AccountText& text) const {
  return warningText->node().activeSelf() &&
         warningText->text == (english ? std::string(text.english) : engine::PersianDisplay(text.persian));
}

void AccountPopup::ThrowError(const AccountText& text) {
  loadingPanel->SetActive(false);
  ShowWarning(text);
  engine::Node& warning = warningText->node();
  // A second error may arrive during the shake, so the old tweens are stopped and the scale is
  // reset before new ones start.
  engine::KillTweens(warning);
  warning.localScale = {1, 1, 1};
  engine::Sequence shake = engine::NewSequence();
  shake.Append(engine::ScaleTo(warning, 1.2f, 0.2f));
  shake.Append(engine::ScaleTo(warning, 1.0f, 0.2f));
  shake.SetTarget(warning);
}

void AccountPopup::ShowSuccess(const AccountText& toast) {
  loadingPanel->SetActive(false);
  engine::ShowToast(english ? std::string(toast.english) : engine::PersianDisplay(toast.persian), engine::ToastLength::Short);
  content->SetActive(false);
  HideWarning();
}

void AccountPopup::HideWarning() { warningText->node().SetActive(false); }

void AccountPopup::Update() {
  if (!isShown()) return;
  // Runs before the loading check, so a subclass keeps watching its fields while an answer is
  // awaited.
  WatchFields();
  if (loadingPanel->activeSelf()) return;  // nothing is typed or sent twice while waiting
  engine::Input& input = engine::CurrentInput();
  if (input.GetKeyDown(engine::Key::Tab)) FocusNextField();
  if (input.GetKeyDown(engine::Key::Enter)) acceptButton->Click();
}

void AccountPopup::FocusNextField() {
  const std::vector<engine::InputField*> fields = Fields();
  auto focused = std::find_if(fields.begin(), fields.end(), [](engine::InputField* field) { return field->isFocused(); });
  // Wraps round: with two fields, focus on index 1 gives (1 + 1) % 2 = 0. With nothing focused the
  // first field is taken, so Fields() must return at least one entry.
  const std::size_t next = focused == fields.end() ? 0 : (static_cast<std::size_t>(focused - fields.begin()) + 1) % fields.size();
  fields[next]->Focus();
}

}  // namespace tarvix
