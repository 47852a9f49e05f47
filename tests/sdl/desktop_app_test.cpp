// The desktop app as a whole on SDL's offscreen driver: a scripted run that ends when the game
// asks to quit.
#include "app/desktop_app.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "Menu_Scripts/MainMenuScript.h"
#include "engine/runtime/runtime.h"
#include "engine/util/temporary_folder.h"

namespace {

TEST(DesktopApp, BackTwiceOnTheMainMenuEndsTheRunCleanly) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::TemporaryFolder folder;
  const auto menu = folder.Path() / "menu.png", late = folder.Path() / "late.png";
  tarvix::app::AppOptions options;
  options.script = folder.Path() / "quit.script";
  options.dataDir = folder.Path() / "data";
  options.seed = 1;
  options.windowWidth = 216;
  options.windowHeight = 384;
  std::ofstream(*options.script) << "2.0 screenshot " << menu.string() << "\n"
                                 << "2.2 key escape\n"  // the sign-up screen a guest meets first
                                 << "2.5 key escape\n"
                                 << "3.0 key escape\n"
                                 << "30 screenshot " << late.string() << "\n";
  int quits = 0;
  tarvix::MainMenuScript::quitApplication = [&quits] {
    ++quits;
    engine::Runtime::Current().RequestQuit();
  };

  EXPECT_EQ(tarvix::app::RunDesktop(options), 0);
  tarvix::MainMenuScript::quitApplication = nullptr;

  EXPECT_TRUE(std::filesystem::exists(menu));  // the menu was up before the back presses
  EXPECT_EQ(quits, 1);
  EXPECT_FALSE(std::filesystem::exists(late));  // the run ended long before the script's end
}

}  // namespace
