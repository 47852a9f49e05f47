/*
 * Scales the turn by frame time: at -200, a 0.05 second frame turns -10 degrees.
 */
#include "Scenes/LoadingScript.h"

#include "engine/core/runtime.h"

namespace tarvix {

void LoadingScript::Update() { node().rotationZ += rotateSpeed * engine::Time().deltaTime; }

}  // namespace tarvix
