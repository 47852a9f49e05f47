/*
 * Loads and saves one PlayerExtra record as JSON text through Prefs, creating and storing a fresh
 * record when no usable text is there.
 */
#include "Helper_Scripts/PlayerExtra.h"

#include "Helper_Scripts/Prefs.h"
#include "Helper_Scripts/StoredRecord.h"
#include "engine/util/debug_log.h"

namespace tarvix {

PlayerExtra PlayerExtra::NewRecord() {
  PlayerExtra extra;
  // Gives each optional an empty value instead of null; JellyModeLang and Energy keep their
  // initializers.
  extra.JellyModeFaCompletedLevels.emplace();
  extra.JellyModeEnCompletedLevels.emplace();
  extra.ReferralCode.emplace();
  extra.UserToken.emplace();
  return extra;
}

PlayerExtra PlayerExtra::Load() {
  std::string stored = Prefs::Get(keys::playerExtra);
  // A missing key also reads as empty text, so a first start skips the parser and its log lines.
  if (!stored.empty()) {
    if (auto extra = ParseStoredRecord<PlayerExtra>(stored, "PlayerExtra")) return *std::move(extra);
    engine::DebugLog("PlayerExtra: a new record replaces the unreadable one");
  }
  PlayerExtra extra = NewRecord();
  extra.Save();
  return extra;
}

void PlayerExtra::Save() const { Prefs::Set(keys::playerExtra, engine::Json(*this).dump()); }

}  // namespace tarvix
