#include "app/desktop_app.h"

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "Scenes/SceneRegistry.h"
#include "WebService_Scripts/WebServices/InitialDataWebServices.h"
#include "app/showcase/showcase.h"
#include "social/ShareDialog.h"
#include "engine/platform/desktop_platform.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/sdl/desktop.h"
#include "engine/sdl/events.h"
#include "engine/sdl/frame_loop.h"
#include "engine/sdl/handles.h"
#include "engine/sdl/input_script.h"
#include "engine/sdl/mixer_audio.h"
#include "engine/sdl/renderer.h"
#include "engine/sdl/screen_capture.h"
#include "engine/sdl/screenshot.h"
#include "engine/storage/preferences.h"
#include "engine/ui/camera.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/screen.h"
#include "engine/util/data_folder.h"
#include "engine/util/random.h"

#ifdef __EMSCRIPTEN__
#include "engine/sdl/web_page.h"
#endif

namespace tarvix::app {
namespace {

// Serves both as the runtime's frame length and as the pace of the loop without vsync, so the two
// agree.
constexpr double kFrameSeconds = 1.0 / 60;
constexpr const char* kFirstScene = "SplashScreen";

// Script keys are SDL key names ("escape", "return", "f11"); checked before anything runs.
std::vector<engine::sdl::ScriptStep> LoadScript(const std::filesystem::path& file) {
  auto steps = engine::sdl::LoadInputScript(file);
  for (const auto& step : steps) {
    if (step.kind == engine::sdl::ScriptStep::Kind::Key &&
        !engine::sdl::KeyFromName(step.argument)) {
      throw engine::sdl::ScriptError(file.string() + ":" + std::to_string(step.line) +
                                     ": no key the game reads is called \"" + step.argument + "\"");
    }
  }
  return steps;
}

class DesktopApp {
 public:
  DesktopApp(const AppOptions& options, std::optional<engine::sdl::ScriptPlayer> script)
      : script_(std::move(script)),
        window_({options.windowWidth, options.windowHeight, !options.script, engine::sdl::IsOffscreenDriver()}),
        renderer_(window_, TARVIX_CONTENT_DIR, engine::sdl::kEmojiFontFile),
        runtime_(MakeRuntimeOptions(options)) {
#ifdef __EMSCRIPTEN__
    runtime_.platform() = engine::sdl::web::MakeWebPlatform(runtime_.toasts());
#else
    runtime_.platform() =
        engine::MakeDesktopPlatform(runtime_.toasts(), engine::DataFolder().string(),
                                    engine::sdl::CopyToClipboard);
#endif
    awake_ = !engine::sdl::ScreenSaverEnabled();
    runtime_.platform().screenCapture =
        std::make_unique<engine::sdl::RendererScreenCapture>(renderer_, [this] { Draw(); });
  }

  void Open(const std::string& scene) { runtime_.scenes().LoadScene(scene); }
  engine::SceneManager& scenes() { return runtime_.scenes(); }

  // One frame: events, game, drawing, the script's due steps. False once the run is over.
  bool Frame() {
    engine::sdl::FramePacer pacer;
    pacer.Start();
    engine::SetWindowShape(window_.drawableSize());  // a landscape window widens screens laid out for it
    bool open = engine::sdl::PumpEvents(window_, runtime_.input());
    KeepAwake(runtime_.platform().neverSleep);
    if (script_) {
      runtime_.AdvanceFrames(1);
    } else {
      runtime_.Frame();
    }
    Draw();
#ifdef __EMSCRIPTEN__
    engine::sdl::web::PublishScene(runtime_.scenes().activeSceneName());
#endif
    if (script_) open = PlayScript() && open;
    renderer_.Present();
    open = open && !runtime_.quitRequested();
    if (!script_ && !window_.vsync()) pacer.WaitForEnd(kFrameSeconds);
    return open;
  }

