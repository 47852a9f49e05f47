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

namespace {

std::atomic<uint64_t> nextGeneration{1};

// Each request thread keeps the snapshot it saw last, so while the settings stay the same it
// reads them without a lock shared with the other threads. Generations never repeat, so a
// snapshot of another (or a destroyed) cache is never mistaken for the current one.
struct SeenSnapshot {
  uint64_t generation = 0;
  std::shared_ptr<const SettingsCache::Snapshot> snapshot;
};
thread_local SeenSnapshot seen;

}  // namespace

SettingsCache::SettingsCache(Store& store, engine::Json fileSettings, double ttlSeconds)
    : store_(store), fileSettings_(std::move(fileSettings)), ttl_(ttlSeconds) {}

std::shared_ptr<const SettingsCache::Snapshot> SettingsCache::Published() {
  const uint64_t generation = generation_.load(std::memory_order_acquire);
  if (generation == 0) return nullptr;
  if (seen.generation != generation) {
    std::lock_guard lock(publishing_);
    seen = {generation_.load(), snapshot_};
  }
  return seen.snapshot;
}

std::shared_ptr<const SettingsCache::Snapshot> SettingsCache::Current(double now) {
  auto current = Published();
  const double loadedAt = loadedAt_.load();
  if (current && now - loadedAt < ttl_ && now >= loadedAt) return current;
  // One thread re-reads; the others go on with the snapshot they have, if there is one.
  std::unique_lock lock(refreshing_, std::defer_lock);
  if (current) {
    if (!lock.try_lock()) return current;
  } else {
    lock.lock();
    if ((current = Published())) return current;
  }
  auto fresh = std::make_shared<Snapshot>();
  try {
    fresh->settings = ApplySettings(fileSettings_, store_.Settings());
  } catch (const std::invalid_argument&) {
    // A bad stored value must not take the game down: keep the file's settings.
    fresh->settings = ApplySettings(fileSettings_, {});
  }
  fresh->presents = store_.Presents();
  loadedAt_.store(now);
  std::lock_guard publish(publishing_);
  snapshot_ = fresh;
  generation_.store(nextGeneration++, std::memory_order_release);
  return fresh;
}

}  // namespace tarvix::server
