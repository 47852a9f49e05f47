// What the sign-up and login screens share: the name and password fields, the warning line,
// the accept and close buttons and the loading panel that every answer hides again. Tab moves
// between the fields, Enter accepts.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace tarvix {

class AccountPopup : public engine::Component {
 public:
  engine::Node* content = nullptr;  // shown while the screen is open
  engine::InputField* usernameText = nullptr;
  engine::InputField* passwordText = nullptr;
  engine::Text* warningText = nullptr;
  engine::Button* acceptButton = nullptr;
  engine::Button* rejectButton = nullptr;
  engine::Node* loadingPanel = nullptr;

  void Show();
  void Hide();
  bool isShown() const;
  void ShowLoading();
  void ThrowError(std::string_view text);  // hides the loading panel, shows and shakes the warning

  void Update() override;

 protected:
  // The short toast, then the screen and its warning are hidden.
  void ShowSuccess(std::string_view toast);
  void HideWarning();
  virtual std::vector<engine::InputField*> Fields() const { return {usernameText, passwordText}; }
  virtual void WatchFields() {}

 private:
  void FocusNextField();
};

// The two checks of the typed fields before anything is sent.
inline constexpr std::string_view kEmptyCredentialsText = "نام کاربری و رمز عبور نمی توانند خالی باشند";

}  // namespace tarvix
