// Laying see-through pixels (or a see-through colour) one to one onto a software renderer's window, which SDL's own
// blending does several times slower: the renderer's queue is drawn first, then the pixels are
// blended straight into the window's surface, inside the renderer's clip.
#pragma once

#include "engine/sdl/sprite.h"

namespace engine::sdl {

// source: the part of pixels, laid with its top-left corner at the window pixel at, tinted
// (each component scales the pixel's). False, with nothing drawn, where it cannot: an
// accelerated renderer, a renderer drawing into a texture, or a window surface in a layout other
// than RGB888.
bool BlendOntoWindow(SDL_Renderer& renderer, const Pixels& pixels, const SDL_Rect& source, SDL_Point at,
                     SDL_Color tint);

// area (window pixels) covered with color at its alpha; false as above.
bool FillOntoWindow(SDL_Renderer& renderer, const SDL_Rect& area, SDL_Color color);

}  // namespace engine::sdl
