// The showcase: a screen that shows what the runtime and the desktop layer can do, with nothing
// of the game in it. Persian text with digits, an English line, emoji, a button that starts a
// timed routine, a light turning behind it, and a shape that can be dragged, leaving a trace.
#pragma once

#include "engine/scene/node.h"

namespace tarvix::app {

inline constexpr const char* kShowcaseScene = "Showcase";

void BuildShowcase(engine::Node& root);

}  // namespace tarvix::app
