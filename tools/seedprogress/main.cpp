// Gives a data folder a player part-way along the Persian word-connect road (and, if asked, the
// first donut and bonza roads), for scripted runs that show what a new player only meets later
// (the wheel, the chest, the larger grids):
//   seedprogress --data-dir DIR --cookie-levels N [--donut1-levels N] [--bonza-levels N] [--coins C]
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "Helper_Scripts/Player.h"
#include "Level_Scripts/GeneralLevel.h"
#include "Level_Scripts/LevelCatalogs.h"
#include "engine/storage/preferences.h"
#include "engine/util/data_folder.h"

namespace {

bool ReadCount(std::string_view text, int& count) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  return error == std::errc() && end == text.data() + text.size() && count >= 0;
}

// The ids of the first `count` levels of a catalog; false when it has fewer.
template <class Level>
bool FirstLevels(const char* catalogName, int count, std::vector<std::string>& ids) {
  const auto catalog = tarvix::LoadCatalog<Level>(catalogName);
  if (count > static_cast<int>(catalog.size())) {
    std::fprintf(stderr, "seedprogress: %s has only %zu levels\n", catalogName, catalog.size());
    return false;
  }
  ids.clear();
  for (int i = 0; i < count; ++i) ids.push_back(catalog[static_cast<std::size_t>(i)].LevelId);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string dataDir;
  int levels = -1, donut1Levels = 0, bonzaLevels = 0, coins = -1;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view option = argv[i], value = argv[i + 1];
    const bool good = option == "--data-dir"        ? (dataDir = value, !dataDir.empty())
                      : option == "--cookie-levels" ? ReadCount(value, levels)
                      : option == "--donut1-levels" ? ReadCount(value, donut1Levels)
                      : option == "--bonza-levels"  ? ReadCount(value, bonzaLevels)
                      : option == "--coins"         ? ReadCount(value, coins)
                                                    : false;
    if (!good) {
      std::fprintf(stderr, "seedprogress: bad option %s %s\n", argv[i], argv[i + 1]);
      return 2;
    }
  }
  if (dataDir.empty() || levels < 0 || argc % 2 == 0) {
    std::fprintf(stderr,
                 "usage: seedprogress --data-dir DIR --cookie-levels N [--donut1-levels N] [--bonza-levels N] "
                 "[--coins C]\n");
    return 2;
  }
  engine::SetDataFolder(dataDir);
  tarvix::Player player = tarvix::Player::Load();
  if (!FirstLevels<tarvix::CookieLevel>("Levels/cookie-levels-fa", levels, player.CookieModeFaCompletedLevels) ||
      !FirstLevels<GeneralLevel>("Levels/donut1-levels-fa", donut1Levels, player.DonutMode1FaCompletedLevels) ||
      !FirstLevels<GeneralLevel>("Levels/bonza-levels-fa", bonzaLevels, player.BonzaModeFaCompletedLevels))
    return 1;
  if (coins >= 0) player.CoinCount = coins;
  player.Save();
  engine::Preferences::Close();
  std::printf("%s: %d word-connect, %d donut and %d bonza levels done, %d coins\n", dataDir.c_str(), levels,
              donut1Levels, bonzaLevels, player.CoinCount);
  return 0;
}
