/*
 * Converts a drag's screen position to world coordinates at the requested depth.
 */
#include "engine/input/drag_handler.h"

#include "engine/ui/camera.h"

namespace engine {

Vec3 DragEvent::WorldPosition(float depth) const { return ScreenToWorld(screenPosition, depth); }

}  // namespace engine
