/*
 * Reads and writes the player record as one JSON text and maps a mode and language to the matching
 * fields. Load returns the parsed record or creates and saves a new one, so callers need no
 * failure path. Save also stores the game manager's playerExtra from memory, so one call commits
 * both records.
 */
#include "Helper_Scripts/Player.h"

#include "Helper_Scripts/GameManager.h"
#include "Helper_Scripts/Prefs.h"
#include "Helper_Scripts/StoredRecord.h"
#include "engine/util/debug_log.h"

namespace tarvix {

Player Player::NewPlayer() {
  Player player;
  player.RegistrationDate = engine::DateTime::Now();
  player.PlayDates = {player.RegistrationDate};
  return player;
}

Player Player::Load() {
  std::string stored = Prefs::Get(keys::player);
  if (!stored.empty()) {
    if (auto player = ParseStoredRecord<Player>(stored, "Player")) return *std::move(player);
    engine::DebugLog("Player: the unreadable text is kept under \"playerUnreadable\" and a new record starts");
    // Set aside before the new record is saved, because Save overwrites the key this text came
    // from. A later unreadable text replaces the one kept here.
    Prefs::Set(keys::playerUnreadable, stored);
  }
  Player player = NewPlayer();
  player.Save();
  return player;
}

void Player::Save() const {
  Prefs::Set(keys::player, engine::Json(*this).dump());
  if (GameManager::instance != nullptr) GameManager::instance->playerExtra.Save();
}

const std::vector<std::string>* Player::CompletedLevels(GameplayModes mode, Lang lang) const {
  bool fa = lang == Lang::Fa;
  switch (mode) {
    case GameplayModes::DonutMode_1: return fa ? &DonutMode1FaCompletedLevels : &DonutMode1EnCompletedLevels;
    case GameplayModes::DonutMode_2: return fa ? &DonutMode2FaCompletedLevels : &DonutMode2EnCompletedLevels;
    case GameplayModes::BonzaMode: return fa ? &BonzaModeFaCompletedLevels : &BonzaModeEnCompletedLevels;
    case GameplayModes::CookieMode: return fa ? &CookieModeFaCompletedLevels : &CookieModeEnCompletedLevels;
    default: return nullptr;
  }
}

std::vector<std::string>* Player::CompletedLevels(GameplayModes mode, Lang lang) {
  // as_const selects the const overload, which keeps the mapping in one place; casting const away
  // is allowed because this object is not const here.
  return const_cast<std::vector<std::string>*>(std::as_const(*this).CompletedLevels(mode, lang));
}

Lang* Player::LanguageOf(GameplayModes mode) {
  switch (mode) {
    case GameplayModes::DonutMode_1: return &DonutMode1Lang;
    case GameplayModes::DonutMode_2: return &DonutMode2Lang;
    case GameplayModes::BonzaMode: return &BonzaModeLang;
    case GameplayModes::CookieMode: return &CookieModeLang;
    default: return nullptr;
  }
}

}  // namespace tarvix
