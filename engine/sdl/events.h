// SDL's events as the runtime's input: the left mouse button is the finger, Escape the back
// key, typed text goes to the focused field, F11 switches full screen.
#pragma once

#include <optional>
#include <string>

#include "engine/input/input.h"
#include "engine/sdl/window.h"

namespace engine::sdl {

std::optional<Key> KeyFromSdl(SDL_Keycode key);  // none for keys the game never reads
std::optional<Key> KeyFromName(const std::string& name);  // by SDL's key name ("escape", "f11")

// Feeds every waiting event to input; false once the window has been closed.
bool PumpEvents(Window& window, Input& input);

}  // namespace engine::sdl
