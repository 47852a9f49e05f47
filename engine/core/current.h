// The engine's lower layers reach the systems of the current runtime (see Runtime::Current)
// through accessors declared next to each system (CurrentRoutines(), CurrentScenes(),
// CurrentInput()...) and defined with the runtime, so that none of them includes the runtime.
#pragma once

#include "engine/core/time.h"

namespace engine {

class Dispatcher;

bool HasCurrentRuntime();
Dispatcher& CurrentDispatcher();

// Shorthand for game code: the current runtime's frame times.
const FrameTime& Time();

}  // namespace engine
