/*
 * Shows or hides each mode's lock icon; the array index serves as the GameplayModes value, and
 * null slots are skipped.
 */
#include "Level_Scripts/LockScript.h"

#include "Helper_Scripts/GameManager.h"

namespace tarvix {

void LockScript::SetLocks() {
  const GameManager& game = *GameManager::instance;
  for (std::size_t mode = 0; mode < locks.size(); ++mode)
    if (locks[mode] != nullptr) locks[mode]->SetActive(game.isModeLocked(static_cast<GameplayModes>(mode)));
}

}  // namespace tarvix
