// Drawing a textured (or plain) quad through an affine map: the one primitive behind pictures
// and text, so rotation, scale and the card flip's mirror all come from the map.
#pragma once

#include "engine/core/math.h"
#include "engine/sdl/handles.h"

namespace engine::sdl {

// local: the quad in the map's source units with y up (x, y is its bottom-left corner);
// uv: the part of the texture, (0,0) top-left to (1,1); texture null fills with color.
void DrawQuad(SDL_Renderer& renderer, SDL_Texture* texture, const Affine& toWindow, Rect local, Rect uv,
              Color color);

SDL_Color ToSdlColor(Color color);  // clamped to 0..255 per component

}  // namespace engine::sdl