 private:
  static engine::RuntimeOptions MakeRuntimeOptions(const AppOptions& options) {
    engine::RuntimeOptions runtime;
    // A script runs on fixed frames so its screenshots come out the same on every machine.
    runtime.realClock = !options.script;
    runtime.frameLength = kFrameSeconds;
    runtime.audio = std::make_unique<engine::sdl::MixerAudio>(TARVIX_CONTENT_DIR);
    return runtime;
  }

  void Draw() {
    const engine::Camera* camera = engine::Camera::main();
    engine::CollectDrawList(runtime_.scenes(), runtime_.toasts(), commands_);
    renderer_.Draw(commands_, camera ? camera->backgroundColor : engine::Color::Black());
  }

  // Feeds the steps due by now; false after the last one.
  bool PlayScript() {
    engine::Input& input = runtime_.input();
    for (const engine::Key key : releaseNext_) input.KeyUp(key);
    releaseNext_.clear();
    using Kind = engine::sdl::ScriptStep::Kind;
    script_->RunDue(runtime_.time().unscaledTime, [&](const engine::sdl::ScriptStep& step) {
      switch (step.kind) {
        case Kind::PointerDown: input.PointerDown(step.position); break;
        case Kind::PointerMove: input.PointerMove(step.position); break;
        case Kind::PointerUp: input.PointerUp(step.position); break;
        case Kind::Text: input.TextInput(step.argument); break;
        case Kind::Key: {
          const engine::Key key = *engine::sdl::KeyFromName(step.argument);
          input.KeyDown(key);
          releaseNext_.push_back(key);  // held for one frame
          break;
        }
        case Kind::Screenshot:
          engine::sdl::SaveScreenshot(renderer_.sdl(), step.argument);
          std::cout << "screenshot " << step.argument << "\n";
          break;
      }
    });
    return !script_->Finished();
  }

  // The game asks for the screen to stay on while it runs.
  void KeepAwake(bool neverSleep) {
    if (neverSleep == awake_) return;
    awake_ = neverSleep;
    engine::sdl::SetScreenSaverEnabled(!neverSleep);
  }

  // The stores write on threads of their own: what they still hold reaches the disk when the app
  // goes, once its frames have ended (in the browser too, where RunDesktop returns at the first),
  // an error's way out included. First, so it goes last.
  struct StoresWrittenAtTheEnd {
    ~StoresWrittenAtTheEnd() { engine::Preferences::Close(); }
  } storesWritten_;
  std::optional<engine::sdl::ScriptPlayer> script_;
  engine::sdl::Session session_;
  // A phone may end a paused app without a word: what the stores hold is on disk before it pauses.
  engine::sdl::LeaveWatch leaving_{engine::Preferences::Flush};
  engine::sdl::Window window_;
  engine::sdl::Renderer renderer_;
  // Declared after the renderer, so it is destroyed first, while the renderer that its screen
  // capture refers to still exists.
  engine::Runtime runtime_;
  std::vector<engine::Key> releaseNext_;
  std::vector<engine::DrawCommand> commands_;
  bool awake_ = false;
};

}  // namespace

int RunDesktop(const AppOptions& options) {
  if (options.dataDir) engine::SetDataFolder(*options.dataDir);
  if (options.seed) {
    engine::Random::Seed(*options.seed);
  } else {
    engine::Random::SeedFromClock();
  }
  try {
    // A broken script stops the run before any window opens.
    std::optional<engine::sdl::ScriptPlayer> script;
    if (options.script) script.emplace(LoadScript(*options.script));
    auto app = std::make_shared<DesktopApp>(options, std::move(script));
    RegisterGameScenes(app->scenes());
    InitialDataWebServices::RegisterWithGameManager();
    ShareDialog::Install();  // the desktop shows what it shares, with a copy button
    app->scenes().Register(kShowcaseScene, BuildShowcase);
    app->Open(options.showcase ? kShowcaseScene : kFirstScene);
    engine::sdl::RunFrames([app] { return app->Frame(); });
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "tarvix: " << error.what() << "\n";
    return 1;
  }
}

}  // namespace tarvix::app
