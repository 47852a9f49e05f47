// The renderer on SDL's offscreen driver and software renderer: where things land in the
// window, which way a mirrored picture faces, clipping, and see-through lines.
#include "engine/sdl/renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/util/debug_log.h"
#include "engine/util/temporary_folder.h"

namespace {

using engine::Affine;
using engine::Color;
using engine::DrawCommand;
using engine::Rect;
using engine::Vec2;

class RendererTest : public testing::Test {
 protected:
  // A 216 x 384 window holds the design canvas at one fifth; 316 wide adds 50-pixel bars.
  void Open(int width, int height) {
    renderer_.reset();  // first: its pictures are textures of the old window's renderer
    window_.emplace(engine::sdl::WindowOptions{width, height, false, true});
    renderer_.emplace(*window_, content_.Path(), "");
  }

  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    session_.emplace();
    std::filesystem::create_directories(content_.Path() / "Pictures");
    std::filesystem::create_directory_symlink(TARVIX_CONTENT_DIR "/fonts", content_.Path() / "fonts");
    // Left half red, right half blue.
    engine::sdl::SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_ARGB8888));
    auto* pixels = static_cast<Uint32*>(picture->pixels);
    pixels[0] = 0xFFFF0000;
    pixels[1] = 0xFF0000FF;
    ASSERT_EQ(IMG_SavePNG(picture.get(), (content_.Path() / "Pictures" / "halves.png").c_str()), 0);
  }

  // Draws and reads one pixel (ARGB) of the window.
  Uint32 PixelAfter(const std::vector<DrawCommand>& commands, int x, int y) {
    renderer_->Draw(commands, Color::Bytes(0, 255, 0));
    Uint32 pixel = 0;
    const SDL_Rect at{x, y, 1, 1};
    SDL_RenderReadPixels(&renderer_->sdl(), &at, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    return pixel;
  }

  // Each colour component within 3 of the other's.
  static bool Near(Uint32 pixel, Uint32 expected) {
    const auto component = [](Uint32 colour, int shift) {
      return static_cast<int>((colour >> shift) & 0xFF);
    };
    for (const int shift : {0, 8, 16}) {
      if (std::abs(component(pixel, shift) - component(expected, shift)) > 3) return false;
    }
    return true;
  }

  static DrawCommand Picture(std::string_view name, Vec2 centre, Vec2 size, float scaleX = 1) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::Picture;
    // local units: centre origin, y up; screen: y down
    command.transform = Affine::Translation(centre) * Affine::Scale({scaleX, -1});
    command.size = size;
    command.picture = name;
    return command;
  }

  engine::TemporaryFolder content_;
  std::optional<engine::sdl::Session> session_;
  std::optional<engine::sdl::Window> window_;
  std::optional<engine::sdl::Renderer> renderer_;
};

TEST_F(RendererTest, CanvasIsLetterboxedAndPicturesLandWhereTheScreenSays) {
  Open(316, 384);
  const std::vector<DrawCommand> commands{Picture("", {540, 960}, {200, 200})};  // plain white
  EXPECT_EQ(PixelAfter(commands, 10, 100), 0xFF000000u);                         // left bar
  EXPECT_EQ(PixelAfter(commands, 60, 10), 0xFF00FF00u);                          // canvas background
  EXPECT_EQ(PixelAfter(commands, 50 + 108, 192), 0xFFFFFFFFu);                   // the screen centre
  EXPECT_EQ(PixelAfter(commands, 50 + 108 + 25, 192), 0xFF00FF00u);              // beyond its 40-pixel width
}

