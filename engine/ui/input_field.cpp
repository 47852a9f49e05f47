#include "engine/ui/input_field.h"

#include "engine/ui/text.h"

namespace engine {

namespace {
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t CodePoints(std::string_view s) {
  std::size_t count = 0;
  for (char c : s) count += IsContinuationByte(c) ? 0 : 1;
  return count;
}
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

void InputField::TypeText(std::string_view utf8) {
  std::string typed;
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t length = 1;
    while (i + length < utf8.size() && IsContinuationByte(utf8[i + length])) ++length;
    if (characterLimit > 0 && CodePoints(text) + CodePoints(typed) >= static_cast<std::size_t>(characterLimit)) break;
    typed.append(utf8.substr(i, length));
    i += length;
  }
  if (!typed.empty()) SetText(text + typed);
}

void InputField::Backspace() {
  if (text.empty()) return;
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
