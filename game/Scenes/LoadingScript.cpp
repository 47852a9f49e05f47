/*
 * Scales the turn by the frame time, so the frame rate does not change the speed: at -200, a
 * 0.02-second frame turns -4 degrees.
 */
#include "Scenes/LoadingScript.h"

#include "engine/runtime/runtime.h"

namespace tarvix {

void LoadingScript::Update() { node().rotationZ += rotateSpeed * engine::Time().deltaTime; }

}  // namespace tarvix
