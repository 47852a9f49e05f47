/*
 * Signs guests up, renames them, logs accounts in and submits invitation codes, each through a
 * request whose answer is applied to the shared GameManager player. A successful sign-up stores
 * the token, then goes on to the rename or to the initial data. Rename and login read the name and
 * password from their popup when sending and write them to the player only once the server
 * accepts. The class's static flags choose the step after a rename, so they must be set before its
 * answer arrives.
 */
#include "WebService_Scripts/WebServices/RegisterWebServices.h"

#include <string_view>

#include "Helper_Scripts/GameManager.h"
#include "Helper_Scripts/Prefs.h"
#include "Helper_Scripts/StringHelpers.h"
#include "rewards/DailyGift.h"
#include "Menu_Scripts/MainMenuScript.h"
#include "Popup_Scripts/LoginPopup.h"
#include "Popup_Scripts/PopupManager.h"
#include "Popup_Scripts/SignupPopup.h"
#include "Popup_Scripts/SorryPopup.h"
#include "WebService_Scripts/Models/Input/AccountInputs.h"
#include "WebService_Scripts/Models/MessageType.h"
#include "WebService_Scripts/Models/Result/AccountResults.h"
#include "WebService_Scripts/WebServices/InitialDataWebServices.h"
#include "WebService_Scripts/WebServices/ReadAnswer.h"
#include "WebService_Scripts/WebServices/RequestManager.h"
#include "engine/util/analytics.h"
#include "engine/util/debug_log.h"
#include "engine/util/device.h"

