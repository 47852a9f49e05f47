/*
 * Runs the start-up screen up to the main menu and checks what it waits for and which language and
 * records it ends with. Loading the screen brings up the game manager, which asks for initial data
 * through a hook and is given a function to call when the answer is in; with no hook set, start-up
 * goes on by itself. Some tests replace the hook, keep that function and call it at a moment of
 * their choosing. Time moves only through Advance and AdvanceFrames, so every check has to follow
 * enough of it.
 */
#include "Helper_Scripts/Prefs.h"
#include "Scenes/LoadingScript.h"
#include "Scenes/SceneRegistry.h"
#include "Scenes/SplashScript.h"
#include "WebService_Scripts/WebServices/InitialDataWebServices.h"
#include "engine/platform/platform.h"
#include "engine/text/persian.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game_fixture.h"

namespace tarvix {
namespace {

using testing::GameTest;

class SplashTest : public GameTest {
 protected:
  // The scenes must be registered before a test can load one by name.
  SplashTest() { RegisterGameScenes(runtime.scenes()); }

  // Looks under both roots, since a manager that outlives its scene sits under the persistent one,
  // and includes inactive objects so a hidden second manager is counted too.
  int GameManagerCount() {
    return static_cast<int>(runtime.scenes().root().GetComponentsInChildren<GameManager>(true).size() +
                            runtime.scenes().persistentRoot().GetComponentsInChildren<GameManager>(true).size());
  }
  // Whether some text of the open screen shows the number, in Persian or in ASCII digits.
  bool ScreenShows(int number) {
    std::string ascii = std::to_string(number), persian = engine::PersianDisplay(ascii);
    for (const engine::Text* text : runtime.scenes().root().GetComponentsInChildren<engine::Text>(true))
      if (text->text.find(ascii) != std::string::npos || text->text.find(persian) != std::string::npos) return true;
    return false;
  }
};

TEST_F(SplashTest, WithoutAnAnswerTheSplashOpensThePersianMainMenuWith500Coins) {
  runtime.scenes().LoadScene("SplashScreen");
  runtime.AdvanceFrames(1);
  ASSERT_NE(GameManager::instance, nullptr);
  EXPECT_TRUE(engine::CurrentPlatform().neverSleep);
  runtime.Advance(0.2);
  EXPECT_EQ(runtime.scenes().activeSceneName(), "MainMenu");
  EXPECT_EQ(GameManager::instance->selectedLang, Lang::Fa);
  EXPECT_EQ(GameManager::instance->player.DonutMode1Lang, Lang::Fa);
  EXPECT_TRUE(ScreenShows(500));
  GameManager::instance->DeductCoins(100);
  // The coins drop from 500 to 400 at once, but the text on the screen needs a frame to follow.
  runtime.AdvanceFrames(1);
  EXPECT_TRUE(ScreenShows(400));
}

TEST_F(SplashTest, TheSplashWaitsForTheInitialDataAnswer) {
  std::function<void()> answer;
  // The hook stores its function in a local of this test, so it may be called only while the test
  // runs.
  GameManager::hooks.sendInitialDataRequest = [&](std::function<void()> after) { answer = std::move(after); };
  runtime.scenes().LoadScene("SplashScreen");
  runtime.Advance(1);
  EXPECT_EQ(runtime.scenes().activeSceneName(), "SplashScreen");
  auto* veil = runtime.scenes().Find("Canvas/TranslucentBackground")->GetComponent<engine::Image>();
  EXPECT_FLOAT_EQ(veil->color.a, 0.7f);
  auto* spinner = runtime.scenes().Find("Canvas/Loading");
  // The allowed 4 degrees are 0.02 seconds of turning, which covers time moving in whole frames.
  EXPECT_NEAR(spinner->rotationZ, -200, 4);  // a second at -200 degrees per second
  // Stops here if the hook was never called, because calling an empty function would throw.
  ASSERT_TRUE(answer);
  answer();
  runtime.Advance(0.1);
  EXPECT_EQ(runtime.scenes().activeSceneName(), "MainMenu");
}

TEST_F(SplashTest, AnEnglishEditionAnswerPointsTheFirstDonutModeAtEnglish) {
  std::function<void()> answer;
  GameManager::hooks.sendInitialDataRequest = [&](std::function<void()> after) { answer = std::move(after); };
  runtime.scenes().LoadScene("SplashScreen");
  runtime.Advance(0.1);
  ASSERT_TRUE(answer);
  // The result has to be in place before the function is called, as start-up reads it then. It is
  // cleared straight afterwards, so the English settings checked below were taken during the call.
  InitialDataWebServices::result.isEng = true;
  answer();
  InitialDataWebServices::result = {};
  runtime.Advance(0.1);
  GameManager& game = *GameManager::instance;
  EXPECT_EQ(game.selectedMode, GameplayModes::DonutMode_1);
  EXPECT_EQ(game.selectedLang, Lang::En);
  EXPECT_EQ(game.player.DonutMode1Lang, Lang::En);
  EXPECT_EQ(game.donut1LevelsJsonPath, "Levels/donut1-levels-en");
  EXPECT_EQ(game.patterns1JsonPath, "Levels/patterns-en");
  // Only the first donut mode follows the edition; the cookie levels stay Persian.
  EXPECT_EQ(game.cookieLevelsJsonPath, "Levels/cookie-levels-fa");
}

TEST_F(SplashTest, ResetKeepsTheOneGameManagerWithFreshRecords) {
  runtime.scenes().LoadScene("SplashScreen");
  runtime.Advance(0.2);
  GameManager* game = GameManager::instance;
  game->player.CoinCount = 20;
  game->player.CookieModeFaCompletedLevels = {"f04-0"};
  game->playerExtra.UserToken = "token";
  game->player.Save();
  Prefs::Set(keys::currentEpisode, 2);
  // Kept for comparison: a reset must give the device a new client code.
  std::string clientCode = Prefs::Get(keys::ClientCode);

  game->ResetGame();
  runtime.Advance(0.3);
  EXPECT_EQ(GameManager::instance, game);
  // The manager lives through the reset, so any other one made while the screens load again must
  // be gone by now.
  EXPECT_EQ(GameManagerCount(), 1);
  EXPECT_EQ(game->player.CoinCount, 500);
  EXPECT_TRUE(game->player.CookieModeFaCompletedLevels.empty());
  EXPECT_FALSE(game->playerExtra.UserToken.has_value());
  EXPECT_EQ(Prefs::Get(keys::currentEpisode), 0);
  EXPECT_NE(Prefs::Get(keys::ClientCode), clientCode);
  // Reads the store and not the manager, which shows that the fresh record was saved too.
  EXPECT_EQ(Player::Load().CoinCount, 500);
  EXPECT_EQ(runtime.scenes().activeSceneName(), "MainMenu");
}

}  // namespace
}  // namespace tarvix
