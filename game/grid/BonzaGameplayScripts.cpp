/*
 * Prepares the bonza look and opens the catalog through the shared grid play, which then loads the
 * picked level. English levels are read from their own catalog; Persian ones come from the game
 * manager.
 */
#include "grid/BonzaGameplayScripts.h"

#include "Helper_Scripts/GameManager.h"
#include "hints/HintScript.h"

namespace tarvix {

void BonzaGameplayScripts::Start() {
  if (HintScript::instance) HintScript::instance->HideMeaningHint();
  GameManager& manager = *GameManager::instance;
  const Lang lang = manager.player.BonzaModeLang;
  TileTemplate look;
  look.size = {104, 104};
  // At 104 units a tile fits the bonza cell, about 111 wide when a 1000-unit board has nine
  // columns.
  look.sprite = "bonza_tile";
  look.bonzaLook = true;
  look.persianLetters = lang == Lang::Fa;
  look.fontSize = 62;
  play.Open(GameplayModes::BonzaMode, lang, lang == Lang::En ? LoadGridCatalog("bonza-levels", Lang::En)
                                                             : manager.allBonzaFaLevels, look);
  LoadBonzaLevel(play.PickedLevel());
}

}  // namespace tarvix
