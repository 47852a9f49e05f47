/*
 * Fills three leaderboards and a stats panel from the web service's answer. OnEnable clears old
 * rows, starts a fetch and shows what is already known; ShowBoards then takes an answer and passes
 * its lists to PopulateLeaderboard, which builds rows through AddRow. ShowBoard only switches
 * which board is visible, without refilling it. The stats come from LeaderboardWebServices::result
 * and the player's zerandi count rather than from the rows.
 */
#include "online/LeaderboardScript.h"

#include "Helper_Scripts/GameManager.h"
#include "ui/Widgets.h"
#include "WebService_Scripts/WebServices/InitialDataWebServices.h"
#include "WebService_Scripts/WebServices/LeaderboardWebServices.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "online/MatchRules.h"

namespace tarvix {

namespace {

// The step from one row to the next. Plates are 10 units shorter, which leaves the gap between
// them.
constexpr float kRowHeight = 120;
const engine::Color kOwnRowTint = engine::Color::Bytes(0xFF, 0x51, 0xD9);

void SetLabel(engine::Text* label, std::string_view text) {
  if (label) ui::SetText(*label, text);
}

// The enum value is used directly as an array index, so the types must keep values from 0 to 2.
size_t Slot(LeaderboardType type) { return static_cast<size_t>(type); }

}  // namespace

void LeaderboardObject::SetElements(const QorvanLeaderboardUser& user) {
  SetLabel(rankText, std::to_string(user.Rank));
  SetLabel(nameText, ShownUserName(user.DisplayName));
  // The tint is set but never removed, which works because rows are built anew and not reused for
  // another user.
  if (user.IsUser && plate) plate->color = kOwnRowTint;
  if (icon) icon->picture = user.LeaderboardType == static_cast<int>(LeaderboardType::Vip) ? "word_icon" : "zerandi_small";
  SetLabel(scoreText, std::to_string(user.Score));
  // Medals are weighted by rank: 1 gold, 2 silver and 1 bronze give 3 + 4 + 1 = 8. The badge is
  // hidden at 0.
  const int medals = 3 * user.GoldRankCount + 2 * user.SilverRankCount + user.BronzeRankCount;
  if (medalBadge) medalBadge->SetActive(medals > 0);
  SetLabel(medalText, std::to_string(medals));
  if (vipBadge) vipBadge->SetActive(user.VipWinCount > 0);
  SetLabel(vipText, std::to_string(user.VipWinCount));
}

// An empty Message stands for no answer yet. The five lines must keep the order of the StatsLabels
// captions in the popup's view, because they are matched by position only.
std::string TabloValues(const SendDataResult& last, int zerandiCount) {
  const std::string rank = last.Message.empty() ? "-" : std::to_string(last.Leaderboard.UserRank);
  return rank + "\n" + std::to_string(last.OnlineMatchCount) + "\n" + std::to_string(last.OnlineWinCount) + "\n" +
         (last.League ? std::to_string(*last.League) : "") + "\n" + std::to_string(zerandiCount) + "\n";
}

void LeaderboardScript::OnEnable() {
  if (loadingText) loadingText->node().SetActive(true);
  // Old rows go before the fetch starts, so rows from the new answer cannot be caught by this
  // clearing.
  for (engine::Node* container : containers)
    if (container)
      for (const auto& row : container->children()) engine::Destroy(*row);
  LeaderboardWebServices::GetLeaderboard();
  ShowBoard(LeaderboardType::Online);
  const auto& config = InitialDataWebServices::result.OnlineConfig;
  // A missing configuration and an empty title both lead to the built-in weekly online title.
  const bool titled = config && !config->LeaderboardTitle.empty();
  SetLabel(title, titled ? config->LeaderboardTitle : "آنلاین (هفتگی)");
  SetTabloValues();
}

// Rows are appended, so the boards must have been cleared first, as OnEnable does. SetTabloValues
// reads the service's stored result and not this argument, so that result must already be up to
// date.
void LeaderboardScript::ShowBoards(const SendDataResult& answer) {
  PopulateLeaderboard(answer.Leaderboard, LeaderboardType::Total);
  PopulateLeaderboard(answer.OnlineLeaderboard, LeaderboardType::Online);
  PopulateLeaderboard(answer.VipLeaderboard, LeaderboardType::Vip);
  OnlineButtonClicked();
  SetTabloValues();
}

void LeaderboardScript::PopulateLeaderboard(const LeaderboardResult& leaderboard, LeaderboardType leaderboardType) {
  if (loadingText) loadingText->node().SetActive(false);
  // A type other than Vip or Online lands on the Total board.
  const LeaderboardType board = leaderboardType == LeaderboardType::Vip || leaderboardType == LeaderboardType::Online ? leaderboardType : LeaderboardType::Total;
  engine::Node* container = containers[Slot(board)];
  if (container == nullptr) return;
  // Top users come first, then those around the player. Someone in both lists gets two rows. Each
  // user is copied so that the board type can be set for the icon choice in SetElements.
  for (const auto* list : {&leaderboard.TopUsersLeaderboard, &leaderboard.RelativeLeaderboard})
    for (QorvanLeaderboardUser user : *list) {
      user.LeaderboardType = static_cast<int>(board);
      AddRow(*container, user);
    }
}

void LeaderboardScript::AddRow(engine::Node& container, const QorvanLeaderboardUser& user) {
  // Rows marked for destruction by this frame's refill are still children: count the live ones.
  float y = 0;
  // The new row goes below the live ones: with three of them y is -360.
  for (const auto& row : container.children())
    if (!row->isDestroyed()) y -= kRowHeight;
  engine::Image& plate = ui::Picture(container, "Row", "row_plate", {900, kRowHeight - 10}, {0, y});
  auto& row = plate.node().AddComponent<LeaderboardObject>();
  row.plate = &plate;
  row.rankText = &ui::Label(plate.node(), "Rank", "", {110, 90}, {380, 0}, 44, ui::palette::kTitle, true);
  row.nameText = &ui::Label(plate.node(), "Name", "", {380, 90}, {90, 0}, 40, ui::palette::kInk);
  row.icon = &ui::Picture(plate.node(), "Icon", "zerandi_small", {64, 64}, {-170, 0});
  row.scoreText = &ui::Label(plate.node(), "Score", "", {160, 90}, {-270, 0}, 40, ui::palette::kInk, true);
  row.medalBadge = &ui::Picture(plate.node(), "Medals", "medal_gold", {72, 72}, {-360, 0}).node();
  row.medalText = &ui::Label(*row.medalBadge, "Count", "", {72, 40}, {0, -30}, 28, engine::Color::White(), true);
  row.vipBadge = &ui::Picture(plate.node(), "Vip", "vip_badge", {72, 72}, {-420, 0}).node();
  row.vipText = &ui::Label(*row.vipBadge, "Count", "", {72, 40}, {0, -30}, 28, engine::Color::White(), true);
  // Must come last, since SetElements skips widgets that are not yet assigned and their values
  // would stay blank.
  row.SetElements(user);
}

int LeaderboardScript::RowCount(LeaderboardType type) const {
  engine::Node* container = containers[Slot(type)];
  if (container == nullptr) return 0;
  int rows = 0;
  for (const auto& row : container->children())
    if (!row->isDestroyed()) ++rows;
  return rows;
}

// The loop covers all three boards, so choosing one also hides the others and resets their tabs.
void LeaderboardScript::ShowBoard(LeaderboardType type) {
  for (size_t i = 0; i < 3; ++i) {
    if (scrollViews[i]) scrollViews[i]->SetActive(i == Slot(type));
    if (tabButtons[i] == nullptr) continue;
    const bool chosen = i == Slot(type);
    tabButtons[i]->picture = chosen ? "tab_on" : "tab_off";
    // The chosen tab is light: its caption turns dark to stay readable.
    if (auto* caption = tabButtons[i]->node().GetComponentInChildren<engine::Text>())
      caption->color = chosen ? ui::palette::kTitle : engine::Color::White();
  }
}

// Hiding the node is enough: activating it again runs OnEnable, which fetches fresh boards.
void LeaderboardScript::Close() { node().SetActive(false); }

void LeaderboardScript::SetTabloValues() {
  const int zerandi = GameManager::instance->player.ZerandiCount;
  SetLabel(tabloValuesText, TabloValues(LeaderboardWebServices::result, zerandi));
  const LeagueProgress league = LeagueProgressOf(zerandi);
  SetLabel(nextLeagueText, std::to_string(league.needed) + " تارویکس تا لیگ بعد ");
  SetLabel(progressText, std::to_string(league.progress) + "/" + std::to_string(kLeagueSpan));
  // The cast comes before the division to keep the fraction. Progress stays below the span, so the
  // bar never fills completely.
  if (progressBar) progressBar->fillAmount = static_cast<float>(league.progress) / kLeagueSpan;
}

}  // namespace tarvix
