// Takes the guide character off the open screen, for tests that play a teaching level's board
// itself rather than the talk that opens it.
#pragma once

#include "engine/runtime/runtime.h"
#include "engine/scene/scene_manager.h"
#include "story/TutorialScript.h"

namespace tarvix::testing {

inline void RemoveGuide(engine::Runtime& runtime) {
  if (TutorialScript::instance) runtime.scenes().DestroyImmediate(TutorialScript::instance->node());
}

}  // namespace tarvix::testing
