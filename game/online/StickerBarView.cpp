// The sticker bar along the bottom of the before/after-match screen: the three packs (the first
// free) on the left, the selected pack's stickers on the right, and the layer the thrown stickers
// fly in over the two players.
#include "engine/scene/node.h"
#include "online/OnlineScreen.h"
#include "online/StickerPackContainer.h"
#include "ui/Widgets.h"

namespace tarvix {

namespace {

namespace palette = ui::palette;

// stickers is a count; BuildPack makes the picture names from it and the index.
struct PackContent {
  int index;
  int price;
  int stickers;
};

// The index goes into the picture names and is also what ownership is looked up by, so it is more
// than a position in this table.
constexpr PackContent kPacks[] = {{0, 0, 6}, {1, 300, 6}, {2, 600, 6}};
// Has to be at least the largest sticker count above, because SelectPack fills only the buttons
// that exist.
constexpr int kStickerButtons = 6;

// Pack 1 gets the picture "sticker_pack_1" and the stickers "sticker_1_0" to "sticker_1_5".
StickerPack& BuildPack(engine::Node& bar, const PackContent& content, float x) {
  const std::string picture = "sticker_pack_" + std::to_string(content.index);
  engine::Button& button = ui::PushButton(bar, "Pack" + std::to_string(content.index), picture, {96, 96}, {x, 22},
                                          engine::Color::White(), "", {});
  auto& pack = button.node().AddComponent<StickerPack>();
  // The listener keeps a reference to the component, which sits on the button's own node.
  button.AddListener([&pack] { pack.SelectPack(); });
  pack.stickerPackIndex = content.index;
  pack.price = content.price;
  for (int i = 0; i < content.stickers; ++i)
    pack.stickerSet.push_back("sticker_" + std::to_string(content.index) + "_" + std::to_string(i));
  pack.packImage = button.node().GetComponent<engine::Image>();
  engine::Node& price = ui::Picture(button.node(), "Price", "counter_plate", {110, 46}, {0, -72}, palette::kDim).node();
  ui::Picture(price, "Coin", "coin_small", {30, 30}, {-36, 0}, palette::kGold);
  pack.priceText = &ui::Label(price, "Amount", "", {80, 40}, {12, 0}, 28, engine::Color::White(), true);
  pack.priceView = &price;
  // Shares its place with the price plate; StickerPack::SetLocked shows one and hides the other.
  pack.unlockedText = &ui::Label(button.node(), "Owned", "باز", {110, 40}, {0, -72}, 28, palette::kGreen, true).node();
  return pack;
}

}  // namespace

engine::Node& BuildStickerBar(engine::Node& screen) {
  engine::Node& flights = screen.AddChild("SentStickers");
  flights.localPosition = {0, 430, 0};
  flights.drawOrder = 5;

  engine::Node& bar = ui::Card(screen, "StickerBar", {1040, 200}, {0, -850});
  auto& container = bar.AddComponent<StickerPackContainer>();
  container.sentStickerContainer = &flights;
  // The packs land at -460, -348 and -236. They are 96 wide, so a step of 112 leaves a gap of 16.
  float x = -460;
  for (const PackContent& content : kPacks) {
    container.allStickerPacks.push_back(&BuildPack(bar, content, x));
    x += 112;
  }
  // Filled from the right: button 0 is at 445 and button 5 at -115. Its left edge at -171 just
  // clears the last pack, which ends at -188, so a seventh button would overlap it.
  for (int i = 0; i < kStickerButtons; ++i) {
    engine::Button& button = ui::PushButton(bar, "Sticker" + std::to_string(i), "", {112, 112},
                                            {445.f - 112.f * static_cast<float>(i), 0}, engine::Color::White(), "", {});
    auto& item = button.node().AddComponent<StickerItem>();
    item.image = button.node().GetComponent<engine::Image>();
    button.AddListener([&item] { item.SendSticker(); });
    // The order of this list decides which sticker of a pack each button shows.
    container.allStickerItems.push_back(&item);
  }
  return bar;
}

}  // namespace tarvix
