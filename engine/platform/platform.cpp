/*
 * Looks the platform up through the current runtime on each call.
 */
#include "engine/platform/platform.h"

#include "engine/core/runtime.h"

namespace engine {

Platform& CurrentPlatform() { return Runtime::Current().platform(); }

}  // namespace engine
