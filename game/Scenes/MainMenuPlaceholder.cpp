/*
 * Builds a canvas with a backdrop, a coin icon and two labels, and fills the labels from the
 * GameManager's player. All label text goes through UpdateCoins, which skips a missing game or
 * label, so it can run before the wiring is complete.
 */
#include "Scenes/MainMenuPlaceholder.h"

#include <string>

#include "Helper_Scripts/GameManager.h"
#include "engine/text/persian.h"
#include "engine/ui/camera.h"
#include "engine/ui/image.h"

namespace tarvix {
namespace {

// The text stays empty until UpdateCoins writes it.
engine::Text& AddLabel(engine::Node& parent, const char* name, float y) {
  engine::Node& node = parent.AddChild(name);
  node.size = {900, 120};
  node.localPosition = {0, y, 0};
  auto& text = node.AddComponent<engine::Text>();
  text.fontSize = 72;
  text.rightToLeft = true;
  text.color = engine::Color::Bytes(90, 50, 20);
  return text;
}

}  // namespace

void MainMenuPlaceholder::Awake() {
  ClaimInstance(this);
  // The builder sets the label pointers after adding the component, so they can still be null
  // here.
  UpdateCoins();
}

void MainMenuPlaceholder::UpdateCoins() {
  const GameManager* game = GameManager::instance;
  // Without a game the labels keep the text they have.
  if (game == nullptr) return;
  if (coinText) coinText->text = engine::PersianDisplay("سکه: " + std::to_string(game->player.CoinCount));
  if (starText) starText->text = engine::PersianDisplay("ستاره: " + std::to_string(game->player.StarCount));
}

void BuildMainMenuPlaceholder(engine::Node& root) {
  engine::Node& canvas = root.AddChild("Canvas");
  canvas.AddComponent<engine::Canvas>();
  engine::Node& background = canvas.AddChild("Background");
  background.size = {1080, 1920};
  background.AddComponent<engine::Image>("bg_menu");
  engine::Node& coin = canvas.AddChild("CoinIcon");
  coin.size = {120, 120};
  coin.localPosition = {300, 200, 0};
  coin.AddComponent<engine::Image>("coin");
  engine::Text& coins = AddLabel(canvas, "Coins", 200);
  engine::Text& stars = AddLabel(canvas, "Stars", 0);
  auto& menu = canvas.AddComponent<MainMenuPlaceholder>();
  menu.coinText = &coins;
  menu.starText = &stars;
  // Fills the labels now that both pointers are set, which a call made during AddComponent could
  // not do.
  menu.UpdateCoins();
}

}  // namespace tarvix
