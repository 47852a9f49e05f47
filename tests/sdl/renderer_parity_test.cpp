// The same scene drawn on every way the game is shown: SDL's OpenGL renderer (the default) and
// its software renderer, both in an X window on a private Xvfb, and the software renderer on
// SDL's offscreen driver (headless runs). See-through fills (a popup's dim, a toast's box), a
// see-through picture and a label must come out the same, whichever path each one takes.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdl/renderer.h"
#include "engine/ui/text.h"
#include "engine/util/temporary_folder.h"

extern char** environ;

namespace {

using engine::Affine;
using engine::Color;
using engine::DrawCommand;
using engine::Vec2;

// An Xvfb server for the life of the object; DISPLAY names it.
class PrivateXServer {
 public:
  PrivateXServer() {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return;
    const std::string fd = std::to_string(pipe_ends[1]);
    std::string program = "Xvfb", displayfd = "-displayfd", screen = "-screen", number = "0", geometry = "640x480x24",
                nolisten = "-nolisten", tcp = "tcp";
    char* argv[] = {program.data(), displayfd.data(), const_cast<char*>(fd.c_str()), screen.data(), number.data(),
                    geometry.data(), nolisten.data(), tcp.data(), nullptr};
    const bool started = posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, argv, environ) == 0;
    close(pipe_ends[1]);
    std::string display;
    char c = 0;
    while (started && read(pipe_ends[0], &c, 1) == 1 && c != '\n') display += c;
    close(pipe_ends[0]);
    if (!started) pid_ = 0;
    if (display.empty()) return;
    setenv("DISPLAY", (":" + display).c_str(), 1);
    ready_ = true;
  }
  ~PrivateXServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  PrivateXServer(const PrivateXServer&) = delete;
  PrivateXServer& operator=(const PrivateXServer&) = delete;

  bool ready() const { return ready_; }

 private:
  pid_t pid_ = 0;
  bool ready_ = false;
};

class RendererParityTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(xServer_.ready()) << "Xvfb did not start";
    std::filesystem::create_directories(content_.Path() / "Pictures");
    std::filesystem::create_directory_symlink(TARVIX_CONTENT_DIR "/fonts", content_.Path() / "fonts");
    engine::sdl::SurfacePtr veil(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
    static_cast<Uint32*>(veil->pixels)[0] = 0x80FF0000;  // red, half see-through
    ASSERT_EQ(IMG_SavePNG(veil.get(), (content_.Path() / "Pictures" / "veil.png").c_str()), 0);
  }

  // The scene in a 216 x 384 window (the design canvas at one fifth) of a video driver ("x11"
  // or "offscreen"), read back as ARGB; `renderer` gets the name of the renderer that drew it.
  std::vector<Uint32> Render(const char* videoDriver, bool software, std::string& rendererName) {
    session_.reset();
    setenv("SDL_VIDEODRIVER", videoDriver, 1);
    session_.emplace();
    engine::sdl::Window window(engine::sdl::WindowOptions{216, 384, false, software});
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&window.renderer(), &info);
    rendererName = info.name;
    engine::sdl::Renderer renderer(window, content_.Path(), "");
    const auto rectangle = [](Vec2 centre, Vec2 size, Color color, std::string_view picture = {}) {
      DrawCommand command;
      command.transform = Affine::Translation(centre) * Affine::Scale({1, -1});
      command.size = size;
      command.color = color;
      command.picture = picture;
      return command;
    };
    engine::Text label("Tarvix");
    label.fontSize = 120;
    label.color = Color{0, 0, 0, 1};
    DrawCommand text = rectangle({540, 300}, {800, 200}, label.color);
    text.kind = DrawCommand::Kind::Text;
    text.text = &label;
    DrawCommand toast = rectangle({540, 1500}, {800, 160}, Color{1, 1, 1, 1});
    toast.kind = DrawCommand::Kind::Toast;
    toast.toastText = "Not enough coins";
    const std::vector<DrawCommand> scene = {
        rectangle({540, 960}, {600, 600}, Color{1, 1, 1, 1}),     // a white card
        text,
        rectangle({540, 960}, {1080, 1920}, Color{0, 0, 0, 0.6f}),  // the dim over everything
        rectangle({300, 960}, {200, 200}, Color{1, 1, 1, 1}, "veil"),
        toast,
    };
    std::vector<Uint32> pixels(216 * 384);
    renderer.Draw(scene, Color::Bytes(0, 255, 0));
    SDL_RenderReadPixels(&window.renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 216 * 4);
    return pixels;
  }

  PrivateXServer xServer_;
  engine::TemporaryFolder content_;
  std::optional<engine::sdl::Session> session_;
};

int Largest(Uint32 a, Uint32 b) {
  int largest = 0;
  for (const int shift : {0, 8, 16}) {
    largest = std::max(largest, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
  }
  return largest;
}

struct Shown {
  const char* name;
  std::string renderer;
  std::vector<Uint32> pixels;
};

TEST_F(RendererParityTest, EveryRendererDrawsTheSameScene) {
  Shown software{"software under Xvfb", {}, {}}, accelerated{"default under Xvfb", {}, {}},
      offscreen{"offscreen", {}, {}};
  software.pixels = Render("x11", true, software.renderer);
  accelerated.pixels = Render("x11", false, accelerated.renderer);
  offscreen.pixels = Render("offscreen", true, offscreen.renderer);
  ASSERT_EQ(software.renderer, "software");
  ASSERT_EQ(accelerated.renderer.rfind("opengl", 0), 0u) << accelerated.renderer;
  ASSERT_EQ(offscreen.renderer, "software");

  // Fixed points first, so a failure names the part of the scene that drifted and where.
  struct Spot {
    const char* what;
    int x, y;
    Uint32 expected;  // on every one
  };
  const Spot spots[] = {
      {"the dim over the background", 10, 10, 0xFF006600},
      {"the dim over the card", 108, 230, 0xFF666666},
      {"the see-through picture over the dim", 60, 192, 0xFFB33333},
      {"the toast's box", 32, 287, 0xFF162516},
  };
  for (const Shown* shown : {&software, &accelerated, &offscreen}) {
    for (const Spot& spot : spots) {
      const Uint32 pixel = shown->pixels[static_cast<size_t>(spot.y) * 216 + spot.x];
      EXPECT_LE(Largest(pixel, spot.expected), 3)
          << spot.what << " (" << shown->name << ", " << shown->renderer << "): " << std::hex << pixel;
    }
  }
  // Then the whole window against the software renderer under Xvfb. Renderers place glyphs up
  // to a pixel apart, so each pixel is matched against the nearest of its neighbours on the
  // other; a missing fill or label still leaves thousands of pixels unmatched.
  for (const Shown* shown : {&accelerated, &offscreen}) {
    int far = 0;
    for (int y = 0; y < 384; ++y) {
      for (int x = 0; x < 216; ++x) {
        int nearest = 255;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = std::clamp(x + dx, 0, 215), ny = std::clamp(y + dy, 0, 383);
            nearest = std::min(nearest, Largest(software.pixels[static_cast<size_t>(y) * 216 + x],
                                                shown->pixels[static_cast<size_t>(ny) * 216 + nx]));
          }
        }
        far += nearest > 24;
      }
    }
    EXPECT_LT(far, 250) << far << " pixels differ on " << shown->name;
  }
}

}  // namespace
