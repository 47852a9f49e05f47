// Registers the builder of every game screen with the scene manager; the app calls it once,
// then opens "SplashScreen".
#pragma once

#include "engine/scene/scene_manager.h"

namespace tarvix {

void RegisterGameScenes(engine::SceneManager& scenes);

}  // namespace tarvix
