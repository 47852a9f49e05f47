/*
 * Assembles the word-connect screen as nodes under one canvas and connects the parts to each
 * other. BuildCookieMode creates the controller first, then calls the builders, which hand raw
 * pointers to labels, buttons and nodes over to the components that drive them. After that,
 * control comes back through button lambdas and popup hooks that call into those components.
 * Positions are written for a portrait canvas; the landscape step comes last because it regroups
 * the finished nodes by name.
 */
#include "cookie/CookieModeScreen.h"

#include "Level_Scripts/BravoScript.h"
#include "Level_Scripts/CoinBoxScript.h"
#include "Level_Scripts/GameplayParts.h"
#include "Level_Scripts/LevelFinishPopup.h"
#include "Level_Scripts/LevelSelectManager.h"
#include "Level_Scripts/SeasonCanvas.h"
#include "Popup_Scripts/AllLevelsFinishedPanel.h"
#include "cookie/CookieGameplayScripts.h"
#include "cookie/CookiePictures.h"
#include "cookie/CupDummyAnswer.h"
#include "cookie/LetterContainer.h"
#include "cookie/LetterWheelView.h"
#include "cookie/SharedCookieScripts.h"
#include "cookie/TileManager.h"
#include "effects/IdleMotions.h"
#include "effects/ParticleScripts.h"
#include "engine/audio/audio.h"
#include "engine/ui/camera.h"
#include "engine/ui/screen.h"
#include "hints/CoinsOfferPopup.h"
#include "hints/CookieHelpScript.h"
#include "social/AskFriendScript.h"
#include "story/StoryTeller.h"
#include "story/TutorialScript.h"
#include "ui/LandscapeLayout.h"
#include "ui/Widgets.h"

