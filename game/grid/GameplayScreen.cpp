/*
 * Assembles the grid gameplay screen and hands the board pointers to the widgets it drives.
 * BuildGameplay creates the board component first, since the builders after it fill its fields or
 * capture it in button actions. Both tile containers are built in either mode, and the board shows
 * the right one when it starts. Panels that may overlap get rising draw orders, so the build order
 * does not decide which lies on top.
 */
#include "grid/GameplayScreen.h"

#include <string>
#include <vector>

#include "Helper_Scripts/GameManager.h"
#include "Level_Scripts/BravoScript.h"
#include "Level_Scripts/CoinBoxScript.h"
#include "Level_Scripts/GameplayParts.h"
#include "Level_Scripts/LevelFinishPopup.h"
#include "Level_Scripts/LevelSelectManager.h"
#include "Level_Scripts/SeasonCanvas.h"
#include "effects/ScalePops.h"
#include "ui/Widgets.h"
#include "Popup_Scripts/AllLevelsFinishedPanel.h"
#include "Popup_Scripts/SorryPopup.h"
#include "cookie/CookiePictures.h"
#include "cookie/SharedCookieScripts.h"
#include "effects/IdleMotions.h"
#include "effects/ParticleScripts.h"
#include "engine/audio/audio.h"
#include "engine/ui/camera.h"
#include "engine/ui/graphic.h"
#include "engine/util/date_time.h"
#include "engine/util/random.h"
#include "grid/BonzaGameplayScripts.h"
#include "grid/DonutGameplayScripts.h"
#include "grid/GeneralGameplayScripts.h"
#include "grid/GridRules.h"
#include "hints/HintScript.h"
#include "social/AskFriendScript.h"
#include "story/StoryTeller.h"
#include "story/TutorialScript.h"

