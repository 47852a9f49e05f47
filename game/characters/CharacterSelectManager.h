// The character-select screen: the player picks who stands for them in the match (a locked one
// offers itself for coins first); the opponent gets a character at random.
#pragma once

#include <optional>
#include <vector>

#include "characters/CharacterSelectItem.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

namespace tarvix {

class CharacterSelectManager : public engine::Component, public engine::SingleInstance<CharacterSelectManager> {
 public:
  std::vector<CharacterSelectItem*> allCharacters;  // in layout order

  // Kept across scenes: the result screen of the same match reads them.
  static inline CharacterLook selectedCharacter;
  static inline CharacterLook opponentCharacter;

  void Awake() override { ClaimInstance(this); }
  void OnDestroy() override { ReleaseInstance(); }

  void Select(CharacterSelectItem& character);  // a locked one is offered through the coin-buy popup
  void GetOpponentCharacter();  // any character, locked ones and the player's own included
};

}  // namespace tarvix
