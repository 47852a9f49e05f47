// The main menu on a fresh device, talking to whatever listens on the game's loopback port: the
// real server, a server that answers garbage or too late, or nothing.
#pragma once

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include <httplib.h>

#include "Helper_Scripts/Prefs.h"
#include "Menu_Scripts/MainMenuScript.h"
#include "Popup_Scripts/LoginPopup.h"
#include "Popup_Scripts/PopupManager.h"
#include "Popup_Scripts/SignupPopup.h"
#include "Popup_Scripts/SorryPopup.h"
#include "WebService_Scripts/Models/Input/AccountInputs.h"
#include "WebService_Scripts/Models/Input/DataInputs.h"
#include "WebService_Scripts/Models/Result/AccountResults.h"
#include "WebService_Scripts/WebServices/InitialDataWebServices.h"
#include "WebService_Scripts/WebServices/RegisterWebServices.h"
#include "WebService_Scripts/WebServices/RequestManager.h"
#include "engine/text/persian.h"
#include "engine/ui/toast.h"
#include "tests/game_core/game_fixture.h"
#include "tests/initial_data/game_server.h"

namespace tarvix::testing {

// Answers every request on the game's port with `body`, after `delay`.
class BrokenServer {
 public:
  BrokenServer(std::string body, std::chrono::milliseconds delay = {}) {
    server_.Post(".*", [body = std::move(body), delay](const httplib::Request&, httplib::Response& response) {
      std::this_thread::sleep_for(delay);
      response.set_content(body, "application/json");
    });
    // The game's server of an earlier test leaves connections in TIME_WAIT on this port, which
    // only SO_REUSEADDR binds past (the library's default sets SO_REUSEPORT alone on Linux).
    server_.set_socket_options([](socket_t socket) {
      const int yes = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // A port another process holds would leave listen_after_bind returning at once and the wait
    // below spinning for ever.
    if (!server_.bind_to_port("127.0.0.1", GamePort()))
      throw std::runtime_error("the game's test port " + std::to_string(GamePort()) + " is taken");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~BrokenServer() {
    server_.stop();
    thread_.join();
  }

 private:
  httplib::Server server_;
  std::thread thread_;
};

class AccountTest : public GameTest {
 protected:
  AccountTest() {
    GamePort();  // before the game first reads its server address
    ResetProcessState();
  }
  ~AccountTest() override {
    ResetProcessState();
    RequestManager::timeoutSeconds() = RequestManager::kTimeoutSeconds;
  }

  static void ResetProcessState() {
    InitialDataWebServices::result = {};
    InitialDataWebServices::afterInitialAction = {};
    InitialDataWebServices::gotoOnline = false;
    InitialDataWebServices::answeredEnglishEdition = false;
    RegisterWebServices::afterSignUpAction = AfterSignUpAction::InitialData;
    RegisterWebServices::isLeaderboard = false;
    RegisterWebServices::isNormal = false;
    RegisterWebServices::openLeaderboard = {};
    PopupManager::hasLostFocus = false;
    PopupManager::isShowPresentPopup = false;
  }

  MainMenuScript& Menu() {
    Game();
    runtime.scenes().Register("MainMenu", BuildMainMenu);
    runtime.scenes().LoadScene("MainMenu");
    runtime.AdvanceFrames(2);
    return *MainMenuScript::instance;
  }

  // Frames, each after the workers have finished, until every answer has come and been handled.
  void Settle() {
    for (int frame = 0; frame < 12; ++frame) {
      runtime.workers().WaitIdle();
      runtime.AdvanceFrames(1);
    }
  }

  static SignupPopup& Signup() { return *SignupPopup::instance; }
  static LoginPopup& Login() { return *LoginPopup::instance; }

  static void Type(AccountPopup& popup, const std::string& userName, const std::string& password) {
    popup.usernameText->SetText(userName);
    popup.passwordText->SetText(password);
  }

  std::string Toast() { return runtime.toasts().current() ? runtime.toasts().current()->text : ""; }
  static std::string Warning(const AccountPopup& popup) {
    return popup.warningText->node().activeSelf() ? popup.warningText->text : "";
  }
  static std::string Shown(std::string_view text) { return engine::PersianDisplay(text); }

  // What another device sends: a record posted straight to the server, its answer parsed.
  static engine::Json Post(WebServiceName operation, const engine::Json& record) {
    httplib::Client client("127.0.0.1", GamePort());
    const auto path = "/Tarvix" + std::string(kWebServicePaths[static_cast<std::size_t>(operation)].path);
    const auto answer = client.Post(path, record.dump(), "application/json");
    return answer ? engine::Json::parse(answer->body) : engine::Json();
  }

  // This device's player, registered on the server under `userName`.
  void RegisterHere(const std::string& userName) {
    GameManager& game = Game();
    const RegisterInput input{userName, "secret12", 1.0, game.CheckClientCode()};
    const auto account = Post(WebServiceName::SignUp, engine::Json(input)).get<RegisterResult>();
    game.player.UserName = userName;
    game.player.Password = "secret12";
    game.playerExtra.UserToken = account.UserToken;
    game.playerExtra.ReferralCode = account.ReferralCode;
    game.player.Save();
  }

  // An account made on another device: its token and own invitation code.
  static RegisterResult OtherDevicesAccount(const std::string& userName, const std::string& password = "secret1") {
    const RegisterInput input{userName, password, 1.0, "other-device"};
    return Post(WebServiceName::SignUp, engine::Json(input)).get<RegisterResult>();
  }
};

}  // namespace tarvix::testing
