/*
 * Paints a level select tile from the marks worked out by the season rules, plays its unlock
 * effect and reacts to its press. Mark stores the marks as flags and applies them to the child
 * nodes; LoadLevel later reads the stored lock flag to decide whether a press counts. The node
 * pointers must be set before any of this runs.
 */
#include "Level_Scripts/LevelTile.h"

#include "Helper_Scripts/GameManager.h"
#include "Level_Scripts/LevelSelectManager.h"
#include "engine/tween/tweens.h"

namespace tarvix {

namespace {

constexpr engine::Color kCurrentTint = engine::Color::Bytes(0xFF, 0x64, 0x00, 0xFF);
constexpr engine::Color kLockedTint = engine::Color::Bytes(0xA1, 0xA1, 0xA1, 0xC1);
constexpr engine::Color kLockedSymbolTint = engine::Color::Bytes(0xA1, 0xA1, 0xA1, 0xFF);

}  // namespace

void LevelTile::Mark(const TileMarks& marks) {
  IsLocked = marks.locked;
  IsCurrentLevel = marks.current;
  IsPresent = marks.symbol == TileSymbol::Present;
  IsWheel = marks.symbol == TileSymbol::Wheel;
  IsStory = marks.symbol == TileSymbol::Story;
  // The cast needs TileLook and LevelState to keep the same values in the same order.
  LevelState = static_cast<tarvix::LevelState>(marks.look);

  colorBackground->picture = marks.look == TileLook::Complete     ? completeBG
                             : marks.look == TileLook::InComplete ? inCompleteBG
                                                                  : normalBG;
  colorBackground->color = engine::Color::White();
  if (marks.current) {
    glow->SetActive(true);
    colorBackground->color = kCurrentTint;
  }
  // Comes after the current tint so that locked wins: the current episode of the story is both,
  // and ends up grey with its glow on.
  if (marks.locked) colorBackground->color = kLockedTint;

  const std::string* picture = nullptr;
  switch (marks.symbol) {
    case TileSymbol::Lock: picture = &lockSymbol; break;
    case TileSymbol::Present: picture = &presentSymbol; break;
    case TileSymbol::Wheel: picture = &wheelSymbol; break;
    case TileSymbol::Story: picture = &storySymbol; break;
    case TileSymbol::None: break;
  }
  // Symbol and number exclude each other; with no symbol the number shows.
  symbol->node().SetActive(picture != nullptr);
  levelNumberText->node().SetActive(picture == nullptr);
  if (picture != nullptr) {
    symbol->picture = *picture;
    symbol->color = marks.locked ? kLockedSymbolTint : engine::Color::White();
  }
}

void LevelTile::PlayUnlockAnimation() { StartCoroutine(Unlock()); }

engine::Routine LevelTile::Unlock() {
  unlock->node().SetActive(true);
  unlockBG->node().SetActive(true);
  // The fade at the end leaves alpha at 0, so a replay has to restore it.
  unlock->color.a = 1;
  unlockBG->color.a = 1;
  co_await engine::WaitForSeconds(0.5);
  GameManager::instance->PlayUnlockLevelClip();
  for (const std::string& frame : unlockSprites) {
    unlock->picture = frame;
    co_await engine::WaitForSeconds(0.1);
  }
  engine::FadeTo(*unlock, 0, 0.3f).SetTarget(unlock->node());
  engine::FadeTo(*unlockBG, 0, 0.3f).SetTarget(unlockBG->node());
}

void LevelTile::LoadLevel() {
  // Locked tiles still receive presses; they are dropped here.
  if (IsLocked || LevelSelectManager::instance == nullptr) return;
  LevelSelectManager::instance->OpenLevel(LevelNumber);
}

}  // namespace tarvix