TEST_F(RendererTest, PicturesFaceTheRightWayAndMirrorWhenFlipped) {
  Open(216, 384);
  // "rb": red on the left, blue on the right (pictures are drawn smoothed, so by majority).
  const auto leftAndRight = [&](float scaleX, float turn) {
    DrawCommand picture = Picture("halves", {540, 960}, {400, 400}, scaleX);
    picture.transform = picture.transform * Affine::Rotation(turn);
    std::string seen;
    for (const int x : {108 - 30, 108 + 30}) {
      const Uint32 pixel = PixelAfter({picture}, x, 192);
      seen += ((pixel >> 16) & 0xFF) > (pixel & 0xFF) ? 'r' : 'b';
    }
    return seen;
  };
  EXPECT_EQ(leftAndRight(1, 0), "rb");
  EXPECT_EQ(leftAndRight(-1, 0), "br");   // the card's back
  EXPECT_EQ(leftAndRight(1, 180), "br");  // turned: SDL's rotating copy
  EXPECT_EQ(leftAndRight(-1, 180), "rb");  // the back, turned
}

// A turning picture covers its turned square and nothing else, facing the right way, whatever
// the angle and tint. The light behind the wheel is this size: a large picture drawn large,
// which SDL's software triangles sampled from outside the picture.
TEST_F(RendererTest, TurnedPictureStaysInsideItsSquare) {
  constexpr int kWidth = 1080, kHeight = 1920;  // the design canvas at one to one
  constexpr float kSide = 1040;
  Open(kWidth, kHeight);
  // Top half red, bottom half blue.
  engine::sdl::SurfacePtr halves(SDL_CreateRGBSurfaceWithFormat(0, 1000, 1000, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(halves.get(), nullptr, 0xFF0000FF);
  const SDL_Rect top{0, 0, 1000, 500};
  SDL_FillRect(halves.get(), &top, 0xFFFF0000);
  ASSERT_EQ(IMG_SavePNG(halves.get(), (content_.Path() / "Pictures" / "big_halves.png").c_str()), 0);

  const Vec2 centre{540, 840};
  std::vector<Uint32> pixels(kWidth * kHeight);
  for (const float alpha : {1.f, 0.8f}) {
    // Red or blue laid over the green background at the tint's alpha.
    const auto over = [alpha](Uint32 colour) {
      Uint32 pixel = 0xFF000000u;
      for (const int shift : {0, 8, 16}) {
        const float below = shift == 8 ? 255.f : 0.f;
        const float above = static_cast<float>((colour >> shift) & 0xFF);
        pixel |= static_cast<Uint32>(std::lround(above * alpha + below * (1 - alpha))) << shift;
      }
      return pixel;
    };
    const Uint32 upper = over(0xFFFF0000), lower = over(0xFF0000FF);
    for (float degrees = 0.3f; degrees < 360; degrees += 11) {
      DrawCommand picture = Picture("big_halves", centre, {kSide, kSide});
      picture.transform = picture.transform * Affine::Rotation(degrees);
      picture.color.a = alpha;
      renderer_->Draw({picture}, Color::Bytes(0, 255, 0));
      SDL_RenderReadPixels(&renderer_->sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kWidth * 4);
      // Pixels are judged by their centres in the square's own frame (centre origin, y up);
      // within a pixel and a half of an edge or of the middle line they are smoothed.
      const Affine toSquare = Affine::Rotation(-degrees);
      int strays = 0, wrongInside = 0;
      for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
          const Vec2 p = toSquare.ApplyVector({x + 0.5f - centre.x, centre.y - (y + 0.5f)});
          const float reach = std::max(std::abs(p.x), std::abs(p.y));
          const Uint32 pixel = pixels[y * kWidth + x];
          if (reach > kSide / 2 + 1.5f) {
            strays += pixel != 0xFF00FF00u;
          } else if (reach < kSide / 2 - 1.5f && std::abs(p.y) > 1.5f) {
            wrongInside += !Near(pixel, p.y > 0 ? upper : lower);
          }
        }
      }
      EXPECT_EQ(strays, 0) << degrees << " degrees at alpha " << alpha;
      EXPECT_EQ(wrongInside, 0) << degrees << " degrees at alpha " << alpha;
    }
  }
}

