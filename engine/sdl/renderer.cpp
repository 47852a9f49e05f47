/*
 * Paints a frame from a list of draw commands, mapping design units to window pixels through the
 * letterbox. Draw stores the screen size and letterbox that its helpers read, finds the last
 * picture that hides everything below it, and paints from there in list order. Pictures and toast
 * bands become quads, text goes to the text painter, and lines become triangles in a reused vertex
 * buffer. Present then shows the result and ends the frame for the caches.
 */
#include "engine/sdl/renderer.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/sdl/polyline.h"
#include "engine/sdl/quad.h"
#include "engine/ui/image.h"
#include "engine/ui/line_renderer.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"

namespace engine::sdl {
namespace {

Affine LetterboxMatrix(const Letterbox& box) {
  // The two zeros mean the letterbox adds no turn, so a quad upright on the canvas stays upright
  // in the window and can take the quicker rectangle paths.
  return Affine{box.scale, 0, 0, box.scale, box.offset.x, box.offset.y};
}

// A toast is a dark band with light text, as on the phone.
constexpr float kToastFontSize = 40;
constexpr float kToastPadding = 30;

}  // namespace

// pictures_ keeps a reference to the window's SDL renderer, so that renderer must outlive this
// object. text_ is built on fonts_, which therefore has to be initialised first.
Renderer::Renderer(Window& window, const std::filesystem::path& contentFolder,
                   const std::filesystem::path& emojiFont)
    : window_(window),
      fonts_(contentFolder / "fonts", emojiFont),
      pictures_(window.renderer(), contentFolder / "Pictures"),
      text_(window.renderer(), fonts_) {}

void Renderer::Draw(const std::vector<DrawCommand>& commands, Color background) {
  SDL_Renderer& renderer = sdl();
  // Both are read again for each frame, before CanvasCoversWindow, SetClip and HidesCanvas, which
  // work from these members.
  screen_ = ScreenSize();
  letterbox_ = window_.letterbox();
  SDL_RenderSetClipRect(&renderer, nullptr);
  if (!CanvasCoversWindow()) {  // the canvas's own fill does the rest
    SDL_SetRenderDrawColor(&renderer, 0, 0, 0, 255);
    SDL_RenderClear(&renderer);
  }
  SetClip(std::nullopt);
  const Affine screenToWindow = LetterboxMatrix(letterbox_);
  // What lies under the last picture that hides the whole canvas is never seen.
  auto first = commands.end();
  while (first != commands.begin() && !HidesCanvas(*std::prev(first), screenToWindow)) --first;
  // The search leaves `first` one past the covering picture, or at the beginning when there is
  // none or the list is empty. With five commands and the third covering, it stops at the fourth
  // and steps back, so the third is still painted. The background is needed only when nothing
  // covers it, and its alpha is forced to 1 so the previous frame cannot show through.
  if (first == commands.begin()) {
    DrawQuad(renderer, nullptr, screenToWindow, Rect{0, 0, screen_.x, screen_.y}, Rect{},
             Color{background.r, background.g, background.b, 1});
  } else {
    --first;
  }

  // A plain loop: clang 14 cannot instantiate libstdc++ 12's ranges::subrange.
  for (auto it = first; it != commands.end(); ++it) {
    const DrawCommand& command = *it;
    // Set for every command, even one without a clip, or the previous command's rectangle would
    // still apply.
    SetClip(command.clip);
    const Affine toWindow = screenToWindow * command.transform;
    switch (command.kind) {
      case DrawCommand::Kind::Picture: DrawPicture(command, toWindow); break;
      case DrawCommand::Kind::Text: DrawLabel(command, toWindow); break;
      case DrawCommand::Kind::Polyline: DrawLine(command); break;
      case DrawCommand::Kind::Toast: DrawToast(command, toWindow); break;
    }
  }
  SDL_RenderSetClipRect(&renderer, nullptr);
}

// Tests the command itself before the picture, because pictures_.Get may load a file and marks the
// sprite as used in this frame. Any doubt answers false, which costs only some extra drawing.
bool Renderer::HidesCanvas(const DrawCommand& command, const Affine& screenToWindow) {
  if (command.kind != DrawCommand::Kind::Picture || command.picture.empty() || command.clip) return false;
  // Keeping the aspect can shrink the picture inside its node, and a partial fill cuts off its
  // right side, so either may leave canvas uncovered.
  if (command.image && (command.image->preserveAspect || command.image->fillAmount < 1)) return false;
  const Affine toWindow = screenToWindow * command.transform;
  if (toWindow.b != 0 || toWindow.c != 0 || ToSdlColor(command.color).a != 255) return false;
  if (!pictures_.Get(command.picture).opaque()) return false;
  const SDL_FRect target =
      UnturnedTarget(toWindow, Rect{-command.size.x / 2, -command.size.y / 2, command.size.x, command.size.y});
  const Vec2 from = letterbox_.ToWindow({0, 0}), to = letterbox_.ToWindow(screen_);
  // Covered as drawn exactly (a graphics card) and as cut to whole pixels (SDL's software copy).
  const int left = static_cast<int>(target.x), top = static_cast<int>(target.y);
  // Take a canvas from 0.5 to 1080 and a picture at 0.5 that is 1079.5 wide. It covers exactly,
  // but cut to whole pixels it spans 0 to 1079 and misses the last column, so the answer is false.
  return target.x <= from.x && target.y <= from.y && target.x + target.w >= to.x && target.y + target.h >= to.y &&
         left <= std::floor(from.x) && top <= std::floor(from.y) &&
         left + static_cast<int>(target.w) >= std::ceil(to.x) && top + static_cast<int>(target.h) >= std::ceil(to.y);
}

// Tells whether bars can show. A 1080 x 1920 canvas at scale 0.5 in a 600 x 960 window starts at x
// = 30, so the offset test fails and Draw clears the window to black first.
bool Renderer::CanvasCoversWindow() {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(&sdl(), &width, &height);
  const Vec2 to = letterbox_.ToWindow(screen_);
  // SDL fills a rectangle to whole pixels by cutting off fractions.
  return letterbox_.offset.x <= 0 && letterbox_.offset.y <= 0 && static_cast<int>(to.x) >= width &&
         static_cast<int>(to.y) >= height;
}

void Renderer::Present() {
  SDL_RenderPresent(&sdl());
  // Cached pictures are dropped only here, so sprite references taken during Draw stay valid for
  // the whole of it. Cache age counts calls to Present.
  pictures_.EndFrame();
  text_.EndFrame();
}

// The canvas (never the bars), narrowed to the command's screen rectangle when it has one.
void Renderer::SetClip(const std::optional<Rect>& screenClip) {
  const Rect screen = Intersect(Rect{0, 0, screen_.x, screen_.y},
                                screenClip.value_or(Rect{0, 0, screen_.x, screen_.y}));
  const Vec2 from = letterbox_.ToWindow({screen.x, screen.y});
  const Vec2 to = letterbox_.ToWindow({screen.x + screen.width, screen.y + screen.height});
  // Edges round outwards so that partly covered pixels are kept: 10.4 to 20.2 becomes x = 10 with
  // width 21 - 10 = 11.
  const SDL_Rect rect{static_cast<int>(std::floor(from.x)), static_cast<int>(std::floor(from.y)),
                      static_cast<int>(std::ceil(to.x) - std::floor(from.x)),
                      static_cast<int>(std::ceil(to.y) - std::floor(from.y))};
  SDL_RenderSetClipRect(&sdl(), &rect);
}

void Renderer::DrawPicture(const DrawCommand& command, const Affine& toWindow) {
  Vec2 size = command.size;
  Rect uv{0, 0, 1, 1};
  // Stays null for a command without a picture name, which DrawQuad fills with the plain colour.
  Sprite* picture = nullptr;
  if (!command.picture.empty()) {
    picture = &pictures_.Get(command.picture);
    if (!picture->texture()) return;
    const SDL_Point pixels = picture->size();
    // The height checks keep both aspect divisions from dividing by zero.
    if (command.image && pixels.y > 0 && size.y > 0) {
      const float aspect = static_cast<float>(pixels.x) / static_cast<float>(pixels.y);
      const float nodeAspect = size.x / size.y;
      // A 400 x 200 picture in a 300 x 300 node has aspect 2 against 1. Preserving the aspect
      // draws it at 300 x 150; cropping keeps the full node and takes the middle half of the
      // texture, u from 0.25 to 0.75.
      if (command.image->preserveAspect) {
        size = aspect > nodeAspect ? Vec2{size.x, size.x / aspect} : Vec2{size.y * aspect, size.y};
      } else if (command.image->cropToFill) {
        // Only the part that shows is drawn, so a backdrop is never scaled beyond the window.
        uv = aspect > nodeAspect ? Rect{(1 - nodeAspect / aspect) / 2, 0, nodeAspect / aspect, 1}
                                 : Rect{0, (1 - aspect / nodeAspect) / 2, 1, aspect / nodeAspect};
      }
    }
  }
  const float fill = command.image ? std::clamp(command.image->fillAmount, 0.f, 1.f) : 1.f;
  // Texture and quad shrink by the same share from a fixed left edge, so the picture is revealed
  // and not squeezed. At 0.25, a node 200 wide draws x from -100 to -50 with the left quarter of
  // what would show.
  uv.width *= fill;
  DrawQuad(sdl(), picture, toWindow, Rect{-size.x / 2, -size.y / 2, size.x * fill, size.y}, uv, command.color);
}

void Renderer::DrawLabel(const DrawCommand& command, const Affine& toWindow) {
  if (!command.text) return;
  const Text& text = *command.text;
  LabelStyle style;
  style.face = text.font;
  style.color = command.color;
  // The box is in the node's own units; toWindow brings in the scale and position.
  style.box = LayoutBox{.width = command.size.x,
                        .height = command.size.y,
                        .horizontal = text.horizontalAlign,
                        .vertical = text.verticalAlign,
                        .rightToLeft = text.rightToLeft,
                        .wrap = text.wrap,
                        .lineSpacing = text.lineSpacing};
  text_.Draw(text.Runs(), style, toWindow);
}

// The points are taken as canvas positions, so only the letterbox is applied to them and the
// command's transform plays no part.
void Renderer::DrawLine(const DrawCommand& command) {
  if (command.points.empty()) return;
  std::vector<Vec2> points;
  points.reserve(command.points.size());
  for (const Vec2 p : command.points) points.push_back(letterbox_.ToWindow(p));
  // The points are now window pixels, so the width needs the same scale.
  PolylineShape shape{command.lineWidth * letterbox_.scale};
  if (command.line) {
    shape.roundJoints = command.line->roundJoints;
    shape.roundCaps = command.line->roundCaps;
  }
  SDL_Color color = ToSdlColor(command.color);
  // Alpha is taken out before the triangles are built, so that it can be applied once to the
  // finished line.
  const Uint8 alpha = color.a;
  color.a = 255;
  lineVertices_.clear();
  AppendPolyline(lineVertices_, points, shape, color);
  // DrawTranslucentLine reads the first vertex, so an empty list must stop here.
  if (lineVertices_.empty() || alpha == 0) return;
  if (alpha == 255) {
    FillLineVertices();
    return;
  }
  DrawTranslucentLine(alpha, command.clip);
}

// The vertices are opaque, and blending them would only be slower.
void Renderer::FillLineVertices() {
  const int count = static_cast<int>(lineVertices_.size());
  SDL_SetRenderDrawBlendMode(&sdl(), SDL_BLENDMODE_NONE);
  SDL_RenderGeometry(&sdl(), nullptr, lineVertices_.data(), count, nullptr, 0);
  // Fill in the quad code changes the mode only for opaque colours, so see-through fills rely on
  // blending being on again.
  SDL_SetRenderDrawBlendMode(&sdl(), SDL_BLENDMODE_BLEND);
}

// Segments and joints overlap, so a see-through line drawn directly would darken where they
// meet: it is drawn opaque into a scratch texture that is then laid down at the line's alpha.
void Renderer::DrawTranslucentLine(Uint8 alpha, const std::optional<Rect>& clip) {
  float left = lineVertices_[0].position.x, top = lineVertices_[0].position.y;
  float right = left, bottom = top;
  for (const SDL_Vertex& v : lineVertices_) {
    left = std::min(left, v.position.x);
    right = std::max(right, v.position.x);
    top = std::min(top, v.position.y);
    bottom = std::max(bottom, v.position.y);
  }
  // Left 10.6 and right 20.3 give x = 10 and width 11 + 1 = 12, which leaves a spare pixel at the
  // far edge.
  const SDL_Rect area{static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
                      static_cast<int>(std::ceil(right - std::floor(left))) + 1,
                      static_cast<int>(std::ceil(bottom - std::floor(top))) + 1};
  // The texture grows on each axis and never shrinks, so later, smaller lines reuse it: 300 x 50
  // followed by 100 x 200 makes 300 x 200.
  if (area.w > scratchSize_.x || area.h > scratchSize_.y) {
    scratchSize_ = {std::max(area.w, scratchSize_.x), std::max(area.h, scratchSize_.y)};
    scratch_.reset(SDL_CreateTexture(&sdl(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     scratchSize_.x, scratchSize_.y));
    if (!scratch_) return;
    SDL_SetTextureBlendMode(scratch_.get(), SDL_BLENDMODE_BLEND);
  }
  // Moves the line to the scratch texture's corner. This changes the shared buffer in place, which
  // is fine as DrawLine rebuilds it for the next line.
  for (SDL_Vertex& v : lineVertices_) {
    v.position.x -= static_cast<float>(area.x);
    v.position.y -= static_cast<float>(area.y);
  }
  SDL_SetRenderTarget(&sdl(), scratch_.get());
  // Cleared to fully transparent, or an earlier line's pixels would be copied along with this one.
  SDL_SetRenderDrawColor(&sdl(), 0, 0, 0, 0);
  SDL_RenderClear(&sdl());
  FillLineVertices();
  SDL_SetRenderTarget(&sdl(), nullptr);
  // Set again for the window, so the copy keeps to the command's rectangle whatever the change of
  // target did to the clip.
  SetClip(clip);
  // At alpha 128 the whole line lands at about half strength, where two triangles blended one over
  // the other would reach about three quarters.
  SDL_SetTextureAlphaMod(scratch_.get(), alpha);
  // The texture may be larger than this line, so only the part just drawn is copied.
  const SDL_Rect source{0, 0, area.w, area.h};
  SDL_RenderCopy(&sdl(), scratch_.get(), &source, &area);
}

// The band's colour is fixed here and the text keeps LabelStyle's default, so command.color has no
// effect on a toast.
void Renderer::DrawToast(const DrawCommand& command, const Affine& toWindow) {
  const Vec2 size = command.size;
  DrawQuad(sdl(), nullptr, toWindow, Rect{-size.x / 2, -size.y / 2, size.x, size.y}, Rect{},
           Color{0.1f, 0.1f, 0.1f, 0.85f});
  LabelStyle style;
  // Padding comes off both sides: a toast 600 wide leaves 540 for its text.
  style.box = LayoutBox{.width = size.x - 2 * kToastPadding, .height = size.y};
  text_.Draw({TextRun{std::string(command.toastText), kToastFontSize}}, style, toWindow);
}

}  // namespace engine::sdl
