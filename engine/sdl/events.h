// SDL's events as the runtime's input: the left mouse button is the finger, Escape the back
// key, typed text goes to the focused field, F11 switches full screen.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/input/input.h"
#include "engine/sdl/window.h"

namespace engine::sdl {

std::optional<Key> KeyFromSdl(SDL_Keycode key);  // none for keys the game never reads
std::optional<Key> KeyFromName(const std::string& name);  // by SDL's key name ("escape", "f11")

// Feeds every waiting event to input; false once the window has been closed.
bool PumpEvents(Window& window, Input& input);

// For its life, calls onLeave when the system is about to send the app to the background or end
// it (SDL_APP_WILLENTERBACKGROUND, SDL_APP_TERMINATING). Android may stop a paused app with no
// further frame, so these are caught by an event watch as SDL sends them, not when the queue is
// next read. Needs SDL started (Session).
class LeaveWatch {
 public:
  explicit LeaveWatch(std::function<void()> onLeave);
  ~LeaveWatch();
  LeaveWatch(const LeaveWatch&) = delete;
  LeaveWatch& operator=(const LeaveWatch&) = delete;

 private:
  static int Watch(void* self, SDL_Event* event);
  std::function<void()> onLeave_;
};

}  // namespace engine::sdl