// A picture held still at a turn or mirrored is turned once and then laid down from that copy:
// every frame shows what the first, turned by SDL, showed.
TEST_F(RendererTest, TurnedPictureHeldStillLooksTheSameEachFrame) {
  constexpr int kWidth = 216, kHeight = 384;
  Open(kWidth, kHeight);
  // Red and blue halves, a little see-through (opaque pictures are not kept as pixels).
  engine::sdl::SurfacePtr halves(SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_ARGB8888));
  static_cast<Uint32*>(halves->pixels)[0] = 0xF0FF0000;
  static_cast<Uint32*>(halves->pixels)[1] = 0xF00000FF;
  ASSERT_EQ(IMG_SavePNG(halves.get(), (content_.Path() / "Pictures" / "veiled_halves.png").c_str()), 0);
  struct Case {
    float turn, scaleX, alpha;
  };
  for (const Case c : {Case{30, 1, 1}, Case{-71.5f, 1, 0.6f}, Case{0, -1, 1}, Case{200, -1, 0.8f}}) {
    DrawCommand picture = Picture("veiled_halves", {500, 900}, {700, 500}, c.scaleX);
    picture.transform = picture.transform * Affine::Rotation(c.turn);
    picture.color.a = c.alpha;
    picture.clip = Rect{0, 0, 1080, 1000};  // cuts through the turned picture
    std::vector<Uint32> first(kWidth * kHeight), again(kWidth * kHeight);
    renderer_->Draw({picture}, Color::Bytes(0, 255, 0));
    SDL_RenderReadPixels(&renderer_->sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, first.data(), kWidth * 4);
    for (int frame = 0; frame < 3; ++frame) {
      renderer_->Draw({picture}, Color::Bytes(0, 255, 0));
      SDL_RenderReadPixels(&renderer_->sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, again.data(), kWidth * 4);
      int differing = 0;
      for (size_t i = 0; i < first.size(); ++i) differing += !Near(again[i], first[i]);
      EXPECT_EQ(differing, 0) << c.turn << " degrees, mirrored " << (c.scaleX < 0) << ", frame " << frame;
    }
  }
}

TEST_F(RendererTest, ClipRectangleLimitsDrawing) {
  Open(216, 384);
  // The picture is resampled to its drawn size on first use, inside this very draw.
  for (const auto& [name, inside] : {std::pair{"", 0xFFFFFFFFu}, std::pair{"halves", 0xFF0000FFu}}) {
    DrawCommand picture = Picture(name, {540, 960}, {1000, 1000});
    picture.clip = Rect{540, 0, 540, 1920};  // the right half of the screen only
    EXPECT_EQ(PixelAfter({picture}, 108 - 20, 192), 0xFF00FF00u) << name;
    EXPECT_EQ(PixelAfter({picture}, 108 + 60, 192), inside) << name;
  }
}

// Opaque pictures are copied without blending and see-through ones blended, so a tint's alpha
// or a picture's own see-through pixels must still show the background.
TEST_F(RendererTest, OnlyOpaquePixelsHideTheBackground) {
  Open(216, 384);
  // Red with a see-through right half (the window), and red all over without alpha.
  engine::sdl::SurfacePtr window(SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_ABGR8888));
  static_cast<Uint32*>(window->pixels)[0] = 0xFF0000FF;
  static_cast<Uint32*>(window->pixels)[1] = 0x000000FF;
  ASSERT_EQ(IMG_SavePNG(window.get(), (content_.Path() / "Pictures" / "window.png").c_str()), 0);
  engine::sdl::SurfacePtr red(SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 24, SDL_PIXELFORMAT_RGB24));
  SDL_FillRect(red.get(), nullptr, SDL_MapRGB(red->format, 255, 0, 0));
  ASSERT_EQ(IMG_SavePNG(red.get(), (content_.Path() / "Pictures" / "red.png").c_str()), 0);

  struct Case {
    const char* picture;
    float alpha;
    Vec2 size;  // design pixels; one fifth on the window
    int x;
    Uint32 expected;
  };
  const Case cases[] = {
      {"red", 1, {400, 400}, 108, 0xFFFF0000},
      {"red", 1, {2, 2}, 108, 0xFFFF0000},  // drawn below one pixel: nothing, or red
      {"red", 0.5f, {400, 400}, 108, 0xFF807F00},
      {"", 0.5f, {400, 400}, 108, 0xFF80FF80},  // a plain rectangle
      {"window", 1, {400, 400}, 108 - 30, 0xFFFF0000},
      {"window", 1, {400, 400}, 108 + 30, 0xFF00FF00},
      {"window", 1, {10, 5}, 108 + 30, 0xFF00FF00},  // where a stale larger copy would reach
  };
  for (const Case& c : cases) {
    DrawCommand picture = Picture(c.picture, {540, 960}, c.size);
    picture.color.a = c.alpha;
    const Uint32 pixel = PixelAfter({picture}, c.x, 192);
    EXPECT_TRUE(Near(pixel, c.expected) || (c.size.x < 5 && pixel == 0xFF00FF00u))
        << c.picture << " at " << c.alpha << ", " << c.size.x << " wide: " << std::hex << pixel;
  }
}

