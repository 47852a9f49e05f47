// The online area against the real server on loopback: a signed-up player's device, the game
// manager started, the initial data fetched, and helpers that walk the area's screens the way a
// player does (buttons clicked, words traced on the wheel, the clock stepped).
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "Helper_Scripts/Prefs.h"
#include "Popup_Scripts/SorryPopup.h"
#include "Scenes/SceneRegistry.h"
#include "WebService_Scripts/Models/Input/AccountInputs.h"
#include "WebService_Scripts/Models/Result/AccountResults.h"
#include "WebService_Scripts/WebServices/GetOpponentWebService.h"
#include "WebService_Scripts/WebServices/InitialDataWebServices.h"
#include "WebService_Scripts/WebServices/LeaderboardWebServices.h"
#include "WebService_Scripts/WebServices/RequestManager.h"
#include "WebService_Scripts/WebServices/SendOnlineDataWebServices.h"
#include "characters/CharacterSelectManager.h"
#include "cookie/WordText.h"
#include "online/BeforeAfterMatchMenu.h"
#include "online/InitialOnlineLoadingMenu.h"
#include "online/OnlineGameplayScripts.h"
#include "online/OnlineMenuManager.h"
#include "online/OnlineMenuPopupManager.h"
#include "online/OnlineScreen.h"
#include "online/TimerScript.h"
#include "tests/game_core/game_fixture.h"
#include "tests/initial_data/game_server.h"
#include "tests/support/letter_wheel.h"
#include "tests/support/without_guide.h"
#include "engine/text/persian.h"
#include "engine/ui/button.h"

namespace tarvix::testing {

// Short matches keep the tests quick; the rules are the same at any length.
inline engine::Json ShortMatches() { return {{"OnlineConfig", {{"GameTime", 20}}}}; }

class OnlineTest : public GameTest {
 protected:
  OnlineTest() {
    GamePort();  // before the game first reads its server address
    RegisterGameScenes(runtime.scenes());
    ResetOnlineStatics();
  }
  ~OnlineTest() override { ResetOnlineStatics(); }

  static void ResetOnlineStatics() {
    InitialDataWebServices::result = {};
    InitialDataWebServices::afterInitialAction = {};
    GetOpponentWebService::result = {};
    GetOpponentWebService::chargedFee = 0;
    SendOnlineDataWebServices::result = {};
    SendOnlineDataWebServices::retryCount = 0;
    LeaderboardWebServices::result = {};
    BeforeAfterMatchMenu::isBefore = true;
  }

  // Frames, each after the workers have finished, long enough for an answer to arrive and be handled.
  void Settle(int frames = 12) {
    for (int frame = 0; frame < frames; ++frame) {
      runtime.workers().WaitIdle();
      runtime.AdvanceFrames(1);
    }
  }
  // Game time in steps of a tenth of a second, the workers' posts taken in between; the
  // server's clock keeps pace.
  void Play(double seconds) {
    for (double done = 0; done < seconds; done += 0.1) {
      runtime.workers().WaitIdle();
      runtime.Advance(0.1);
      serverNow = serverNow + 0.1;
    }
  }

  // The real server on the game's port, its clock moved by Play.
  std::unique_ptr<GameServer> StartServer(engine::Json game = ShortMatches(),
                                          std::string levels = TARVIX_CONTENT_DIR "/Levels/online-levels-fa.json") {
    return std::make_unique<GameServer>(serverFolder, std::move(game), std::move(levels), std::string(), GamePort(),
                                        [this] { return serverNow.load(); });
  }

