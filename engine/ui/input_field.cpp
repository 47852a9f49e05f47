/*
 * Every edit goes through SetText, which stores the value and then fires onValueChanged, so equal
 * text stays silent. Focus and Unfocus only ask FocusField to move the focus; focused_ is not
 * written here. Labels catch up in LateUpdate.
 */
#include "engine/ui/input_field.h"

#include "engine/text/utf8.h"
#include "engine/ui/text.h"

namespace engine {

namespace {
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

void InputField::Focus() {
  if (interactable && isActiveAndEnabled()) FocusField(this);
}

void InputField::Unfocus() {
  if (!isFocused()) return;
  FocusField(nullptr);
}

void InputField::EndEdit() {
  if (onEndEdit) onEndEdit(text);
}

void InputField::SetText(std::string value) {
  if (value == text) return;
  text = std::move(value);
  if (onValueChanged) onValueChanged(text);
}

// With characterLimit 5 and "abc" present, typing "defg" appends "de". The accepted part goes in
// as one SetText, hence one callback.
void InputField::TypeText(std::string_view utf8) {
  std::string typed;
  std::size_t count = CountCodePoints(text);
  for (const std::string& point : SplitCodePoints(utf8)) {
    if (characterLimit > 0 && count >= static_cast<std::size_t>(characterLimit)) break;
    typed += point;
    ++count;
  }
  if (!typed.empty()) SetText(text + typed);
}

void InputField::Backspace() {
  if (text.empty()) return;
  // Stops at the character's lead byte: a one-byte letter followed by a two-byte one moves end
  // from 2 to 1, keeping the first.
  std::size_t end = text.size() - 1;
  while (end > 0 && IsContinuationByte(text[end])) --end;
  SetText(text.substr(0, end));
}

void InputField::LateUpdate() {
  if (textLabel) {
    textLabel->text = displayText ? displayText(text) : text;
    textLabel->rightToLeft = rightToLeft;
  }
  if (placeholderLabel) {
    placeholderLabel->text = placeholder;
    placeholderLabel->node().SetActive(text.empty());
  }
}

void InputField::OnDisable() { Unfocus(); }

}  // namespace engine
