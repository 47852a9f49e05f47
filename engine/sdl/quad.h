// Drawing a textured (or plain) quad through an affine map: the one primitive behind pictures
// and text, so rotation, scale and the card flip's mirror all come from the map.
#pragma once

#include "engine/core/math.h"
#include "engine/sdl/sprite.h"

namespace engine::sdl {

// local: the quad in the map's source units with y up (x, y is its bottom-left corner);
// uv: the part of the texture, (0,0) top-left to (1,1); sprite null fills with color. On a
// software renderer the sprite keeps a copy per drawn size, which it then copies one to one.
void DrawQuad(SDL_Renderer& renderer, Sprite* sprite, const Affine& toWindow, Rect local, Rect uv, Color color);

// Where an unturned quad is copied to, in window pixels (SDL cuts off their fractions).
SDL_FRect UnturnedTarget(const Affine& toWindow, Rect local);

SDL_Color ToSdlColor(Color color);  // clamped to 0..255 per component

}  // namespace engine::sdl
