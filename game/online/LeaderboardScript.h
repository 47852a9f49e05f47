// The leaderboard popup: the total, online (weekly) and VIP boards, fetched each time it shows,
// with the stats board of the player's standing and league progress.
#pragma once

#include <array>
#include <string>

#include "WebService_Scripts/Models/Result/LeaderboardResults.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tarvix {

// One row: rank, name, the board's icon and score, and the medal and VIP badges.
class LeaderboardObject : public engine::Component {
 public:
  engine::Image* plate = nullptr;
  engine::Text* rankText = nullptr;
  engine::Text* nameText = nullptr;
  engine::Image* icon = nullptr;
  engine::Text* scoreText = nullptr;
  engine::Node* medalBadge = nullptr;
  engine::Text* medalText = nullptr;
  engine::Node* vipBadge = nullptr;
  engine::Text* vipText = nullptr;

  void SetElements(const QorvanLeaderboardUser& leaderboardUser);
};

class LeaderboardScript : public engine::Component, public engine::SingleInstance<LeaderboardScript> {
 public:
  std::array<engine::Node*, 3> containers{};    // indexed by LeaderboardType
  std::array<engine::Node*, 3> scrollViews{};
  std::array<engine::Image*, 3> tabButtons{};
  engine::Text* loadingText = nullptr;
  engine::Text* title = nullptr;
  engine::Text* tabloValuesText = nullptr;  // the stats board
  engine::Text* nextLeagueText = nullptr;
  engine::Text* progressText = nullptr;
  engine::Image* progressBar = nullptr;

  void Awake() override { ClaimInstance(this); }
  void OnDestroy() override { ReleaseInstance(); }
  void OnEnable() override;  // fetches the boards

  void OnlineButtonClicked() { ShowBoard(LeaderboardType::Online); }
  void TotalButtonClicked() { ShowBoard(LeaderboardType::Total); }
  void VipButtonClicked() { ShowBoard(LeaderboardType::Vip); }
  void PopulateLeaderboard(const LeaderboardResult& leaderboard, LeaderboardType leaderboardType);
  void ShowBoards(const SendDataResult& answer);
  void Close();
  void SetTabloValues();

  int RowCount(LeaderboardType type) const;

 private:
  void ShowBoard(LeaderboardType type);
  void AddRow(engine::Node& container, const QorvanLeaderboardUser& user);
};

// The stats board's lines: total rank ("-" before any fetch), matches, wins, league, zerandi.
std::string TabloValues(const SendDataResult& last, int zerandiCount);

}  // namespace tarvix
