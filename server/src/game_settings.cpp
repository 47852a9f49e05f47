#include "server/src/game_settings.h"

#include <stdexcept>

#include "server/src/store.h"

namespace tarvix::server {

GameSettings DefaultGameSettings() {
  GameSettings s;
  OnlineConfig& o = s.OnlineConfig;
  o.NormalText = "مسابقه&معمولی";
  o.ProText = "مسابقه&حرفه ای";
  o.VipText = "مسابقه&ویژه";
  o.NormalDescription = "یک مسابقه کوتاه با بازیکنی هم سطح خودتان";
  o.ProDescription = "حریف قوی تر، جایزه بزرگ تر و گردونه شانس";
  o.VipDescription = "گردونه ویژه با حروف کلمه بازی";
  o.NormalFee = 50;
  o.ProFee = 150;
  o.VipFee = 400;
  o.GameTime = 90;
  o.LeaderboardTitle = "آنلاین (هفتگی)";
  return s;
}

GameSettings ApplySettings(const engine::Json& base, const std::map<std::string, std::string>& overrides) {
  engine::Json merged = DefaultGameSettings();
  if (base.is_object()) merged.update(base, true);
  for (const auto& [name, text] : overrides) {
    engine::Json* target = &merged;
    std::string rest = name;
    for (size_t dot; (dot = rest.find('.')) != std::string::npos; rest = rest.substr(dot + 1)) {
      target = &(*target)[rest.substr(0, dot)];
      if (!target->is_object()) throw std::invalid_argument("setting " + name + " does not name a group");
    }
    try {
      (*target)[rest] = engine::Json::parse(text);
    } catch (const engine::Json::exception&) {
      (*target)[rest] = text;  // a bare word is a text value
    }
  }
  try {
    return merged.get<GameSettings>();
  } catch (const engine::Json::exception& error) {
    throw std::invalid_argument(std::string("a game setting has the wrong type: ") + error.what());
  }
}

SettingsCache::SettingsCache(Store& store, engine::Json fileSettings, double ttlSeconds)
    : store_(store), fileSettings_(std::move(fileSettings)), ttl_(ttlSeconds) {}

std::shared_ptr<const SettingsCache::Snapshot> SettingsCache::Current(double now) {
  std::lock_guard lock(mutex_);
  if (!snapshot_ || now - loadedAt_ >= ttl_ || now < loadedAt_) {
    auto fresh = std::make_shared<Snapshot>();
    try {
      fresh->settings = ApplySettings(fileSettings_, store_.Settings());
    } catch (const std::invalid_argument&) {
      // A bad stored value must not take the game down: keep the file's settings.
      fresh->settings = ApplySettings(fileSettings_, {});
    }
    fresh->presents = store_.Presents();
    snapshot_ = std::move(fresh);
    loadedAt_ = now;
  }
  return snapshot_;
}

}  // namespace tarvix::server
