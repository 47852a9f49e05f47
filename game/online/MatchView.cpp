/*
 * Builds the match screen and wires its widgets to the components that run the match.
 * BuildMatchScreen adds the components to the screen node first, then each Build function creates
 * one group of widgets and stores pointers to them in the component that updates them. Button
 * callbacks go to OnlineHelpScript. Widgets that depend on the state of play, such as the word
 * plate, the score pop and the answer count, start hidden, and the whole screen is returned
 * inactive.
 */
#include "ui/Widgets.h"
#include "WebService_Scripts/WebServices/ConnectionSlow.h"
#include "cookie/LetterWheelView.h"
#include "effects/ScalePops.h"
#include "engine/audio/audio.h"
#include "engine/scene/node.h"
#include "online/OnlineGameplayScripts.h"
#include "online/OnlineHelpScript.h"
#include "online/OnlineScreen.h"
#include "online/OpponentScript.h"
#include "online/TimerScript.h"

namespace tarvix {

namespace {

namespace palette = ui::palette;

// The two side cards and the clock share this height. The cards are 380 wide and centred at 330
// and -330, so their inner edges are at 140 and -140, which leaves 30 on each side of the 220 wide
// clock.
constexpr float kTop = 760;
constexpr engine::Vec2 kWheel{0, -560};
constexpr float kWheelWidth = 700;

// A player's corner: portrait, name and the big score, the player's on the right.
void BuildSide(engine::Node& screen, std::string name, float x, engine::Image*& portrait, engine::Text*& label,
               engine::Text*& score) {
  engine::Node& side = ui::Card(screen, std::move(name), {380, 300}, {x, kTop});
  // The sign of x mirrors the card: at 330 the portrait is at 90 and the score at -90, at -330 the
  // other way round, so both scores face the clock.
  portrait = &ui::Picture(side, "Portrait", "", {170, 200}, {x > 0 ? 90.f : -90.f, 20});
  label = &ui::Label(side, "Name", "", {340, 60}, {0, -115}, 34, palette::kTitle, true);
  score = &ui::Label(side, "Score", "0", {180, 140}, {x > 0 ? -90.f : 90.f, 20}, 96, palette::kTitle, true);
}

void BuildClock(engine::Node& screen, TimerScript& clock) {
  engine::Node& dial = ui::Picture(screen, "Clock", "", {220, 220}, {0, kTop}, palette::kDim).node();
  clock.timerFill = &ui::Picture(dial, "Fill", "progress_fill", {200, 26}, {0, -80}, palette::kGold);
  clock.timerText = &ui::Label(dial, "Seconds", "", {200, 150}, {0, 10}, 110, engine::Color::White(), true);
  clock.timerText->rightToLeft = false;
}

void BuildScoreBar(engine::Node& screen, OnlineGameplayScripts& match) {
  match.plate = &ui::Picture(screen, "Plate", "", {1000, 70}, {0, 560}, engine::Color::White());
  // The red back lies under a green fill of the same size, so whatever the player's share leaves
  // uncovered reads as the opponent's. Half full matches equal scores.
  ui::Picture(match.plate->node(), "Back", "progress_bg", {960, 44}, {0, 0}, palette::kRed);
  match.scoreBar = &ui::Picture(match.plate->node(), "Fill", "progress_fill_green", {960, 44}, {0, 0}, palette::kGreen);
  match.scoreBar->fillAmount = 0.5f;
}

void BuildWord(engine::Node& screen, OnlineGameplayScripts& match) {
  engine::Node& plate = ui::Picture(screen, "WordPlate", "word_plate", {760, 130}, {0, -60}, palette::kDim).node();
  match.currentWordText = &ui::Label(plate, "Word", "", {740, 120}, {0, 0}, 80, palette::kTitle, true);
  // A long word stays on one line, as the plate has room for only one.
  match.currentWordText->wrap = false;
  match.wordPlate = &plate;
  plate.SetActive(false);
  match.scorePop = &ui::Label(screen, "ScorePop", "", {300, 160}, {0, 120}, 120, palette::kGold, true);
  // The animation runs when the node is activated, so the match replays it by switching the node
  // off and on.
  match.scorePop->node().AddComponent<PopupAnimation>();
  match.scorePop->node().SetActive(false);
}

void BuildHelps(engine::Node& screen, OnlineHelpScript& help) {
  help.hintButton = &ui::PushButton(screen, "Hint", "button_round_green", {170, 180}, {420, -240}, palette::kGreen, "",
                                    [&help] { help.ShowHint(); });
  ui::Picture(help.hintButton->node(), "Icon", "icon_hint_letter", {66, 100}, {0, 18});
  // The price is written once, from the cost at build time; changing hintCost later would alter
  // the charge but not this label.
  ui::Label(help.hintButton->node(), "Price", std::to_string(help.hintCost), {90, 56}, {22, -52}, 36, engine::Color::White(), true);
  help.answerCountButton = &ui::PushButton(screen, "AnswerCount", "button_round_blue", {170, 180}, {-420, -240}, palette::kBlue, "",
                                           [&help] { help.ShowAnswerCount(); });
  // The lock picture and the count label share one spot on the button. Buying the help hides the
  // first and shows the second, and ResetHelps swaps them back for the next match.
  help.lockImage = &ui::Picture(help.answerCountButton->node(), "Lock", "icon_answers", {90, 90}, {0, 18}).node();
  ui::Label(help.answerCountButton->node(), "Price", std::to_string(help.answerCountCost), {90, 56}, {22, -52}, 36,
            engine::Color::White(), true);
  help.answerCountText = &ui::Label(help.answerCountButton->node(), "Count", "", {150, 80}, {0, 18}, 48, engine::Color::White(), true);
  help.answerCountText->rightToLeft = false;
  help.answerCountText->node().SetActive(false);
}

void BuildCoins(engine::Node& screen, OnlineGameplayScripts& match) {
  engine::Node& box = ui::Picture(screen, "Coins", "counter_plate", {260, 90}, {0, 420}, palette::kDim).node();
  ui::Picture(box, "Coin", "coin_small", {60, 60}, {-85, 0}, palette::kGold);
  // The coin display hook that OnlineGameplayScripts registers in Awake writes this label.
  match.coinText = &ui::Label(box, "Count", "", {160, 80}, {25, 0}, 44, engine::Color::White(), true);
}

void BuildWeakConnection(engine::Node& screen) {
  auto& slow = screen.AddComponent<ConnectionSlow>();
  engine::Node& wifi = ui::Picture(screen, "WeakConnection", "icon_wifi_weak", {110, 110}, {-120, 420}, palette::kRed).node();
  wifi.SetActive(false);
  slow.Wifi = wifi;
}

}  // namespace

engine::Node& BuildMatchScreen(engine::Node& area) {
  engine::Node& screen = area.AddChild("Gameplay");
  auto& match = screen.AddComponent<OnlineGameplayScripts>();
  match.music = &screen.AddComponent<engine::AudioSource>();
  // No pointer is kept here: the match reaches the opponent through OpponentScript::instance.
  screen.AddComponent<OpponentScript>();
  auto& clock = screen.AddComponent<TimerScript>();
  match.timerScript = &clock;
  auto& help = screen.AddComponent<OnlineHelpScript>();
  match.help = &help;

  // The components must exist by now, because the builders take references to their pointer fields
  // and fill them in.
  BuildSide(screen, "Player", 330, match.playerPicture, match.playerNameText, match.playerScoreText);
  BuildSide(screen, "Opponent", -330, match.opponentPicture, match.opponentNameText, match.opponentScoreText);
  BuildClock(screen, clock);
  BuildScoreBar(screen, match);
  BuildCoins(screen, match);
  BuildWeakConnection(screen);
  BuildWord(screen, match);
  BuildLetterWheel(screen, kWheel, kWheelWidth);
  BuildHelps(screen, help);
  clock.finishLoading = &WaitingOverlay(screen, "Sending", "در حال ارسال نتیجه...", true);
  screen.SetActive(false);
  return screen;
}

}  // namespace tarvix
