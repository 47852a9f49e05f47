#include "engine/sdl/window_blend.h"

namespace engine::sdl {
namespace {

// t / 255 rounded to the nearest, for t up to 255 * 255, without a division.
inline Uint32 Div255(Uint32 t) { return (t + 128) * 257 >> 16; }

// CPU-picked clones exist on x86 only (not in the browser's WebAssembly). Their resolver runs while
// the program is being loaded, before ThreadSanitizer's runtime is up, and crashes there
// instrumented: a TSan build keeps the one default version.
#if defined(__SANITIZE_THREAD__)  // GCC's spelling; clang answers __has_feature
#define TARVIX_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TARVIX_THREAD_SANITIZER 1
#endif
#endif
#if (defined(__x86_64__) || defined(__i386__)) && !defined(TARVIX_THREAD_SANITIZER)
#define TARVIX_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define TARVIX_VECTOR_CLONES
#endif

// Source over destination for one row, each source component scaled by the tint's. Branch-free
// so that the compiler turns it into vector code; the AVX2 clone is picked where the CPU has it.
TARVIX_VECTOR_CLONES void BlendRow(const Uint32* source, Uint32* target, int count, SDL_Color tint) {
  const Uint32 tintR = tint.r, tintG = tint.g, tintB = tint.b, tintA = tint.a;
  for (int i = 0; i < count; ++i) {
    const Uint32 s = source[i], d = target[i];
    const Uint32 alpha = Div255((s >> 24) * tintA), keep = 255 - alpha;
    const Uint32 r = Div255(((s >> 16) & 0xFF) * tintR);
    const Uint32 g = Div255(((s >> 8) & 0xFF) * tintG);
    const Uint32 b = Div255((s & 0xFF) * tintB);
    const Uint32 outR = Div255(r * alpha + ((d >> 16) & 0xFF) * keep);
    const Uint32 outG = Div255(g * alpha + ((d >> 8) & 0xFF) * keep);
    const Uint32 outB = Div255(b * alpha + (d & 0xFF) * keep);
    target[i] = (d & 0xFF000000u) | outR << 16 | outG << 8 | outB;
  }
}

// A colour over destination for one row.
TARVIX_VECTOR_CLONES void FillRow(Uint32* target, int count, SDL_Color color) {
  const Uint32 alpha = color.a, keep = 255 - alpha;
  const Uint32 r = color.r * alpha, g = color.g * alpha, b = color.b * alpha;
  for (int i = 0; i < count; ++i) {
    const Uint32 d = target[i];
    const Uint32 outR = Div255(r + ((d >> 16) & 0xFF) * keep);
    const Uint32 outG = Div255(g + ((d >> 8) & 0xFF) * keep);
    const Uint32 outB = Div255(b + (d & 0xFF) * keep);
    target[i] = (d & 0xFF000000u) | outR << 16 | outG << 8 | outB;
  }
}

// Calls row(x, y, pixels, count) for each row of placed (a window rectangle) inside the clip,
// x and y counted from placed's corner, once the queue is drawn.
// Only a software renderer shows the window surface; an accelerated one presents its own
// framebuffer, and pixels written into the surface would never be seen.
bool ShowsWindowSurface(SDL_Renderer& renderer) {
  return IsSoftware(renderer) && !SDL_GetRenderTarget(&renderer);
}

template <typename Row>
bool OntoWindow(SDL_Renderer& renderer, const SDL_Rect& placed, Row&& row) {
  if (!ShowsWindowSurface(renderer)) return false;
  SDL_Window* window = SDL_RenderGetWindow(&renderer);
  SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
  if (!surface || surface->format->format != SDL_PIXELFORMAT_RGB888) return false;
  SDL_Rect bounds{0, 0, surface->w, surface->h};
  if (SDL_RenderIsClipEnabled(&renderer)) {
    SDL_Rect clip{};
    SDL_RenderGetClipRect(&renderer, &clip);
    if (!SDL_IntersectRect(&bounds, &clip, &bounds)) return true;
  }
  SDL_Rect area{};
  if (!SDL_IntersectRect(&bounds, &placed, &area)) return true;
  SDL_RenderFlush(&renderer);  // what was queued lies below
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  for (int y = area.y; y < area.y + area.h; ++y) {
    auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch) + area.x;
    row(area.x - placed.x, y - placed.y, to, area.w);
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return true;
}

}  // namespace

bool BlendOntoWindow(SDL_Renderer& renderer, const Pixels& pixels, const SDL_Rect& source, SDL_Point at,
                     SDL_Color tint) {
  return OntoWindow(renderer, SDL_Rect{at.x, at.y, source.w, source.h}, [&](int x, int y, Uint32* to, int count) {
    BlendRow(pixels.argb.data() + static_cast<std::ptrdiff_t>(source.y + y) * pixels.size.x + source.x + x, to, count,
             tint);
  });
}

bool FillOntoWindow(SDL_Renderer& renderer, const SDL_Rect& area, SDL_Color color) {
  return OntoWindow(renderer, area, [&](int, int, Uint32* to, int count) { FillRow(to, count, color); });
}

}  // namespace engine::sdl