namespace tarvix {

namespace {

namespace palette = ui::palette;

// Screen layout in canvas units (1080 x 1920, origin at the centre, y up).
constexpr engine::Vec2 kTopBar{0, 860};
constexpr engine::Vec2 kBoard{0, 390};
constexpr engine::Vec2 kBoardSize{1040, 720};
constexpr engine::Vec2 kWord{0, -75};
constexpr engine::Vec2 kWheel{0, -540};
constexpr float kWheelWidth = 700;
// What lies under the board in portrait: the traced word, the wheel, the hints beside it, the cup
// and the ask-a-friend button under them.
constexpr engine::Vec2 kPlayCentre{0, -475};
// Covers y from 0 to -950 and x from -510 to 510. The cup's counter plate ends at -780 - 130 - 38
// = -948 and the hint button at 420 + 85 = 505, so moving either one outward also means enlarging
// this block.
constexpr engine::Vec2 kPlaySize{1020, 950};
// On a landscape screen: the room of a top bar part (it keeps its size), and of each half under
// the bar.
constexpr engine::Vec2 kTopBarPart{400, 140};
// With this middle, a room 1600 high runs from 715 down to -885: 75 units below the top bar parts,
// which end at 790, and 75 above the canvas edge at -960.
constexpr float kLandscapeMiddleY = -85;
constexpr float kLandscapeRoomHeight = 1600;
constexpr float kLandscapeMargin = 120;

void BuildBackground(engine::Node& canvas) {
  // Day or night is decided once, while the screen is built; the picture does not change if the
  // hour passes while the screen is open.
  AddPicture(canvas, "Background", IsNightTime() ? "stage_night_1" : "stage_day_1", engine::Color::Bytes(86, 70, 160),
             {engine::kDesignWidth, engine::kDesignHeight})
      .node()
      .AddComponent<engine::ScreenCover>();
}

void BuildTopBar(engine::Node& canvas, CookieGameplayScripts& controller) {
  ui::PushButton(canvas, "Back", "button_round_red", {130, 138}, {-440, kTopBar.y}, palette::kRed, "",
                 [&controller] { controller.BackToMainMenu(); });
  // Looks the button up by the name given just above and dereferences the result, so the two names
  // must stay equal.
  AddPicture(*canvas.Find("Back"), "Icon", "icon_back", engine::Color::White(), {80, 80});
  AddPicture(canvas, "CaptionPlate", "caption_plate", palette::kDim, {360, 110}, {-90, kTopBar.y, 0});
  controller.levelCaption = &ui::Label(canvas, "LevelCaption", "", {340, 100}, {-90, kTopBar.y}, 56,
                                       engine::Color::White(), true);
}

void BuildBoard(engine::Node& canvas) {
  AddPicture(canvas, "BoardPlate", "board_plate", engine::Color::Bytes(255, 255, 255, 60), kBoardSize,
             {kBoard.x, kBoard.y, 0});
  engine::Node& tiles = canvas.AddChild("Tiles");
  tiles.localPosition = {kBoard.x, kBoard.y, 0};
  auto& manager = tiles.AddComponent<TileManager>();
  // Leaves 25 units of plate at the left and right and 30 at the top and bottom. The resulting 990
  // x 660 splits into nine columns and six rows of square 110-unit cells.
  manager.tileArea = {kBoardSize.x - 50, kBoardSize.y - 60};
}

void BuildWordPlate(engine::Node& canvas, CookieGameplayScripts& controller) {
  engine::Node& plate = AddPicture(canvas, "WordPlate", "word_plate", palette::kDim, {760, 130}, {kWord.x, kWord.y, 0}).node();
  controller.currentWordText = &ui::Label(plate, "Word", "", {740, 120}, {0, 0}, 80, palette::kTitle, true);
  controller.currentWordText->wrap = false;
  controller.wordPlate = &plate;
  // Starts hidden. The controller already holds pointers to both the plate and its text, so
  // neither has to be searched for later.
  plate.SetActive(false);
}

void BuildHints(engine::Node& canvas) {
  engine::Node& holder = canvas.AddChild("Hints");
  auto& help = holder.AddComponent<CookieHelpScript>();
  // The lambda refers to the component on the holder, the button's parent, so the button must not
  // be moved to a node that outlives the holder.
  help.hintButton = &ui::PushButton(holder, "Hint", "button_round_green", {170, 180}, {420, -260}, palette::kGreen, "",
                                    [&help] { help.GetHelp(); });
  help.hintButton->node().AddComponent<HelpButtonsAnimation>();
  AddPicture(help.hintButton->node(), "Icon", "icon_hint_letter", engine::Color::White(), {66, 100}, {0, 18, 0});
  AddPicture(help.hintButton->node(), "Coin", "coin_small", palette::kGold, {44, 44}, {-30, -52, 0});
  // The price text is written once from the same constant the help script exposes, so the figure
  // is not repeated here.
  ui::Label(help.hintButton->node(), "Price", std::to_string(CookieHelpScript::helpCost), {90, 56}, {22, -52}, 36,
            engine::Color::White(), true);
  help.ShuffleButton = &ui::PushButton(holder, "Shuffle", "button_round_blue", {170, 180}, {-420, -260}, palette::kBlue,
                                       "", [&help] { help.ShuffleCookies(); });
  AddPicture(help.ShuffleButton->node(), "Icon", "icon_shuffle", engine::Color::White(), {100, 100});
}

void BuildCup(engine::Node& canvas, CoinBoxScript& coinBox) {
  // The jar pulses its own scale, so a landscape screen scales the spot it stands on instead.
  engine::Node& spot = canvas.AddChild("CupSpot");
  spot.localPosition = {-420, -780, 0};
  engine::Node& cupNode = spot.AddChild("Cup");
  cupNode.size = {180, 212};
  auto& cup = cupNode.AddComponent<CupDummyAnswer>();
  engine::Image& picture = AddPicture(cupNode, "Jar", "cup", palette::kOrange, {180, 212});
  // The button's own node has no image, so the jar picture has to take the taps for it.
  picture.raycastTarget = true;
  auto& release = cupNode.AddComponent<engine::Button>();
  // The button stays enabled even when the cup is not full; ReleasePrize itself ignores a tap that
  // comes too early or during a release.
  release.AddListener([&cup] { cup.ReleasePrize(); });
  AddPicture(cupNode, "CounterPlate", "counter_plate", palette::kDim, {200, 76}, {0, -130, 0});
  cup.answerCounterText = &ui::Label(cupNode, "Counter", "", {200, 70}, {0, -130}, 44, palette::kTitle, true);
  cup.answerCounterText->wrap = false;

  // The coins hang from the canvas and not from the jar, so the jar's pulse and shake do not
  // distort their flight. They need no landscape block either, because each flight starts by
  // setting a world position.
  engine::Node& coins = canvas.AddChild("CupCoins");
  coins.drawOrder = 50;
  // Six is just the number of pictures that fly; the amount paid out is
  // CupDummyAnswer::kPrizeCoins.
  for (int i = 0; i < 6; ++i) {
    engine::Node& coin = AddPicture(coins, "Coin", "coin", palette::kGold, {72, 72}).node();
    coin.SetActive(false);
    cup.coins.push_back(&coin);
  }
  coins.SetActive(false);
  cup.coinContainer = &coins;
  // Kept as a node, not a position, so the flight reads where the coin box stands at that moment,
  // also after a landscape layout.
  cup.coinBox = &coinBox.node();
}

// Connects the popup to this mode through callbacks. Needs controller.audioSource to be set
// already, since the pointer is passed on here.
void WireResultPopup(engine::Node& canvas, CookieGameplayScripts& controller, SharedCookieScripts& shared) {
  LevelFinishPopup& popup = BuildResultPopup(canvas, shared, controller.audioSource,
                                             [&controller] { controller.LoadNextLevel(); },
                                             [&controller] { controller.BackToMainMenu(); });
  controller.levelfinishPanel = &popup;
  // currentLevel is read when the hook runs, not when it is wired, so it records the level being
  // played at that time.
  popup.hooks.recordLevel = [&controller] { controller.levelScript.FinishLevel(controller.levelScript.currentLevel); };
  popup.hooks.clearSavedDiscovered = [] { CookieGameplayScripts::ClearSavedDiscovered(); };
  // Looks the cup up at call time and does nothing when there is none.
  popup.hooks.resetLastLevelDummyAnswers = [] {
    if (CupDummyAnswer::instance) CupDummyAnswer::instance->ResetLastLevelDummyAnswers();
  };
}

// On a landscape screen the board takes the left half and the wheel, with the traced word, the
// hints and the cup, the right; the top bar spreads across the width.
void LayOutForLandscape(engine::Node& canvas, CoinBoxScript& coinBox) {
  // A top bar part keeps its size; `across` places its centre from -1 (left edge) to 1 (right).
  const auto onTopBar = [](float across, float inset) {
    // Captures by value: the layout calls this function after onTopBar has returned, when
    // references to its parameters would dangle.
    return [across, inset](engine::Vec2 screen) {
      const float x = across * (screen.x / 2 - inset);
      return ui::Spot{{x, kTopBar.y}, kTopBarPart};
    };
  };
  const auto half = [](float side) {
    return [side](engine::Vec2 screen) {
      // On a screen 3000 units wide the halves are centred at -750 and 750 and each room is 1380
      // wide, which leaves 60 units free on either side of it.
      return ui::Spot{{side * screen.x / 4, kLandscapeMiddleY}, {screen.x / 2 - kLandscapeMargin, kLandscapeRoomHeight}};
    };
  };
  ui::LandscapeLayout layout;
  // Passing kTopBarPart both as the portrait size and as the room is what keeps the part's size.
  // The inset is measured from the screen edge to the part's centre.
  layout.AddBlock(canvas, {"Back"}, {-440, kTopBar.y}, kTopBarPart, onTopBar(-1, 110));
  layout.AddBlock(canvas, {"CaptionPlate", "LevelCaption"}, {-90, kTopBar.y}, kTopBarPart, [](engine::Vec2 screen) {
    return ui::Spot{{-screen.x / 4, kTopBar.y}, kTopBarPart};
  });
  layout.AddBlock(canvas, {"CoinBox"}, {340, kTopBar.y}, kTopBarPart, onTopBar(1, 220));
  // The names must match those the builders gave their nodes. Parts that share a block keep their
  // places relative to each other, so anything that belongs over the board goes in this list.
  layout.AddBlock(canvas, {"BoardPlate", "Tiles", "Praise", "SeasonCanvas"}, kBoard, kBoardSize, half(-1));
  layout.AddBlock(canvas, {"WordPlate", "Wheel", "Hints", "CupSpot", "AskFriend"}, kPlayCentre, kPlaySize, half(1));
  // The key cells' coins fly to the coin box wherever it went.
  ui::LayOutForLandscape(canvas, std::move(layout), [&coinBox] {
    // The tile manager stores a plain point, which goes stale when the coin box moves, so it is
    // written again here.
    if (TileManager::instance) TileManager::instance->coinContainerPosition = coinBox.node().worldPosition();
  });
}

}  // namespace

// The order of calls matters: the controller, its audio source and the coin box are passed to
// later builders and so must exist before them.
void BuildCookieMode(engine::Node& root) {
  engine::Node& canvas = root.AddChild("Canvas");
  canvas.AddComponent<engine::Canvas>();
  BuildBackground(canvas);

  engine::Node& screen = canvas.AddChild("CookieMode");
  auto& controller = screen.AddComponent<CookieGameplayScripts>();
  controller.audioSource = &screen.AddComponent<engine::AudioSource>();
  auto& shared = screen.AddComponent<SharedCookieScripts>();

  BuildTopBar(canvas, controller);
  CoinBoxScript& coinBox = BuildCoinBox(canvas, kTopBar.y);
  controller.txtCoinCount = coinBox.coinText;
  BuildBoard(canvas);
  BuildWordPlate(canvas, controller);
  BuildLetterWheel(canvas, kWheel, kWheelWidth);
  BuildHints(canvas);
  BuildCup(canvas, coinBox);
  BuildAskFriendButton(canvas, {420, -780});  // opposite the cup
  BuildPraise(canvas);
  BuildParticles(canvas).node().drawOrder = 60;
  BuildRatePopup(canvas, shared);
  WireResultPopup(canvas, controller, shared);
  BuildSeasonCanvas(canvas).node().drawOrder = 85;
  controller.levelSelect = &BuildLevelSelectPanel(canvas);
  controller.levelSelect->node().drawOrder = 92;
  BuildAllLevelsFinishedPanel(canvas).node().drawOrder = 94;
  BuildCoinsOfferPopup(canvas, [&controller] { controller.BackToMainMenu(); }).node().drawOrder = 86;
  BuildTutorial(canvas);
  StoryTeller& story = BuildStoryTeller(canvas);
  // Highest of the draw orders set here: cup coins 50, particles 60, season canvas 85, coins offer
  // 86, level select 92, all-levels panel 94. A new overlay needs a value that fits this ladder.
  story.node().drawOrder = 95;
  story.levelMusic = controller.audioSource;
  // Must stay after the builders, since it refers to their nodes by name.
  LayOutForLandscape(canvas, coinBox);
}

}  // namespace tarvix
