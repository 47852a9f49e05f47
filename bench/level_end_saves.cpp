// What a word-connect level end asks of the stores on the main thread, for a player with 720
// finished levels: the level's key-answer status, then the player record (coins, completed
// levels). The writes themselves run on the stores' own threads; "Durable" also waits for them,
// which is what each level end used to cost the main thread.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <string>

#include "Helper_Scripts/Player.h"
#include "Helper_Scripts/Prefs.h"
#include "engine/json/record.h"
#include "engine/storage/preferences.h"
#include "engine/util/data_folder.h"
#include "engine/util/settings.h"
#include "engine/util/temporary_folder.h"

namespace {

constexpr int kFinishedLevels = 720;

struct PlayedDevice {
  PlayedDevice() {
    setenv("TARVIX_SECURE_STORE_KEY", "key material of the benchmark", 1);
    engine::Settings::Reload();
    engine::SetDataFolder(data.Path());
    engine::Preferences::Close();
    for (int level = 0; level < kFinishedLevels; ++level) {
      player.CookieModeFaCompletedLevels.push_back("f04-" + std::to_string(level));
      status[level] = level % 3 == 0;
    }
    player.CompletedLevelsCount = kFinishedLevels;
  }
  ~PlayedDevice() {
    engine::Preferences::Close();
    engine::SetDataFolder({});
  }

  // The store calls of one level end (GameManager::SaveCookieLevelStatus, then Player::Save).
  void FinishLevel(int round) {
    status[kFinishedLevels + round % 2] = true;
    tarvix::Prefs::Set(tarvix::keys::CookieLevelStatus(tarvix::Lang::Fa), engine::Json(status).dump());
    player.CoinCount += 25;
    player.CookieModeFaCompletedLevels.back() = "f04-" + std::to_string(kFinishedLevels + round);
    player.Save();
  }

  engine::TemporaryFolder data;
  tarvix::Player player;
  std::map<int, bool> status;
};

void BM_LevelEndSaves(benchmark::State& state) {
  PlayedDevice device;
  int round = 0;
  for (auto _ : state) device.FinishLevel(round++);
  engine::Preferences::Flush();
}
BENCHMARK(BM_LevelEndSaves)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_LevelEndSavesDurable(benchmark::State& state) {
  PlayedDevice device;
  int round = 0;
  for (auto _ : state) {
    device.FinishLevel(round++);
    engine::Preferences::Flush();
  }
}
BENCHMARK(BM_LevelEndSavesDurable)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
