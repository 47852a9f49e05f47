// The desktop game: the SDL window and audio wired into the runtime, the frame loop, and the
// scripted mode that plays input and writes screenshots.
#pragma once

#include "app/options.h"

namespace tarvix::app {

// Runs until the window closes, the game asks to quit or the script ends. Returns the process
// exit code; failures are reported on stderr. In the browser it returns once the first scene is
// open and the page runs the frames from then on.
int RunDesktop(const AppOptions& options);

}  // namespace tarvix::app
