// tarvix in the browser. The data folder lives in the browser's lasting storage, read back before
// the game starts; the game server is the one that served the page; "?seed=N" fixes the seed.
#include <cstdlib>
#include <string>

#include "app/desktop_app.h"
#include "engine/sdl/web_page.h"
#include "engine/util/file_io.h"

namespace {

constexpr const char* kDataFolder = "/data";

void StartGame() {
  tarvix::app::AppOptions options;
  options.dataDir = kDataFolder;
  if (const std::string seed = engine::sdl::web::QueryValue("seed"); !seed.empty()) {
    options.seed = std::strtoull(seed.c_str(), nullptr, 10);
  }
  engine::SetFilesChangedListener(engine::sdl::web::PersistFolder);
  tarvix::app::RunDesktop(options);
}

}  // namespace

int main() {
  // A setting given in the environment still wins, as on the desktop.
  const std::string server = engine::sdl::web::PageOrigin() + "/Tarvix";
  setenv("TARVIX_SERVER_ADDRESS", server.c_str(), /*overwrite=*/0);
  engine::sdl::web::MountPersistentFolder(kDataFolder, StartGame);
  return 0;
}
