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
#include "ui/Widgets.h"

namespace tarvix {

// A message of the account screens, in each edition's language.
using AccountText = ui::EditionText;

class AccountPopup : public engine::Component {
 public:
  engine::Node* content = nullptr;  // shown while the screen is open
  engine::InputField* usernameText = nullptr;
  engine::InputField* passwordText = nullptr;
  engine::Text* warningText = nullptr;
  engine::Button* acceptButton = nullptr;
  engine::Button* rejectButton = nullptr;
  engine::Node* loadingPanel = nullptr;
  bool english = false;  // built for the English hub

  void Show();
  void Hide();
  bool isShown() const;
  void ShowLoading();
  void ThrowError(const AccountText& text);  // hides the loading panel, shows and shakes the warning

  void Update() override;

 protected:
  // The short toast, then the screen and its warning are hidden.
  void ShowSuccess(const AccountText& toast);
  void ShowWarning(const AccountText& text);
  bool Warns(const AccountText& text) const;  // the warning line shows this text
  void HideWarning();
  virtual std::vector<engine::InputField*> Fields() const { return {usernameText, passwordText}; }
  virtual void WatchFields() {}

 private:
  void FocusNextField();
};

// The two checks of the typed fields before anything is sent.
inline constexpr AccountText kEmptyCredentialsText{"نام کاربری و رمز عبور نمی توانند خالی باشند",
                                                   "Enter both a user name and a password"};

}  // namespace tarvix
