#include "Helper_Scripts/PlayerExtra.h"

#include "Helper_Scripts/Prefs.h"
#include "engine/util/debug_log.h"

namespace tarvix {

PlayerExtra PlayerExtra::NewRecord() {
  PlayerExtra extra;
  extra.JellyModeFaCompletedLevels.emplace();
  extra.JellyModeEnCompletedLevels.emplace();
  extra.ReferralCode.emplace();
  extra.UserToken.emplace();
  return extra;
}

PlayerExtra PlayerExtra::Load() {
  std::string stored = Prefs::Get(keys::playerExtra);
  if (!stored.empty()) {
    try {
      return engine::Json::parse(stored).get<PlayerExtra>();
    } catch (const nlohmann::json::exception& error) {
      engine::DebugLog(std::string("PlayerExtra: the stored record does not parse (") + error.what() + "); a new record replaces it");
    }
  }
  PlayerExtra extra = NewRecord();
  extra.Save();
  return extra;
}

void PlayerExtra::Save() const { Prefs::Set(keys::playerExtra, engine::Json(*this).dump()); }

}  // namespace tarvix
