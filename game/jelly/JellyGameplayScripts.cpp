/*
 * Draws a random level, reads the word off the columns' active tiles and moves on once all tiles
 * are marked right. The container calls CheckCurrentWord when a drag has settled; a match marks
 * the active tiles and starts CheckForFinish, which loads another level after a pause. loading_ is
 * true during that pause and LoadRandomLevel clears it.
 */
#include "jelly/JellyGameplayScripts.h"

#include <algorithm>

#include "Helper_Scripts/GameManager.h"
#include "Menu_Scripts/BackKeyConfirm.h"
#include "Popup_Scripts/SorryPopup.h"
#include "engine/text/persian.h"
#include "engine/util/debug_log.h"
#include "engine/util/random.h"
#include "jelly/JellyContainer.h"

namespace tarvix {

namespace {

constexpr int kRandomLevels = 99;  // levels 0 to 98 are drawn

}  // namespace

void JellyGameplayScripts::LoadRandomLevel() {
  loading_ = false;
  // The caption shows the number as drawn, and only the lookup wraps it to the catalog: with 40
  // levels, 57 plays the entry at index 17.
  const int a = engine::Random::Range(0, kRandomLevels);
  if (wordText) wordText->text.clear();
  currentWord.clear();
  if (levelNumberText) levelNumberText->text = engine::PersianDisplay("مرحله شماره " + std::to_string(a) + " ");
  const std::vector<JellyLevel> levels = GameManager::instance->LoadJellyLevels();
  if (levels.empty()) {
    engine::DebugLog("jelly: no level to play");
    if (SorryPopup::instance)
      SorryPopup::instance->ShowPopup("این بخش فعلاً مرحله‌ای ندارد", [this] { BackToMainMenu(); });
    return;
  }
  // A short catalog wraps round instead of reading past its end.
  currentLevel = levels[static_cast<std::size_t>(a) % levels.size()];
  if (JellyContainer::instance) JellyContainer::instance->CreateColumns(currentLevel);
}

void JellyGameplayScripts::CheckCurrentWord() {
  JellyContainer* container = JellyContainer::instance;
  if (container == nullptr) return;
  // The word is rebuilt from nothing in the order of allColumns, which is the reading order. A
  // column with no active tile adds no letter.
  currentWord.clear();
  for (const JellyColumn* column : container->allColumns)
    if (column->activeTile) currentWord += column->activeTile->letter();
  if (wordText) wordText->text = engine::PersianDisplay(currentWord);
  const auto isOneOf = [this](const std::vector<std::string>& words) {
    return std::ranges::find(words, currentWord) != words.end();
  };
  // Dummy answers mark tiles just as key answers do; any other word leaves the marks as they are.
  if (!isOneOf(currentLevel.KeyAnswers) && !isOneOf(currentLevel.DummyAnswers)) return;
  // A mark stays when its tile slides off the line, so a level can be finished over several words.
  for (JellyColumn* column : container->allColumns)
    if (column->activeTile) column->activeTile->SetIsCorrect(true);
  StartCoroutine(CheckForFinish());
}

engine::Routine JellyGameplayScripts::CheckForFinish() {
  const auto& columns = JellyContainer::instance->allColumns;
  const bool done = std::ranges::all_of(columns, [](const JellyColumn* column) {
    return std::ranges::all_of(column->allTiles, [](const JellyTile* tile) { return tile->IsCorrect(); });
  });
  // A word formed again during the wait must not queue a second new level.
  if (!done || loading_) co_return;
  // Set before the wait, so that a second run of this routine sees it and ends.
  loading_ = true;
  co_await engine::WaitForSeconds(1.5);
  LoadRandomLevel();
}

void JellyGameplayScripts::BackToMainMenu() {
  GameManager::instance->PlayTapClip();
  // Dragging goes off before the menu is loaded, and a column still held is let go.
  if (JellyContainer::instance) JellyContainer::instance->DisableDrag();
  LoadEditionMainMenu();
}

void JellyGameplayScripts::Update() {
  if (BackKeyLeavesGameplay(*this, quitTrigger)) BackToMainMenu();
}

}  // namespace tarvix
