// A one-line text entry. A click focuses it (and unfocuses any other); while focused, typed text
// is appended to `text`, Backspace removes the last character (a whole UTF-8 code point), Enter
// ends the edit. The field draws through the Text components it is given.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

class Text;

class InputField : public Component {
 public:
  std::string text;                // logical order, as typed
  std::string placeholder;         // shown (in placeholderLabel) while text is empty
  bool rightToLeft = false;
  bool interactable = true;
  int characterLimit = 0;          // 0: no limit; counted in code points
  Text* textLabel = nullptr;       // shows `displayText(text)`; optional
  Text* placeholderLabel = nullptr;
  // Turns the logical text into what textLabel shows (the game's Persian display conversion).
  std::function<std::string(const std::string&)> displayText;

  std::function<void(const std::string&)> onValueChanged;
  std::function<void(const std::string&)> onEndEdit;

  bool isFocused() const { return focused_; }
  void Focus();
  void Unfocus();                  // onEndEdit runs when it was focused
  void EndEdit();                  // runs onEndEdit (the input calls it on unfocus and Enter)
  void SetText(std::string value); // calls onValueChanged when different
  void TypeText(std::string_view utf8);  // what key input does while focused
  void Backspace();

  void LateUpdate() override;      // refreshes the labels
  void OnDisable() override;

 private:
  friend class Input;  // the input keeps the focus and tells the field
  bool focused_ = false;
};

// Moves the current runtime's input focus to `field` (null: nowhere).
void FocusField(InputField* field);

}  // namespace engine
