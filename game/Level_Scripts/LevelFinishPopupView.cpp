// The level-finish popup's nodes: card with the level ribbon, the three counters, the
// celebration (glow, character, chest and its coins), the season caption and the buttons. The
// wheel of chance and the screen's particle bursts are built beside it.
#include "Level_Scripts/LevelFinishCharacter.h"
#include "Level_Scripts/LevelFinishPopup.h"
#include "Level_Scripts/SeasonFinishText.h"
#include "effects/ParticleScripts.h"
#include "rewards/VideoAd_Scripts/VideoAdManager.h"
#include "rewards/WheelOfChance.h"
#include "ui/Widgets.h"

namespace tarvix {

namespace {

using engine::Vec2;

constexpr Vec2 kCelebration{0, 70};
// Fills two rows of four in BuildCelebration.
constexpr int kChestCoins = 8;

// Hands the nodes of one counter back to the builder. The pointers own nothing, as the nodes
// belong to the card.
struct Counter {
  engine::Text* total;
  engine::Text* added;
  engine::Node* icon;
};

Counter BuildCounter(engine::Node& card, std::string name, std::string icon, float x) {
  engine::Node& plate = ui::Picture(card, name, "word_plate", {280, 104}, {x, 450}).node();
  engine::Node& iconNode = ui::Picture(plate, "Icon", icon, {92, 92}, {-100, 0}).node();
  engine::Text& total = ui::Label(plate, "Total", "", {170, 90}, {30, 0}, 50, ui::palette::kTitle, true);
  // Hangs from the card and not from the plate, so it needs the same x and its own height: 360 is
  // 90 below the plate's centre at 450.
  engine::Text& added = ui::Label(card, name + "Added", "", {260, 80}, {x, 360}, 52, ui::palette::kGreen, true);
  return {&total, &added, &iconNode};
}

// Wires the celebration and the popup to each other: the popup calls the character to start the
// show, and the character calls back when the chest's coins have flown. coinTarget must already
// exist, since the coins fly to it.
void BuildCelebration(engine::Node& card, LevelFinishPopup& popup, engine::Node& coinTarget) {
  engine::Node& stage = card.AddChild("Celebration");
  stage.localPosition = {kCelebration.x, kCelebration.y, 0};
  auto& character = stage.AddComponent<LevelFinishCharacter>();
  character.popup = &popup;
  popup.levelFinishCharacter = &character;
  // Sizes are per unit of scale: the layout scales the character to 40 and the chest to 25.
  character.Background = &ui::Picture(stage, "Glow", "glow", {16, 16}, {0, 0}).node();
  // A child of the glow, so it is shown, hidden and scaled along with it.
  ui::Picture(*character.Background, "Rays", "rays", {20, 20}, {0, 0}, engine::Color::Bytes(255, 230, 150, 150));
  // At scale 40 the picture is 10.5 × 40 = 420 units across. The chest at scale 25 is 14.4 × 25 =
  // 360 wide and 12.8 × 25 = 320 high.
  character.character = &ui::Picture(stage, "Character", "story_maziyar_Happy", {10.5f, 10.5f}, {0, 0}).node();
  character.prize = &ui::Picture(stage, "Chest", "chest_closed", {14.4f, 12.8f}, {0, -20}).node();
  character.prize->SetActive(false);
  for (int i = 0; i < kChestCoins; ++i) {
    // The column i % 4 gives x of -60, -20, 20 or 60, and the integer division i / 4 gives y of 0
    // or 30. Coin 5 therefore lies at (-20, 30).
    engine::Node& coin = ui::Picture(stage, "Coin" + std::to_string(i), "coin", {84, 84},
                                     {static_cast<float>(i % 4 - 1.5f) * 40, static_cast<float>(i / 4) * 30}).node();
    coin.SetActive(false);
    // The order of this list is the order in which the coins fly.
    character.coins.push_back(&coin);
  }
  character.coinBoxTransform = &coinTarget;
}

}  // namespace

LevelFinishPopup& BuildLevelFinishPopup(engine::Node& parent) {
  engine::Node& root = parent.AddChild("LevelFinishPopup");
  root.drawOrder = 40;
  // Should OnEnable run while the root is still active here, opening_ is false and it returns
  // without starting the sequence.
  auto& popup = root.AddComponent<LevelFinishPopup>();  // takes the shared slot now
  ui::DimLayer(root, "Dim");
  engine::Node& card = ui::Picture(root, "Card", "panel", {960, 1220}, {0, 20}).node();

  ui::Picture(card, "Ribbon", "panel_header", {748, 178}, {0, 610});
  popup.levelNumber = &ui::Label(card, "LevelNumber", "", {600, 120}, {0, 622}, 72, engine::Color::White(), true);

  // The counters run from right to left, coins first at x = 300 and stars last at -300.
  const Counter coins = BuildCounter(card, "Coin", "coin", 300);
  const Counter zerandi = BuildCounter(card, "Zerandi", "zerandi", 0);
  const Counter stars = BuildCounter(card, "Star", "star_full", -300);
  popup.totalCoin = coins.total;
  popup.addedCoin = coins.added;
  popup.totalZerandi = zerandi.total;
  popup.addedZerandi = zerandi.added;
  popup.totalStar = stars.total;
  popup.addedStar = stars.added;
  popup.starIcon = stars.icon;
  // The star rests at scale 0.67, where its pulse ends.
  stars.icon->size = {137, 137};
  stars.icon->localScale = {0.67f, 0.67f, 1};

  // Comes after the counters because the coins need the coin counter's icon as their target.
  BuildCelebration(card, popup, *coins.icon);

  popup.seasonFinishText = &ui::Label(card, "SeasonFinished", "", {880, 100}, {0, -215}, 58, ui::palette::kOrange, true);
  popup.seasonFinishText->node().AddComponent<SeasonFinishText>();

  // The handler holds a reference to the popup, which sits on the root above this button.
  popup.videoButton = &ui::PushButton(card, "VideoButton", "button_purple", {600, 150}, {0, -345},
                                      engine::Color::White(), "", [&popup] { popup.ShowAd(); });
  ui::Label(popup.videoButton->node(), "Caption", "سه برابر سکه", {420, 110}, {50, 4}, 56, engine::Color::White(), true);
  ui::Picture(popup.videoButton->node(), "Icon", "icon_video", {90, 90}, {-215, 4});
  // Stays hidden until a finish offers the video through SwitchVideoButton.
  popup.videoButton->node().SetActive(false);
  // This button and the home button get empty handlers, so they do nothing until the handlers are
  // set from outside.
  popup.nextLevelButton = &ui::PushButton(card, "NextLevel", "button_green", {508, 190}, {60, -505},
                                          engine::Color::White(), "مرحله بعد", {});
  popup.homeButton = &ui::PushButton(card, "Home", "button_round_blue", {150, 150}, {-330, -505},
                                     engine::Color::White(), "", {});
  ui::Picture(popup.homeButton->node(), "Icon", "icon_home", {84, 84}, {0, 4});

  // Built under the parent and not under the root, so hiding the popup does not hide the wheel
  // with it.
  BuildWheelOfChance(parent);
  // An existing particle instance is kept, which avoids a second set of bursts on the same screen.
  if (ParticleScripts::instance == nullptr) BuildParticles(parent);
  VideoAdManager::Ensure();
  root.SetActive(false);  // Open() shows it and runs the finish sequence
  return popup;
}

}  // namespace tarvix
