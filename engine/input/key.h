// Keys the game and the widgets read. The desktop maps Escape to Back.
#pragma once

namespace engine {

enum class Key {
  Back,       // Android back; Escape on the desktop
  Enter,
  Backspace,
  Tab,
  Space,
  Left, Right, Up, Down,
  F10,
  F11,
  F12,
  Q,
  Other,
};

}  // namespace engine
