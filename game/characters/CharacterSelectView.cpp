/*
 * Builds the character selection screen in code: a header, a back button, a grid of character
 * cards and a pop-up avatar editor, all under the area node passed in. Each card gets a
 * CharacterSelectItem that is filled here and registered with the screen's CharacterSelectManager,
 * and a tap passes that item to the manager's Select. The button listeners refer to nodes and
 * components of this same screen, so those must live as long as the buttons do. The editor and the
 * screen both start inactive; the Avatar button opens the editor, while the returned screen is
 * left for the caller to show.
 */
#include "ui/Widgets.h"
#include "characters/Avatar.h"
#include "characters/CharacterSelectManager.h"
#include "engine/scene/node.h"
#include "online/OnlineMenuManager.h"
#include "online/OnlineScreen.h"
#include "effects/ScalePops.h"

namespace tarvix {

namespace {

namespace palette = ui::palette;

struct CharacterEntry {
  int index;
  const char* name;
  int price;
};

// The cast, the story's people as their pictures draw them: three free characters and three to
// unlock.
constexpr CharacterEntry kCharacters[] = {
    {0, "مازیار", 0}, {1, "ماندانا", 0}, {2, "آتوسا", 0}, {3, "بهادر", 300}, {4, "حاج ذبیح", 600}, {5, "عمو جلال", 1000},
};

// The index, not the place in the array, picks the pictures: index 3 gives
// "online_char_3_neutral", "online_char_3_happy" and "online_char_3_sad".
CharacterLook LookOf(const CharacterEntry& entry) {
  const std::string base = "online_char_" + std::to_string(entry.index);
  return {entry.index, entry.name, base + "_neutral", base + "_happy", base + "_sad"};
}

void BuildCharacter(engine::Node& grid, CharacterSelectManager& manager, const CharacterEntry& entry, int slot) {
  // Right to left, as the game reads.
  const engine::Vec2 at{300 - 300 * static_cast<float>(slot % 3), 330 - 480 * static_cast<float>(slot / 3)};
  engine::Button& button = ui::PushButton(grid, "Character" + std::to_string(entry.index), "panel_small", {280, 440}, at,
                                          engine::Color::White(), "", {});
  engine::Node& card = button.node();
  auto& item = card.AddComponent<CharacterSelectItem>();
  item.look = LookOf(entry);
  item.price = entry.price;
  item.picture = &ui::Picture(card, "Picture", item.look.neutralSprite, {240, 300}, {0, 50});
  // The name and the price plate share the position (0, -160), so showing both at once draws one
  // over the other. Their texts start empty here.
  item.nameText = &ui::Label(card, "Name", "", {260, 80}, {0, -160}, 44, palette::kTitle, true);
  engine::Node& priceView = ui::Picture(card, "Price", "counter_plate", {220, 90}, {0, -160}, palette::kDim).node();
  ui::Picture(priceView, "Coin", "coin_small", {52, 52}, {-70, 0}, palette::kGold);
  item.priceText = &ui::Label(priceView, "Amount", "", {140, 80}, {20, 0}, 40, engine::Color::White(), true);
  item.priceView = &priceView;
  // The captures bind to the components themselves, not to locals of this function, so they stay
  // valid after it returns.
  button.AddListener([&manager, &item] { manager.Select(item); });
  manager.allCharacters.push_back(&item);
}

void BuildAvatarEditor(engine::Node& screen) {
  engine::Node& editor = screen.AddChild("AvatarEditor");
  editor.drawOrder = 40;
  engine::Node& card = PoppingCard(editor, {900, 1100});
  auto& avatar = card.AddComponent<Avatar>();
  ui::Picture(card, "Base", "avatar_base", {320, 320}, {0, 300});
  avatar.hair = &ui::Picture(card, "Hair", "hair_0", {320, 320}, {0, 300});
  auto& container = card.AddComponent<AvatarItemsContainer>();
  container.avatar = &avatar;
  container.hairSprites = {"hair_0", "hair_1", "hair_2", "hair_3", "hair_4"};
  engine::Node& parts = card.AddChild("Parts");
  ui::PushButton(parts, "Hair", "button_small_blue", {300, 140}, {0, 0}, palette::kBlue, "مو",
                 [&container] { container.FillItemsContainer("hair"); });
  container.partButtons = &parts;
  engine::Node& items = card.AddChild("Items");
  items.localPosition = {0, 40, 0};
  items.SetActive(false);
  container.items = &items;
  // Closing also swaps the item list back for the part buttons, so the next opening starts from
  // the choice of part.
  ui::PushButton(card, "Close", "button_small_green", {300, 140}, {0, -440}, palette::kGreen, "تمام",
                 [&editor, &parts, &items] {
                   items.SetActive(false);
                   parts.SetActive(true);
                   editor.SetActive(false);
                 });
  editor.SetActive(false);
  ui::PushButton(screen, "Avatar", "button_small_purple", {300, 130}, {330, -780}, palette::kPurple, "آواتار",
                 [&editor] { editor.SetActive(true); });
}

}  // namespace

engine::Node& BuildCharacterSelectScreen(engine::Node& area) {
  engine::Node& screen = area.AddChild("CharacterSelect");
  auto& manager = screen.AddComponent<CharacterSelectManager>();
  ui::Picture(screen, "Header", "panel_header", {900, 170}, {0, 780});
  ui::Label(screen, "Title", "شخصیت خود را انتخاب کنید", {860, 140}, {0, 785}, 62, engine::Color::White(), true);
  ui::PushButton(screen, "Back", "button_round_red", {130, 138}, {-440, 780}, palette::kRed, "", [] {
    if (OnlineMenuManager::instance) OnlineMenuManager::instance->GoToInitialOnlineLoadingMenu();
  });
  ui::Picture(*screen.Find("Back"), "Icon", "icon_back", {80, 80}, {0, 0});
  engine::Node& grid = screen.AddChild("Characters");
  int slot = 0;
  for (const CharacterEntry& entry : kCharacters) BuildCharacter(grid, manager, entry, slot++);
  BuildAvatarEditor(screen);
  screen.SetActive(false);
  return screen;
}

}  // namespace tarvix
