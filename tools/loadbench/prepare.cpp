// Fills a store for the load benchmark: players with known tokens, each with one open match,
// and writes the request bodies wrk replays (one SendOnlineData body per match, used once).
//   tarvix-loadbench-prepare DATABASE LEVELS OUT_DIR PLAYERS
#include <cstdio>
#include <fstream>
#include <string>

#include "WebService_Scripts/Models/EncryptionHelpers.h"
#include "WebService_Scripts/Models/Input/DataInputs.h"
#include "WebService_Scripts/Models/Input/OnlineInputs.h"
#include "server/src/game_server.h"
#include "server/src/level_catalog.h"
#include "server/src/secrets.h"

using namespace tarvix::server;

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s DATABASE LEVELS OUT_DIR PLAYERS\n", argv[0]);
    return 2;
  }
  InitialiseSecrets();
  const std::string outDir = argv[3];
  const int players = std::stoi(argv[4]);
  auto pool = OpenDatabase(argv[1], 1);
  Store store(*pool);
  const LevelCatalog levels = LevelCatalog::Load(argv[2]);
  const auto picked = levels.Pick(5, RandomBelow);
  std::vector<std::string> ids;
  for (const auto* level : picked) ids.push_back(level->LevelId);
  tarvix::OnlineData record;
  record.UserLogs.push_back({picked[0]->DummyAnswers[0], "0.00", true, picked[0]->LevelId});
  record.OpponentScore = 0;  // practice matches: the opponent the server replays stays silent
  const std::string recordText = engine::Json(record).dump();
  const auto now = static_cast<int64_t>(SystemNow());

  std::ofstream online(outDir + "/online-bodies.txt");
  std::string firstToken;
  for (int i = 0; i < players; ++i) {
    const std::string token = NewToken();
    const std::string name = "bench" + std::to_string(i) + "_" + NewReferralCode();
    const auto id = store.CreateAccount({name, "not-a-login", TokenDigest(token), NewReferralCode() + std::to_string(i), "bench", now});
    if (!id) continue;
    if (firstToken.empty()) firstToken = token;
    const std::string key = NewMatchKey();
    NewMatch match{key, *id, tarvix::MatchType::Normal, ids, std::nullopt, now - 120, now + 3600};
    match.clockStartsAt = now - 110;  // over by the time wrk sends its record
    match.gameTime = 90;
    match.practice = true;
    store.OpenMatch(match);
    tarvix::SendOnlineDataInput body;
    body.UserToken = token;
    body.Version = 1.0;
    body.Data = tarvix::EncryptionHelpers::EncryptWithTripleDes(recordText, key);
    online << engine::Json(body).dump() << "\n";
  }
  tarvix::GetInitialDataInput initial;
  initial.UserToken = firstToken;
  initial.Version = 1.0;
  initial.ClientCode = "bench";
  std::ofstream(outDir + "/initial-body.json") << engine::Json(initial).dump();
  std::printf("%d players prepared in %s\n", players, outDir.c_str());
  return 0;
}