// Nothing under an opaque picture that covers the canvas is drawn; a picture that covers it
// only nearly, or not opaquely, leaves what is under it showing.
TEST_F(RendererTest, OnlyAWholeOpaqueCoverHidesWhatIsUnder) {
  engine::sdl::SurfacePtr red(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 24, SDL_PIXELFORMAT_RGB24));
  SDL_FillRect(red.get(), nullptr, SDL_MapRGB(red->format, 255, 0, 0));
  ASSERT_EQ(IMG_SavePNG(red.get(), (content_.Path() / "Pictures" / "red.png").c_str()), 0);
  engine::sdl::SurfacePtr veil(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
  static_cast<Uint32*>(veil->pixels)[0] = 0x80FF0000;  // red, half see-through
  ASSERT_EQ(IMG_SavePNG(veil.get(), (content_.Path() / "Pictures" / "veil.png").c_str()), 0);
  struct Case {
    int windowWidth;
    const char* cover;
    float shift;  // design pixels to the right
    float alpha;
    SDL_Point at;
    Uint32 expected;
  };
  const Case cases[] = {
      {216, "red", 0, 1, {108, 192}, 0xFFFF0000},     // the white square under it is hidden
      {216, "red", 0, 1, {2, 2}, 0xFFFF0000},
      {216, "red", 10, 1, {1, 192}, 0xFF00FF00},      // two window pixels of background
      {216, "red", 0, 0.5f, {108, 192}, 0xFFFF7F7F},  // over the white square
      {216, "halves", 0, 1, {200, 192}, 0xFF0000FF},  // opaque too: the same
      {216, "veil", 0, 1, {108, 192}, 0xFFFF7F7F},
      {316, "red", 0, 1, {10, 100}, 0xFF000000},      // bars stay black
      {316, "red", 0, 1, {60, 192}, 0xFFFF0000},
  };
  for (const Case& c : cases) {
    Open(c.windowWidth, 384);
    DrawCommand cover = Picture(c.cover, {540 + c.shift, 960}, {1080, 1920});
    cover.color.a = c.alpha;
    const Uint32 pixel = PixelAfter({Picture("", {540, 960}, {400, 400}), cover}, c.at.x, c.at.y);
    EXPECT_TRUE(Near(pixel, c.expected)) << c.cover << " moved " << c.shift << " at " << c.alpha << ": "
                                         << std::hex << pixel;
  }
}

