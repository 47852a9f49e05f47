/*
 * Builds the node trees of two online screens: the search for an opponent, and the one screen used
 * both before and after a match. Each builder adds a screen node, attaches its menu component and
 * stores pointers to the new nodes and widgets in the menu's fields. Names, portraits and numbers
 * are created empty, so the menus have them to fill in later. Both screens take their player cards
 * from BuildPlayerBox and are returned inactive, so a caller has to activate the one it wants.
 */
#include "ui/Widgets.h"
#include "effects/ScalePops.h"
#include "engine/scene/node.h"
#include "online/BeforeAfterMatchMenu.h"
#include "online/OnlineScreen.h"
#include "online/OpponentFinderMenu.h"

namespace tarvix {

namespace {

namespace palette = ui::palette;

// Carries pointers from BuildPlayerBox to the menu fields. It owns nothing, so letting it go out
// of scope leaves the nodes in place.
struct PlayerBox {
  engine::Node* box = nullptr;
  engine::Image* portrait = nullptr;
  engine::Text* name = nullptr;
  engine::Text* league = nullptr;
};

// One player's card: the portrait over a plate, the name and the league badge.
PlayerBox BuildPlayerBox(engine::Node& parent, std::string name, engine::Vec2 at) {
  PlayerBox built;
  built.box = &ui::Card(parent, std::move(name), {440, 640}, at);
  built.portrait = &ui::Picture(*built.box, "Portrait", "", {360, 420}, {0, 70});
  built.name = &ui::Label(*built.box, "Name", "", {420, 80}, {0, -190}, 44, palette::kTitle, true);
  // The league number is a child of the badge, not of the card, so it moves and hides together
  // with the badge.
  engine::Node& badge = ui::Picture(*built.box, "League", "league_badge", {110, 110}, {150, 250}).node();
  built.league = &ui::Label(badge, "Number", "", {110, 70}, {0, 0}, 44, engine::Color::White(), true);
  return built;
}

}  // namespace

// The cards are stacked here: centred at 420 and -420 and 640 high, they leave a gap of 200 around
// the middle, from -100 to 100.
engine::Node& BuildOpponentFinderScreen(engine::Node& area) {
  engine::Node& screen = area.AddChild("OpponentFinder");
  auto& finder = screen.AddComponent<OpponentFinderMenu>();
  finder.rightLine = &ui::Picture(screen, "LineRight", "", {1080, 14}, {900, 300}, palette::kGold).node();
  finder.leftLine = &ui::Picture(screen, "LineLeft", "", {1080, 14}, {-900, -300}, palette::kGold).node();
  const PlayerBox player = BuildPlayerBox(screen, "Player", {0, 420});
  finder.playerBox = player.box;
  finder.playerPicture = player.portrait;
  finder.playerName = player.name;
  finder.playerRank = player.league;
  const PlayerBox opponent = BuildPlayerBox(screen, "Opponent", {0, -420});
  finder.opponentBox = opponent.box;
  finder.opponentPicture = opponent.portrait;
  finder.opponentName = opponent.name;
  finder.opponentRank = opponent.league;
  finder.loadingPart = &WaitingOverlay(screen, "Searching", "در جستجوی حریف...", false);
  // Moves the waiting overlay from its default place onto the opponent's card, which is centred on
  // the same point.
  finder.loadingPart->localPosition = {0, -420, 0};
  // At 300 high the emblem is taller than the gap of 200, so it reaches 50 into each card.
  finder.versusEmblem = &ui::Picture(screen, "Versus", "outcome_versus", {300, 300}, {0, 0}).node();
  screen.SetActive(false);
  return screen;
}

// The cards stand side by side here: at x 250 and -250 and 440 wide, they leave 60 between them.
// The score boxes further down use the same x values, which keeps each score under its own player.
engine::Node& BuildBeforeAfterScreen(engine::Node& area) {
  engine::Node& screen = area.AddChild("BeforeAfterMatch");
  auto& menu = screen.AddComponent<BeforeAfterMatchMenu>();
  const PlayerBox player = BuildPlayerBox(screen, "Player", {250, 430});
  const PlayerBox opponent = BuildPlayerBox(screen, "Opponent", {-250, 430});
  menu.playerPortrait = player.portrait;
  menu.playerName = player.name;
  menu.playerLeague = player.league;
  menu.opponentPortrait = opponent.portrait;
  menu.opponentName = opponent.name;
  menu.opponentLeague = opponent.league;
  menu.versusImage = &ui::Picture(screen, "Versus", "outcome_versus", {300, 300}, {0, 60});

  // Spans y -500 to -200, which overlaps both the score boxes and the prize card of the result
  // group. The countdown and the results therefore need to be shown at different times.
  menu.countdownText = &ui::Label(screen, "Countdown", "", {400, 300}, {0, -350}, 220, palette::kGold, true);

  // Scores and prize hang under one node, so a single SetActive on resultGroup switches them all.
  engine::Node& result = screen.AddChild("Result");
  menu.resultGroup = &result;
  menu.playerScoreBox = &ui::Picture(result, "PlayerScore", "score_yellow", {324, 184}, {250, -170});
  menu.playerScoreText = &ui::Label(menu.playerScoreBox->node(), "Score", "", {300, 160}, {0, 0}, 96, engine::Color::White(), true);
  menu.opponentScoreBox = &ui::Picture(result, "OpponentScore", "score_yellow", {324, 184}, {-250, -170});
  menu.opponentScoreText = &ui::Label(menu.opponentScoreBox->node(), "Score", "", {300, 160}, {0, 0}, 96, engine::Color::White(), true);
  engine::Node& prize = ui::Card(result, "Prize", {700, 170}, {0, -400});
  ui::Picture(prize, "Coin", "coin", {90, 90}, {260, 0}, palette::kGold);
  menu.coinPrizeText = &ui::Label(prize, "Coins", "", {180, 100}, {130, 0}, 60, palette::kTitle, true);
  ui::Picture(prize, "Zerandi", "zerandi", {90, 90}, {-80, 0}, palette::kGold);
  menu.zerandiPrizeText = &ui::Label(prize, "Zerandi", "", {200, 100}, {-220, 0}, 60, palette::kTitle, true);
  prize.AddComponent<ExpandAnimation>();  // the won prize bounces in each time it is offered
  menu.prizeBox = &prize;

  engine::Node& buttons = screen.AddChild("Buttons");
  menu.buttons = &buttons;
  // Claim spans x -310 to 310 in the row that Rematch and Home also occupy, so it must not be
  // visible together with them. The click handlers hold the menu by reference, which works because
  // the menu component sits on the screen node above these buttons.
  menu.claimButton = &ui::PushButton(buttons, "Claim", "button_orange", {620, 190}, {0, -640}, engine::Color::White(),
                                     "دریافت جایزه", [&menu] { menu.GetPrize(); }).node();
  menu.findMatchButton = &ui::PushButton(buttons, "Rematch", "button_green", {460, 190}, {240, -640}, engine::Color::White(),
                                         "دوباره", [&menu] { menu.Rematch(); }).node();
  // The coin and the price are children of the rematch button, so hiding the button hides its
  // price too.
  ui::Picture(*menu.findMatchButton, "Coin", "coin_small", {54, 54}, {-150, -62}, palette::kGold);
  menu.rematchPriceText = &ui::Label(*menu.findMatchButton, "Price", "", {140, 60}, {-70, -62}, 38, engine::Color::White(), true);
  menu.returnHomeButton = &ui::PushButton(buttons, "Home", "button_red", {400, 190}, {-280, -640}, engine::Color::White(),
                                          "خانه", [&menu] { menu.ReturnHome(); }).node();
  BuildStickerBar(screen);
  screen.SetActive(false);
  return screen;
}

}  // namespace tarvix
