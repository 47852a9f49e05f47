/*
 * Opens the donut catalog for the selected mode and fills the meaning panel from the level on the
 * board. Start chooses mode, language and tile look before it loads a level, and the panel reads
 * the board's current level each time it opens.
 */
#include "grid/DonutGameplayScripts.h"

#include "Helper_Scripts/GameManager.h"
#include "Menu_Scripts/Edition.h"
#include "engine/text/persian.h"
#include "hints/HintScript.h"

namespace tarvix {

void DonutGameplayScripts::Start() {
  GameManager& manager = *GameManager::instance;
  // Any selection other than DonutMode_2 is played as DonutMode_1. LanguageOf is dereferenced
  // below, so it must know both modes.
  const GameplayModes mode = manager.selectedMode == GameplayModes::DonutMode_2 ? GameplayModes::DonutMode_2
                                                                                 : GameplayModes::DonutMode_1;
  const Lang lang = *manager.player.LanguageOf(mode);
  TileTemplate look;
  look.persianLetters = lang == Lang::Fa;
  play.Open(mode, lang, lang == Lang::En ? LoadGridCatalog("donut1-levels", Lang::En) : manager.allDonut1FaLevels, look);
  if (mode == GameplayModes::DonutMode_2 && HintScript::instance) HintScript::instance->HideMeaningHint();
  // The English edition goes straight to the next level; otherwise the picked level is loaded.
  if (IsEnglishEdition())
    LoadNextDonutLevel();
  else
    LoadLevel(play.PickedLevel());
}

void DonutGameplayScripts::FillMeaningBoxes() {
  const GeneralLevel& level = GeneralGameplayScripts::instance->levelScript.currentLevel;
  // All boxes are hidden first, because the previous level may have had more answers.
  for (engine::Text* box : meaningBoxes) box->node().SetActive(false);
  for (std::size_t i = 0; i < level.Answers.size() && i < meaningBoxes.size(); ++i) {
    meaningBoxes[i]->node().SetActive(true);
    // An answer without a hint still gets its box, left empty: with three answers and two hints,
    // the third box shows no text.
    const std::string meaning = i < level.Hints.size() ? level.Hints[i] : std::string();
    meaningBoxes[i]->text = engine::PersianDisplay(meaning);
  }
}

void DonutGameplayScripts::OpenMeaningsPanel() {
  if (meaningPanel == nullptr) return;
  meaningPanel->SetActive(true);
  // Filled on each opening, so the panel shows the level now on the board.
  FillMeaningBoxes();
}

void DonutGameplayScripts::CloseMeaningsPanel() {
  if (meaningPanel) meaningPanel->SetActive(false);
}

}  // namespace tarvix