  // A signed-up account (a chosen name, so not a guest) whose token and records are on this
  // device, with `coins` and `playCount` finished matches.
  std::string SignUpDevice(const std::string& userName, int coins, int playCount) {
    std::optional<engine::HttpResponse> answer;
    RequestManager::SendRequest(RegisterInput{userName, "secret1", 1.0, "device-" + userName},
                                *RequestManager::GetWebService(WebServiceName::SignUp),
                                [&](const WebRequest&, const std::optional<engine::HttpResponse>& response) { answer = response; });
    runtime.workers().WaitIdle();
    runtime.AdvanceFrames(2);
    EXPECT_TRUE(answer && answer->IsSuccess());
    const auto registered = engine::Json::parse(answer ? answer->body : "{}").get<RegisterResult>();
    GameManager& game = Game();
    game.player.UserName = userName;
    game.player.Password = "secret1";
    game.player.CoinCount = coins;
    game.player.Save();
    game.playerExtra.UserToken = registered.UserToken;
    game.playerExtra.Save();
    Prefs::Set(keys::ClientCode, "device-" + userName);
    Prefs::Set(keys::OnlinePlayCount, playCount);
    return registered.UserToken;
  }

  void FetchInitialData() {
    InitialDataWebServices::GetInitialData(false, {});
    Settle();
    ASSERT_TRUE(InitialDataWebServices::result.OnlineConfig.has_value()) << "the initial data came";
  }

  // The guide's first-visit talks are taken off unless the test is about them.
  void OpenOnlineArea(bool withGuide = false) {
    runtime.scenes().LoadScene(kOnlineGameplayScene);
    runtime.AdvanceFrames(2);
    if (!withGuide) RemoveGuide(runtime);
  }

  static void Click(engine::Node* node) {
    ASSERT_NE(node, nullptr);
    node->GetComponent<engine::Button>()->Click();
  }
  static engine::Node* Find(const std::string& path) {
    return engine::Runtime::Current().scenes().root().Find(path);
  }
  static bool Shown(const engine::Node* node) { return node && node->activeInHierarchy(); }

  // Match type chosen, the first character picked, the opponent's answer handled.
  void ChooseType(MatchType type) {
    const char* button = type == MatchType::Normal ? "Normal" : type == MatchType::Pro ? "Pro" : "VIP";
    Click(Find(std::string("Canvas/OnlineArea/MatchType/Modes/") + button));
    ASSERT_TRUE(Shown(OnlineMenuManager::instance->characterSelectMenu));
    CharacterSelectManager::instance->Select(*CharacterSelectManager::instance->allCharacters.front());
    Settle();
  }
  // The versus screen's search and probe, then the 10 s countdown: the match runs.
  void ThroughVersusAndCountdown() {
    Play(GetOpponentWebService::result.Ttf + 0.2);
    Settle();
    Play(2.2);
    ASSERT_TRUE(Shown(OnlineMenuManager::instance->beforeAfterMatchMenu)) << "the before-match screen";
    Play(10.2);
    ASSERT_TRUE(Shown(OnlineMenuManager::instance->gameplayMenu)) << "the match";
  }

  OnlineGameplayScripts& Match() { return *OnlineGameplayScripts::instance; }

  // Traces the longest word of the level on the wheel that the player has not scored.
  std::string TraceNewWord() {
    const CookieLevel& level = Match().CurrentLevel();
    std::string best;
    for (const std::string& word : level.DummyAnswers)
      if (!Contains(Match().playerCorrectAnswers, word) && LetterCount(word) > LetterCount(best)) best = word;
    if (best.empty()) {
      ADD_FAILURE() << "level " << level.LevelId << " on the wheel has no word left";
      return best;
    }
    Trace(runtime, LettersOf(best));
    Play(0.4);  // the next level's letters move out to their places
    return best;
  }
  void TraceWord(const std::string& word) { Trace(runtime, LettersOf(word)); }

  // Until the clock has run out and the record's answer has been handled.
  void PlayToTheEnd() {
    Play(Match().timerScript->timerr + 0.3);
    Settle(30);
  }

  bool SorryShown(std::string_view text) const {
    return SorryPopup::instance && SorryPopup::instance->content->activeSelf() &&
           SorryPopup::instance->message->text == engine::PersianDisplay(text);
  }
  int Coins() { return Game().player.CoinCount; }

  engine::TemporaryFolder serverFolder;
  std::atomic<double> serverNow{1'800'000'000.0};
};

}  // namespace tarvix::testing