namespace tarvix {
namespace {

constexpr std::string_view kGuestPrefix = "User@";
constexpr int kGuestPasswordLength = 16;
constexpr AccountText kConnectionErrorText{"ارتباط با سرور با مشکل مواجه شده است، لطفا دوباره تلاش نمایید",
                                           "Could not reach the server, please try again"};
constexpr AccountText kDuplicateDeviceText{
    "ثبت نام با موفقیت انجام شد \r\n کد دعوت برای این دستگاه قبلا استفاده شده است،\r\nبنابراین هدیه ای از این بابت دریافت نمی کنید",
    "You're signed up!\nAn invitation code was used on this device before,\nso there is no gift for it this time."};

// Precondition: a GameManager exists at each call, which includes the moment an answer is handled.
GameManager& Game() { return *GameManager::instance; }

// The error both screens show for a refusal.
AccountText RefusalText(std::string_view message) {
  if (IsMessage(message, MessageType::DuplicateUserName))
    return {"این نام کاربری قبلا ثبت شده است", "That user name is taken"};
  if (IsMessage(message, MessageType::UserNotFound))
    return {"نام کاربری یا رمز عبور وارد شده صحیح نمیباشد", "Wrong user name or password"};
  if (IsMessage(message, MessageType::InvalidReferralCode)) return {"کد دعوت معتبر نیست!", "That invitation code is not valid"};
  return {"نام کاربری و رمز عبور را مطابق الگو انتخاب نمایید", "Choose a user name and password as the rules say"};
}

// Answers arrive later than the request, so the popup may no longer exist; the error is then
// dropped.
void ShowSignupError(const AccountText& text) {
  if (SignupPopup::instance) SignupPopup::instance->ThrowError(text);
}

void ShowLoginError(const AccountText& text) {
  if (LoginPopup::instance) LoginPopup::instance->ThrowError(text);
}

// The step after a rename, by where the sign-up screen was opened.
void AfterRename() {
  // isLeaderboard wins when both flags are set. The function is tested first because calling an
  // empty std::function throws.
  if (RegisterWebServices::isLeaderboard) {
    if (RegisterWebServices::openLeaderboard) RegisterWebServices::openLeaderboard();
  } else if (RegisterWebServices::isNormal) {
    InitialDataWebServices::GetInitialData(false, {});
  } else if (MainMenuScript::instance) {
    MainMenuScript::instance->LoadOnlineMode();
  }
}

void SendUpdateUser(UpdateUserInput input, OnRequestFinished done) {
  RequestManager::SendRequest(std::move(input), *RequestManager::GetWebService(WebServiceName::UpdateUser), std::move(done));
}

// The server's date is UTC, "yyyy-MM-dd HH:mm:ss".
std::optional<engine::DateTime> ParseUtcDate(const std::string& text) {
  std::string iso = text;
  // Index 10 is the character right after the ten of yyyy-MM-dd. Replacing that space with T and
  // adding Z gives yyyy-MM-ddTHH:mm:ssZ, the ISO 8601 form for UTC.
  if (iso.size() > 10 && iso[10] == ' ') iso[10] = 'T';
  return engine::DateTime::ParseIso8601(iso + "Z");
}

// Copies a login answer into the running game. The player fields assigned here change in memory
// only, so the caller has to save the player afterwards. RequestManager::CurrentUserToken reads
// the new token from playerExtra.
void TakeAccount(const LoginResult& account, const std::string& userName, const std::string& password) {
  GameManager& game = Game();
  game.playerExtra.UserToken = account.UserToken;
  game.playerExtra.ReferralCode = account.ReferralCode;
  game.player.UserName = userName;
  game.player.Password = password;
  game.player.CoinCount = account.LastCoin;
  game.player.ZerandiCount = account.Cookie;
  // An absent or unparsable date leaves the player's current RegistrationDate in place.
  if (account.RegistrationDate)
    if (const auto date = ParseUtcDate(*account.RegistrationDate)) game.player.RegistrationDate = *date;
  game.SetLastStagesIds(account.LastStages);
  Prefs::Set(keys::CupPrizeClaimedCount, 9);
  Prefs::Set(keys::currentEpisode, account.StoryEpisodeNumber);
  Prefs::Set(keys::tutorialstate, "FinishedMenu");
  DailyGift::MarkClaimed();
}

}  // namespace

bool RegisterWebServices::IsRegistered(const Player& player) {
  // The prefix must match in full and in case: User@1 is a guest, while UserAnna and user@1 count
  // as registered.
  return player.UserName && !player.UserName->empty() && !player.UserName->starts_with(kGuestPrefix);
}

std::string RegisterWebServices::NewGuestName() { return std::string(kGuestPrefix) + engine::NewGuid(); }

// Puts the generated name and password in the player before sending, without saving.
// HandleSignUpAnswer does that: it keeps the pair together with the token, or empties both on
// failure.
void RegisterWebServices::AutoSignup() {
  GameManager& game = Game();
  game.player.UserName = NewGuestName();
  game.player.Password = StringHelpers::GenerateRandomAlphanumericString(kGuestPasswordLength);
  RegisterInput input{*game.player.UserName, *game.player.Password, RequestManager::CurrentVersion(), game.CheckClientCode()};
  RequestManager::SendRequest(std::move(input), *RequestManager::GetWebService(WebServiceName::SignUp),
                              [](const WebRequest&, const std::optional<engine::HttpResponse>& response) {
                                HandleSignUpAnswer(response);
                              });
}

void RegisterWebServices::HandleSignUpAnswer(const std::optional<engine::HttpResponse>& response) {
  GameManager& game = Game();
  const std::optional<RegisterResult> answer = ReadAnswer<RegisterResult>(response, "Account");
  // An answer without a token counts as a failure even if it reports no error, since later
  // requests take their token from it.
  if (!answer || answer->HasError || answer->UserToken.empty()) {
    game.player.UserName = "";
    game.player.Password = "";
    game.player.Save();
    // The sign-up screen waits on this answer; it must not stay behind its loading panel.
    ShowSignupError(kConnectionErrorText);
    return;
  }
  game.playerExtra.UserToken = answer->UserToken;
  game.playerExtra.ReferralCode = answer->ReferralCode;
  game.player.Save();
  // With ChangeAccount the fresh guest account is renamed at once to what the sign-up screen
  // holds, and AfterRename decides what follows.
  if (afterSignUpAction == AfterSignUpAction::ChangeAccount)
    UpdateUser();
  else
    InitialDataWebServices::GetInitialData(false, {});
}

void RegisterWebServices::UpdateUser() {
  SignupPopup* screen = SignupPopup::instance;
  if (screen == nullptr) return;
  UpdateUserInput input;
  input.UserName = screen->usernameText->text;
  input.Password = screen->passwordText->text;
  input.ReferralCode = screen->referralText->text;
  input.DeviceId = engine::DeviceId();
  // The input is copied, not moved: the captures read it in the same argument list, and C++ does
  // not fix which argument is evaluated first. The captures also keep the submitted values if the
  // fields are edited meanwhile.
  SendUpdateUser(input, [userName = input.UserName, password = input.Password](
                            const WebRequest&, const std::optional<engine::HttpResponse>& response) {
    HandleUpdateUserAnswer(response, userName, password);
  });
}

void RegisterWebServices::HandleUpdateUserAnswer(const std::optional<engine::HttpResponse>& response,
                                                 const std::string& userName, const std::string& password) {
  const std::optional<UpdateUserResult> answer = ReadAnswer<UpdateUserResult>(response, "Account");
  if (!answer) {
    ShowSignupError(kConnectionErrorText);
    return;
  }
  if (answer->HasError) {
    ShowSignupError(RefusalText(answer->Message));
    // The rejected code is cleared so that the next try does not send it again; the other refusals
    // leave the field alone.
    if (IsMessage(answer->Message, MessageType::InvalidReferralCode) && SignupPopup::instance)
      SignupPopup::instance->referralText->SetText("");
    return;
  }
  engine::LogCustomEvent("UserRegistered");
  GameManager& game = Game();
  game.player.UserName = userName;
  game.player.Password = password;
  game.player.Save();
  if (SignupPopup::instance) SignupPopup::instance->Successful(answer->IsReferralCodeValid);
  AfterRename();
  // This message is looked for on an accepted rename: the new name stands, and only the invitation
  // gift is withheld.
  if (IsMessage(answer->Message, MessageType::DuplicateDeviceId) && SorryPopup::instance)
    SorryPopup::instance->ShowPopup(kDuplicateDeviceText);
}

void RegisterWebServices::Login() {
  LoginPopup* screen = LoginPopup::instance;
  if (screen == nullptr) return;
  LoginInput input{screen->usernameText->text, screen->passwordText->text, RequestManager::CurrentVersion(),
                   Game().CheckClientCode()};
  // Copied, not moved, for the same reason as in UpdateUser.
  RequestManager::SendRequest(input, *RequestManager::GetWebService(WebServiceName::Login),
                              [userName = input.UserName, password = input.Password](
                                  const WebRequest&, const std::optional<engine::HttpResponse>& response) {
                                HandleLoginAnswer(response, userName, password);
                              });
}

void RegisterWebServices::HandleLoginAnswer(const std::optional<engine::HttpResponse>& response, const std::string& userName,
                                            const std::string& password) {
  const std::optional<LoginResult> answer = ReadAnswer<LoginResult>(response, "Account");
  if (!answer) {
    ShowLoginError(kConnectionErrorText);
    return;
  }
  if (answer->HasError) {
    ShowLoginError(RefusalText(answer->Message));
    return;
  }
  GameManager& game = Game();
  TakeAccount(*answer, userName, password);
  if (LoginPopup::instance) LoginPopup::instance->Successful();
  game.player.Save();
  game.SetUiElements();
  Prefs::Set(keys::AccountRecovered, true);
  Prefs::Set(keys::OnlineTutorialAvailable, false);
  Prefs::Set(keys::OnlinePlayCount, 1);
  // Empties the previous account's data before the new request, so that its owned characters, for
  // example, do not carry over while the answer is awaited.
  InitialDataWebServices::result = {};
  InitialDataWebServices::GetInitialData(false, {});
}

// Sends an update with the player's current name and password, so the invitation code is the only
// new value. A missing name or password goes out as empty text. Outcomes other than an accepted
// code show the player nothing from here.
void RegisterWebServices::VerifyReferralCode(const std::string& referralCode) {
  const Player& player = Game().player;
  UpdateUserInput input;
  input.UserName = player.UserName.value_or("");
  input.Password = player.Password.value_or("");
  input.ReferralCode = referralCode;
  input.DeviceId = engine::DeviceId();
  SendUpdateUser(std::move(input), [](const WebRequest&, const std::optional<engine::HttpResponse>& response) {
    const std::optional<UpdateUserResult> answer = ReadAnswer<UpdateUserResult>(response, "Account");
    if (answer && !answer->HasError && answer->IsReferralCodeValid && PopupManager::instance)
      PopupManager::instance->ShowClaimPrize(kReferralGiftCoins, kReferralGiftText.persian, kReferralGiftText.english);
  });
}

}  // namespace tarvix
