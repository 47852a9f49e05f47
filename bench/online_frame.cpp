// One frame of the online match while the player traces a word (the finger going back and forth
// between two letters) and the opponent plays at full strength, its probes answered by a real
// server on loopback: the update of the runtime with the match, the clock and the opponent.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <thread>

#include "Helper_Scripts/GameManager.h"
#include "Helper_Scripts/Prefs.h"
#include "WebService_Scripts/WebServices/GetOpponentWebService.h"
#include "WebService_Scripts/WebServices/InitialDataWebServices.h"
#include "cookie/LetterContainer.h"
#include "engine/runtime/runtime.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/preferences.h"
#include "engine/ui/camera.h"
#include "engine/util/data_folder.h"
#include "engine/util/temporary_folder.h"
#include "online/OnlineGameplayScripts.h"
#include "online/OnlineMenuManager.h"
#include "online/OnlineScreen.h"
#include "server/src/game_server.h"

namespace {

engine::Vec2 ScreenPointOf(int letter) {
  const engine::Node& node = tarvix::LetterContainer::instance->allCookies.at(letter)->node();
  return engine::CanvasToScreen(node.worldPosition().xy());
}

// A match under way against the strongest opponent, a trace started on the first letter.
struct MatchUnderWay {
  MatchUnderWay() {
    engine::SetDataFolder(data.Path());
    engine::Preferences::Close();
    tarvix::server::ServerOptions options;
    options.listen = "127.0.0.1:0";
    options.dataDir = (data.Path() / "server").string();
    options.plainHttp = true;
    options.levels = TARVIX_CONTENT_DIR "/Levels/online-levels-fa.json";
    options.threads = 2;
    options.logRequests = false;
    server = std::make_unique<tarvix::server::GameServer>(options);
    const int port = server->Bind();
    serving = std::thread([this] { server->Serve(); });

    runtime.scenes().root().AddChild("GameManager").AddComponent<tarvix::GameManager>();
    tarvix::Prefs::Set(tarvix::keys::OnlinePlayCount, 5);
    tarvix::OnlineConfig config;
    config.GameTime = 100000;  // the match outlasts the benchmark
    config.CheckUrl = "http://127.0.0.1:" + std::to_string(port) + "/health";
    tarvix::InitialDataWebServices::result.OnlineConfig = config;
    tarvix::GetOpponentResult& opponent = tarvix::GetOpponentWebService::result;
    std::ifstream levels(TARVIX_CONTENT_DIR "/Levels/online-levels-fa.json");
    opponent.Levels = engine::Json::parse(levels).get<std::vector<tarvix::CookieLevel>>();
    opponent.Levels.resize(5);
    opponent.Fid = 14;
    opponent.Lid = 1;
    opponent.Seed = 7;
    opponent.Key = "benchmark";

    runtime.scenes().Register(tarvix::kOnlineGameplayScene, tarvix::BuildOnlineGameplay);
    runtime.scenes().LoadScene(tarvix::kOnlineGameplayScene);
    runtime.AdvanceFrames(2);
    tarvix::OnlineMenuManager::instance->GoToGameplayMenu();
    runtime.Advance(0.5);
    runtime.input().PointerDown(ScreenPointOf(0));
    runtime.AdvanceFrames(1);
  }
  ~MatchUnderWay() {
    runtime.workers().WaitIdle();
    server->Stop();
    serving.join();
    engine::Preferences::Close();
    engine::SetDataFolder({});
  }
  void Frame() {
    runtime.input().PointerMove(ScreenPointOf(1 + step++ % 2));
    runtime.AdvanceFrames(1);
  }

  engine::TemporaryFolder data;
  std::unique_ptr<tarvix::server::GameServer> server;
  std::thread serving;
  engine::Runtime runtime;
  int step = 0;
};

void BM_OnlineFrameUpdate(benchmark::State& state) {
  MatchUnderWay match;
  for (auto _ : state) match.Frame();
  state.counters["opponent_score"] = tarvix::OnlineGameplayScripts::instance->opponentScore;
}
BENCHMARK(BM_OnlineFrameUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