namespace tarvix {

namespace {

namespace palette = ui::palette;

// Screen layout in canvas units (1080 x 1920, origin at the centre, y up).
constexpr float kTopBarY = 860;
// With its plate of 1040 units the board covers y from -460 to 580. That leaves room for the
// question, whose box ends at 615, and for the hint buttons, whose tops are at -595.
constexpr engine::Vec2 kBoard{0, 60};
constexpr engine::Vec2 kBoardSize{1000, 1000};
constexpr float kHintRowY = -700;
// A level with more answers than this shows meanings for the first six only, because
// FillMeaningBoxes stops at the last box.
constexpr int kMeaningBoxes = 6;
// The most answers a grid level has; their boxes stand in two columns beside the celebration.
constexpr int kAnswerBoxes = 6;
constexpr int kAnswerBoxesPerColumn = 3;

// The wall clock's hour, read from its "yyyy-MM-dd HH:mm:ss" form.
int LocalHour() { return std::stoi(engine::DateTime::Now().ToSqlText().substr(11, 2)); }

// One of the night or the day stages, at random.
void BuildStage(engine::Node& canvas, bool night) {
  const char* const dayStages[] = {"stage_day_1", "stage_day_2"};
  const char* const nightStages[] = {"stage_night_1", "stage_night_2"};
  const auto& stages = night ? nightStages : dayStages;
  // The draw gives index 0 or 1, so adding a third picture to a list also means raising the upper
  // bound here.
  AddPicture(canvas, "Stage", stages[engine::Random::Range(0, 2)], engine::Color::Bytes(86, 70, 160),
             {engine::kDesignWidth, engine::kDesignHeight});
}

void BuildTopBar(engine::Node& canvas, GeneralGameplayScripts& board) {
  ui::PushButton(canvas, "Back", "button_round_red", {130, 138}, {-440, kTopBarY}, palette::kRed, "",
                 [&board] { board.BackToMainMenu(); });
  // Finds the button by the name given just above; the two have to change together.
  AddPicture(*canvas.Find("Back"), "Icon", "icon_back", engine::Color::White(), {80, 80});
  AddPicture(canvas, "CaptionPlate", "caption_plate", palette::kDim, {360, 110}, {-90, kTopBarY, 0});
  board.txtLevelNumber = &ui::Label(canvas, "LevelCaption", "", {340, 100}, {-90, kTopBarY}, 56,
                                    engine::Color::White(), true);
  // Built for both modes; the board's Start shows it in bonza mode and hides it in the donut
  // modes.
  board.bonzaQuestion = &ui::Label(canvas, "Question", "", {960, 110}, {0, 670}, 56, engine::Color::White(), true);
  board.happyCharacterFace = &AddPicture(canvas, "HappyFace", "cheer_character", palette::kOrange, {170, 170},
                                         {430, 690, 0}).node();
  // Stays hidden until a word is found, when the board shows it for one second.
  board.happyCharacterFace->SetActive(false);
}

void BuildBoard(engine::Node& canvas, GeneralGameplayScripts& board) {
  AddPicture(canvas, "BoardPlate", "board_plate", engine::Color::Bytes(255, 255, 255, 60), {1040, 1040},
             {kBoard.x, kBoard.y, 0});
  engine::Node& donuts = canvas.AddChild("DonutContainer");
  donuts.localPosition = {kBoard.x, kBoard.y, 0};
  donuts.size = kBoardSize;
  board.donutContainer = &donuts;
  // Nine columns counted from the right edge leave half a column free on the left: shift by it.
  engine::Node& bonza = canvas.AddChild("BonzaContainer");
  // A column is 1000 / 9, about 111.1 units, so half of one is 1000 / 18, about 55.6. The
  // container's centre therefore lies at x -55.6 and y 115.6, up by the same half cell.
  bonza.localPosition = {kBoard.x - kBoardSize.x / 18, kBoard.y + kBoardSize.y / 18, 0};
  bonza.size = kBoardSize;
  board.bonzaContainer = &bonza;
}

engine::Button& HintButton(engine::Node& holder, const char* name, const char* picture, engine::Color tint,
                           const char* icon, float x, int price, std::function<void()> press) {
  // The caption is empty because icon, coin and price are added as children of the button. The
  // price is only a label here; the press action does the charging, if any.
  engine::Button& button = ui::PushButton(holder, name, picture, {200, 210}, {x, kHintRowY}, tint, "", std::move(press));
  button.node().AddComponent<engine::CanvasGroup>();  // dims the whole button while it cannot be pressed
  AddPicture(button.node(), "Icon", icon, engine::Color::White(), {96, 96}, {0, 22, 0});
  AddPicture(button.node(), "Coin", "coin_small", palette::kGold, {44, 44}, {-34, -62, 0});
  ui::Label(button.node(), "Price", std::to_string(price), {100, 56}, {22, -62}, 40, engine::Color::White(), true);
  return button;
}

void BuildHints(engine::Node& canvas) {
  engine::Node& holder = canvas.AddChild("Hints");
  auto& hints = holder.AddComponent<HintScript>();
  // The buttons stand 240 apart from right to left, which leaves 40 units between buttons 200
  // wide. Label and hint share one cost constant, so the price shown follows a change of cost.
  hints.LetterHintButton = &HintButton(holder, "LetterHint", "button_round_green", palette::kGreen, "icon_hint_letter",
                                       360, HintScript::letterHintCost, [&hints] { hints.LetterHint(); });
  hints.LetterHintButton->node().AddComponent<HelpButtonsAnimation>();
  hints.WordHintButton = &HintButton(holder, "WordHint", "button_round_orange", palette::kOrange, "icon_hint_word", 120,
                                     HintScript::wordHintCost, [&hints] { hints.WordHint(); });
  hints.WordHintButton->node().AddComponent<HelpButtonsAnimation>().delay = 1;
  hints.MeaningHintButton = &HintButton(holder, "MeaningHint", "button_round_blue", palette::kBlue, "icon_hint_meaning",
                                        -120, HintScript::meaningHintCost, [&hints] { hints.MeaningHint(); });
  hints.ShuffleHintButton = &HintButton(holder, "ShuffleHint", "button_round_red", palette::kPurple, "icon_shuffle", -360,
                                        HintScript::shuffleHintCost, [&hints] { hints.ShuffleHint(); });
}

void BuildMeaningPanel(engine::Node& canvas, DonutGameplayScripts& donut) {
  engine::Node& panel = canvas.AddChild("MeaningPanel");
  panel.drawOrder = 70;
  engine::Node& card = PoppingCard(panel, {920, 1180});
  ui::Label(card, "Title", "معنی کلمه‌ها", {800, 110}, {0, 480}, 64, palette::kTitle, true);
  for (int i = 0; i < kMeaningBoxes; ++i) {
    // Rows step down by 140 from y 340 to y -360; at 130 high, each leaves 10 units to the next.
    engine::Text& box = ui::Label(card, "Meaning" + std::to_string(i), "", {820, 130},
                                  {0, 340 - 140 * static_cast<float>(i)}, 44, palette::kInk);
    box.rightToLeft = true;
    // The order of insertion is the answer order: FillMeaningBoxes writes meaning i into box i.
    donut.meaningBoxes.push_back(&box);
  }
  ui::PushButton(card, "Close", "button_green", {360, 140}, {0, -500}, engine::Color::White(), "باشه",
                 [&donut] { donut.CloseMeaningsPanel(); });
  // Hidden until OpenMeaningsPanel, and filled at that moment.
  panel.SetActive(false);
  donut.meaningPanel = &panel;
}

// The level's answers on the result popup, in reading order: Persian from the right-hand column,
// English from the left. Each box looks its word up in the dictionary.
void BuildAnswerBoxes(LevelFinishPopup& popup, GeneralGameplayScripts& board) {
  // The boxes go on the card that holds the level number, so they show and hide with the popup.
  engine::Node& card = *popup.levelNumber->node().parent();
  const Lang* lang = GameManager::instance ? GameManager::instance->player.LanguageOf(GameManager::instance->selectedMode)
                                           : nullptr;
  // Without a game manager or a language for the mode, the Persian order is used.
  const float firstColumnX = lang != nullptr && *lang == Lang::En ? -310.f : 310.f;
  for (int i = 0; i < kAnswerBoxes; ++i) {
    // Boxes 0 to 2 fill the first column and 3 to 5 the other. In Persian, box 4 lands at x -310
    // and y 170 - 100 * 1 = 70.
    const float x = i < kAnswerBoxesPerColumn ? firstColumnX : -firstColumnX;
    const float y = 170 - 100 * static_cast<float>(i % kAnswerBoxesPerColumn);
    const auto index = static_cast<std::size_t>(i);
    // The index is captured by value, since each button needs its own; the word is looked up by
    // that index when pressed, so it follows the level.
    engine::Button& box = ui::PushButton(card, "Answer" + std::to_string(i), "word_plate", {240, 84}, {x, y},
                                         engine::Color::White(), "", [&board, index] { board.LookUpAnswer(index); });
    engine::Text& word = ui::Label(box.node(), "Word", "", {220, 76}, {0, 2}, 40, palette::kTitle, true);
    word.wrap = false;
    // FillAnswerBoxes shows as many boxes as the level has answers.
    box.node().SetActive(false);
    board.answerBoxes.push_back({&box.node(), &word, {}});
  }
}

void WireResultPopup(engine::Node& canvas, GeneralGameplayScripts& board, SharedCookieScripts& shared) {
  LevelFinishPopup& popup = BuildResultPopup(canvas, shared, board.audioSource, [&board] { board.LoadNextLevel(); },
                                             [&board] { board.BackToMainMenu(); });
  board.levelfinishPanel = &popup;
  BuildAnswerBoxes(popup, board);
  // The current level is read when the hook is called, not now, as no level is loaded yet while
  // the screen is being built.
  popup.hooks.recordLevel = [&board] { board.levelScript.FinishLevel(board.levelScript.currentLevel); };
}

void PlayMusic(engine::AudioSource& music, bool night) {
  music.clip = engine::AudioClip{night ? "night" : "day"};
  music.loop = true;
  music.Play();
}

}  // namespace

void BuildGameplay(engine::Node& root) {
  engine::Node& canvas = root.AddChild("Canvas");
  canvas.AddComponent<engine::Canvas>();
  // The hour is read once, so stage, character tint and music agree even if the hour turns during
  // the build.
  const bool night = grid::IsNightStage(LocalHour());
  BuildStage(canvas, night);

  engine::Node& screen = canvas.AddChild("Gameplay");
  // Added ahead of the mode's part, which loads its level into a board whose Start has set up the
  // grid.
  auto& board = screen.AddComponent<GeneralGameplayScripts>();
  board.audioSource = &screen.AddComponent<engine::AudioSource>();
  auto& shared = screen.AddComponent<SharedCookieScripts>();

  // Creates the happy face, so it has to come before the night tint, which uses that pointer
  // unchecked.
  BuildTopBar(canvas, board);
  // The characters take the stage's moonlight.
  if (night) board.happyCharacterFace->GetComponent<engine::Image>()->color = engine::Color::Bytes(229, 225, 255, 255);
  // The board writes to this text itself only when there is no CoinBoxScript instance.
  board.txtCoinCount = BuildCoinBox(canvas, kTopBarY).coinText;
  BuildBoard(canvas, board);
  BuildHints(canvas);
  BuildAskFriendButton(canvas, {440, -860});  // under the hint row
  // The part of the selected mode; it opens its level once the board has started.
  if (GameManager::instance && GameManager::instance->selectedMode == GameplayModes::BonzaMode) {
    screen.AddComponent<BonzaGameplayScripts>();
  } else {
    // The meaning panel is built only for the donut modes; the bonza part has no use for it.
    BuildMeaningPanel(canvas, screen.AddComponent<DonutGameplayScripts>());
  }
  BuildPraise(canvas);
  BuildParticles(canvas).node().drawOrder = 60;
  BuildRatePopup(canvas, shared);
  WireResultPopup(canvas, board, shared);
  BuildSeasonCanvas(canvas).node().drawOrder = 85;
  board.levelSelect = &BuildLevelSelectPanel(canvas);
  // Draw orders from here up keep level select under the finished panel, that under the story, and
  // the sorry popup above them all.
  board.levelSelect->node().drawOrder = 92;
  BuildAllLevelsFinishedPanel(canvas).node().drawOrder = 94;
  BuildTutorial(canvas);
  StoryTeller& story = BuildStoryTeller(canvas);
  story.node().drawOrder = 95;
  // The story gets the same audio source that PlayMusic starts below.
  story.levelMusic = board.audioSource;
  BuildSorryPopup(canvas).node().drawOrder = 97;
  PlayMusic(*board.audioSource, night);
}

}  // namespace tarvix
