/*
 * Builds the leaderboard popup in code and connects its widgets to a LeaderboardScript, which
 * later fills them. BuildLeaderboard creates the card, stats panel, tabs and empty row containers,
 * then hides the popup. BuildLeaderboardPopup also installs the callback that shows it. Activating
 * the popup starts the script's fetch, so no data is loaded here.
 */
#include "online/LeaderboardView.h"

#include "ui/Widgets.h"
#include "WebService_Scripts/WebServices/RegisterWebServices.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "online/LeaderboardScript.h"
#include "effects/ScalePops.h"

namespace tarvix {

namespace {

namespace palette = ui::palette;

LeaderboardScript& BuildLeaderboard(engine::Node& canvas) {
  engine::Node& popup = canvas.AddChild("Leaderboard");
  popup.drawOrder = 70;
  engine::Node& card = PoppingCard(popup, {1000, 1700});
  auto& board = popup.AddComponent<LeaderboardScript>();
  board.title = &ui::Label(card, "Title", "", {800, 110}, {0, 770}, 60, palette::kTitle, true);
  // The callback keeps a reference to the board, which sits on the same popup as the button.
  ui::PushButton(card, "Close", "button_round_red", {110, 110}, {440, 780}, palette::kRed, "", [&board] { board.Close(); });
  // Looks up the button by the name given just above; the result is used without a null test, so
  // both names must change together.
  ui::Picture(*card.Find("Close"), "Icon", "icon_close", {64, 64}, {0, 0});

  ui::Card(card, "Stats", {900, 320}, {0, 540});
  // Labels and values start at the same top line, just inside the card, so each value stands
  // beside its label and the first row clears the frame.
  ui::Label(card, "StatsLabels", "رتبه\nمسابقه‌ها\nبرد\nلیگ\nتارویکس", {300, 280}, {260, 545}, 34, palette::kInk)
      .verticalAlign = engine::VerticalAlign::Top;
  // Uses the same height and text size as the captions, so that the lines TabloValues joins stay
  // level with them.
  board.tabloValuesText = &ui::Label(card, "StatsValues", "", {300, 280}, {-20, 545}, 34, palette::kTitle, true);
  board.tabloValuesText->verticalAlign = engine::VerticalAlign::Top;
  board.nextLeagueText = &ui::Label(card, "NextLeague", "", {380, 80}, {-250, 620}, 32, palette::kInk);
  board.progressText = &ui::Label(card, "Progress", "", {380, 80}, {-250, 520}, 36, palette::kTitle, true);
  ui::Picture(card, "ProgressBack", "progress_bg", {360, 36}, {-250, 460}, palette::kDim);
  // Has the same place and size as the background and is added after it. SetTabloValues sets how
  // much of it is filled.
  board.progressBar = &ui::Picture(card, "ProgressFill", "progress_fill", {360, 36}, {-250, 460}, palette::kGold);

  // Captions and positions follow the LeaderboardType values: total, online, VIP. They run from
  // right to left, starting at x 300.
  const char* tabs[3] = {"کل", "آنلاین", "ویژه"};
  const float tabX[3] = {300, 0, -300};
  for (size_t i = 0; i < 3; ++i) {
    auto type = static_cast<LeaderboardType>(i);
    // The type is captured by value because the loop variable is gone by the time the tab is
    // pressed.
    auto& tab = ui::PushButton(card, std::string("Tab") + std::to_string(i), "tab_off", {280, 110}, {tabX[i], 330},
                               engine::Color::White(), tabs[i], [&board, type] {
                                 if (type == LeaderboardType::Total) board.TotalButtonClicked();
                                 else if (type == LeaderboardType::Online) board.OnlineButtonClicked();
                                 else board.VipButtonClicked();
                               });
    board.tabButtons[i] = tab.node().GetComponent<engine::Image>();
    engine::Node& view = card.AddChild(std::string("Board") + std::to_string(i));
    view.localPosition = {0, 200, 0};
    board.scrollViews[i] = &view;
    // Rows get a node of their own, because OnEnable destroys every child of the container.
    board.containers[i] = &view.AddChild("Rows");
  }
  board.loadingText = &ui::Label(card, "Loading", "در حال دریافت...", {700, 100}, {0, 0}, 48, palette::kInk);
  popup.SetActive(false);
  return board;
}

}  // namespace

LeaderboardScript& BuildLeaderboardPopup(engine::Node& canvas) {
  LeaderboardScript& board = BuildLeaderboard(canvas);
  // The main menu's leaderboard tab opens it for a signed-up player.
  RegisterWebServices::openLeaderboard = [] {
    if (engine::Node* popup = engine::Runtime::Current().scenes().root().Find("Canvas/Leaderboard")) popup->SetActive(true);
  };
  return board;
}

}  // namespace tarvix
