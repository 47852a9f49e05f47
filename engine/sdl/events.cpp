/*
 * Drains SDL's queue on each PumpEvents call and turns the events into pointer, key and text calls
 * on Input, with positions mapped to the design canvas by the window. Live keys and keys given by
 * name share one table, so both mean the same. LeaveWatch works beside the queue.
 */
#include "engine/sdl/events.h"

namespace engine::sdl {

std::optional<Key> KeyFromSdl(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_SPACE: return Key::Space;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_F10: return Key::F10;
    case SDLK_F11: return Key::F11;
    case SDLK_F12: return Key::F12;
    case SDLK_q: return Key::Q;
    default: return std::nullopt;
  }
}

// A name SDL does not know becomes SDLK_UNKNOWN, which reaches the default case and gives none.
std::optional<Key> KeyFromName(const std::string& name) { return KeyFromSdl(SDL_GetKeyFromName(name.c_str())); }

bool PumpEvents(Window& window, Input& input) {
  bool open = true;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      // The loop goes on after a quit, so events queued behind it still reach input.
      case SDL_QUIT: open = false; break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
          input.PointerDown(window.PointerToDesign(event.button.x, event.button.y));
        break;
      case SDL_MOUSEMOTION:
        // A finger only moves while it touches.
        if (event.motion.state & SDL_BUTTON_LMASK)
          input.PointerMove(window.PointerToDesign(event.motion.x, event.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
          input.PointerUp(window.PointerToDesign(event.button.x, event.button.y));
        break;
      case SDL_KEYDOWN:
        // Without this, holding F11 would flip full screen back and forth.
        if (event.key.repeat) break;
        if (event.key.keysym.sym == SDLK_F11) window.ToggleFullScreen();
        if (const auto key = KeyFromSdl(event.key.keysym.sym)) input.KeyDown(*key);
        break;
      case SDL_KEYUP:
        if (const auto key = KeyFromSdl(event.key.keysym.sym)) input.KeyUp(*key);
        break;
      case SDL_TEXTINPUT: input.TextInput(event.text.text); break;
      default: break;
    }
  }
  return open;
}

// SDL keeps the raw `this` until the destructor removes the same function and pointer pair, so the
// object must stay at one address.
LeaveWatch::LeaveWatch(std::function<void()> onLeave) : onLeave_(std::move(onLeave)) { SDL_AddEventWatch(Watch, this); }

LeaveWatch::~LeaveWatch() { SDL_DelEventWatch(Watch, this); }

int LeaveWatch::Watch(void* self, SDL_Event* event) {
  // SDL may run this on the thread that sends the event, so onLeave cannot count on being called
  // between frames.
  if (event->type == SDL_APP_WILLENTERBACKGROUND || event->type == SDL_APP_TERMINATING)
    static_cast<LeaveWatch*>(self)->onLeave_();
  return 1;  // a watch's answer is ignored; the event stays queued
}

}  // namespace engine::sdl