// A picture keeps copies at the sizes it is drawn at: each size shows the whole picture (red
// then blue, by majority a quarter of its width either side of the middle) and ends at its edge.
TEST_F(RendererTest, PictureDrawnAtChangingSizesShowsItWholeAtEach) {
  Open(216, 384);
  for (const float side : {800.f, 400.f, 1000.f, 400.f, 800.f}) {
    const DrawCommand picture = Picture("halves", {540, 960}, {side, side});
    const int quarter = static_cast<int>(side / 20);  // window pixels
    std::string seen;
    for (const int x : {108 - quarter, 108 + quarter}) {
      const Uint32 pixel = PixelAfter({picture}, x, 192);
      seen += ((pixel >> 16) & 0xFF) > (pixel & 0xFF) ? 'r' : 'b';
    }
    EXPECT_EQ(seen, "rb") << side;
    const Uint32 beyond = PixelAfter({picture}, 108 + 60, 192);  // 300 design pixels out
    EXPECT_EQ(beyond == 0xFF00FF00u, side < 600) << side;
  }
}

// A backdrop on a screen of another shape: the picture's middle fills the node unstretched, and
// only that part is drawn.
TEST_F(RendererTest, PictureCutToFillShowsItsMiddleUnstretched) {
  Open(216, 384);
  // Four columns: red, yellow, blue, white; twice as wide as tall.
  engine::sdl::SurfacePtr stripes(SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_ARGB8888));
  const Uint32 columns[4] = {0xFFFF0000, 0xFFFFFF00, 0xFF0000FF, 0xFFFFFFFF};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) static_cast<Uint32*>(stripes->pixels)[y * 4 + x] = columns[x];
  ASSERT_EQ(IMG_SavePNG(stripes.get(), (content_.Path() / "Pictures" / "stripes.png").c_str()), 0);
  engine::Image image("stripes");
  DrawCommand picture = Picture("stripes", {540, 960}, {400, 400});  // 80 window pixels, from x 68
  picture.image = &image;
  // Which of the colours a pixel is nearest to, by its strong components.
  const auto seen = [&](int x) {
    const Uint32 pixel = PixelAfter({picture}, x, 192);
    const bool r = ((pixel >> 16) & 0xFF) > 160, g = ((pixel >> 8) & 0xFF) > 160, b = (pixel & 0xFF) > 160;
    return std::string(r && g && b ? "white" : r && g ? "yellow" : r ? "red" : b ? "blue" : g ? "green" : "dark");
  };
  EXPECT_EQ(seen(74) + " " + seen(142), "red white");  // stretched, every column shows
  image.cropToFill = true;
  EXPECT_EQ(seen(74) + " " + seen(142), "yellow blue");
  EXPECT_EQ(seen(108 + 60), "green");  // nothing beyond the node
}

TEST_F(RendererTest, SeeThroughLineHasOneShadeAtItsJoints) {
  Open(216, 384);
  DrawCommand line;
  line.kind = DrawCommand::Kind::Polyline;
  line.points = {{200, 960}, {540, 960}, {540, 1400}};
  line.lineWidth = 100;
  line.color = Color{1, 1, 1, 0.5f};
  const Uint32 joint = PixelAfter({line}, 108, 192);
  const Uint32 segment = PixelAfter({line}, 70, 192);
  EXPECT_EQ(joint, segment);
  EXPECT_NE(segment, 0xFF00FF00u);
}

TEST_F(RendererTest, LabelInAMissingFaceIsDrawnInTheDefaultOne) {
  Open(216, 384);
  engine::Text label("Tarvix");
  label.font = "NoSuchFace";
  label.fontSize = 200;
  DrawCommand command;
  command.kind = DrawCommand::Kind::Text;
  command.transform = Affine::Translation({540, 960}) * Affine::Scale({1, -1});
  command.size = {1000, 400};
  command.text = &label;
  engine::ScopedLogCapture log;
  renderer_->Draw({command}, Color::Black());
  renderer_->Draw({command}, Color::Black());
  std::vector<Uint32> row(216);
  const SDL_Rect centreRow{0, 192, 216, 1};
  SDL_RenderReadPixels(&renderer_->sdl(), &centreRow, SDL_PIXELFORMAT_ARGB8888, row.data(), 216 * 4);
  EXPECT_TRUE(std::any_of(row.begin(), row.end(), [](Uint32 p) { return (p & 0xFFFFFF) != 0; }));
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("NoSuchFace"));
}

}  // namespace
