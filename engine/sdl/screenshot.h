// Writing what the renderer has drawn this frame to a PNG file (before it is presented).
#pragma once

#include <filesystem>

#include "engine/sdl/handles.h"

namespace engine::sdl {

// The renderer's whole output; throws std::runtime_error naming the path when it cannot be
// read or written. Parent folders are created.
void SaveScreenshot(SDL_Renderer& renderer, const std::filesystem::path& path);

}  // namespace engine::sdl
