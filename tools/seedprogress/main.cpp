// Gives a data folder a player part-way along the Persian word-connect road, for scripted runs
// that show what a new player only meets later (the wheel, the chest):
//   seedprogress --data-dir DIR --cookie-levels N [--coins C]
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "Helper_Scripts/Player.h"
#include "Level_Scripts/LevelCatalogs.h"
#include "engine/storage/preferences.h"
#include "engine/util/data_folder.h"

namespace {

bool ReadCount(std::string_view text, int& count) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  return error == std::errc() && end == text.data() + text.size() && count >= 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string dataDir;
  int levels = -1, coins = -1;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view option = argv[i], value = argv[i + 1];
    const bool good = option == "--data-dir"        ? (dataDir = value, !dataDir.empty())
                      : option == "--cookie-levels" ? ReadCount(value, levels)
                      : option == "--coins"         ? ReadCount(value, coins)
                                                    : false;
    if (!good) {
      std::fprintf(stderr, "seedprogress: bad option %s %s\n", argv[i], argv[i + 1]);
      return 2;
    }
  }
  if (dataDir.empty() || levels < 0 || argc % 2 == 0) {
    std::fprintf(stderr, "usage: seedprogress --data-dir DIR --cookie-levels N [--coins C]\n");
    return 2;
  }
  const auto catalog = tarvix::LoadCatalog<tarvix::CookieLevel>("Levels/cookie-levels-fa");
  if (levels > static_cast<int>(catalog.size())) {
    std::fprintf(stderr, "seedprogress: the catalog has only %zu levels\n", catalog.size());
    return 1;
  }
  engine::SetDataFolder(dataDir);
  tarvix::Player player = tarvix::Player::Load();
  player.CookieModeFaCompletedLevels.clear();
  for (int i = 0; i < levels; ++i) player.CookieModeFaCompletedLevels.push_back(catalog[i].LevelId);
  if (coins >= 0) player.CoinCount = coins;
  player.Save();
  engine::Preferences::Close();
  std::printf("%s: %d word-connect levels done, %d coins\n", dataDir.c_str(), levels, player.CoinCount);
  return 0;
}
