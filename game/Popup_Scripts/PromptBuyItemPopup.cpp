/*
 * Asks whether to spend coins on a character or a sticker pack, then carries out the purchase. An
 * Offer call records the item in static fields and passes the filled-in sentence and picture to
 * Open, which shows the card. Buy reads the price back through Price, takes the coins, unlocks the
 * item and ends in Cancel, which hides the card and forgets both items. itemType decides which of
 * the two pointers counts, so it has to be set together with its pointer.
 */
#include "Popup_Scripts/PromptBuyItemPopup.h"

#include "Helper_Scripts/GameManager.h"
#include "Level_Scripts/CoinBoxScript.h"
#include "WebService_Scripts/WebServices/GetOpponentWebService.h"
#include "characters/CharacterSelectItem.h"
#include "engine/scene/node.h"
#include "online/StickerPack.h"
#include "ui/Widgets.h"
#include "effects/ScalePops.h"

namespace tarvix {

namespace {

// "میتوانید" keeps its zero-width non-joiner after the first two letters.
constexpr std::string_view kCharacterText =
    "با {0} سکه می\u200cتوانید شخصیت {1} را برای همیشه باز کرده و هر وقت خواستید انتخاب کنید";
constexpr std::string_view kStickerPackText =
    "با {0} سکه می\u200cتوانید این بسته استیکر را برای همیشه باز کرده و هر وقت خواستید استفاده کنید";

// Replaces the first {0} and the first {1}; the 3 is the length of a marker. A pattern without
// {1}, such as the sticker one, leaves `second` unused.
std::string Fill(std::string_view pattern, const std::string& first, const std::string& second = {}) {
  std::string text(pattern);
  if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, first);
  if (const size_t at = text.find("{1}"); at != std::string::npos) text.replace(at, 3, second);
  return text;
}

}  // namespace

// The selection is static and would outlive this component, so it is cleared here and no pointer
// to an item of a closed scene stays behind.
void PromptBuyItemPopup::OnDestroy() {
  selectedChar = nullptr;
  selectedStickerPack = nullptr;
  ReleaseInstance();
}

void PromptBuyItemPopup::OfferCharacter(CharacterSelectItem& character) {
  itemType = ItemType::character;
  selectedChar = &character;
  Open(Fill(kCharacterText, std::to_string(character.price), character.look.characterName), character.look.neutralSprite);
}

void PromptBuyItemPopup::OfferStickerPack(StickerPack& pack) {
  itemType = ItemType::sticker;
  selectedStickerPack = &pack;
  // A pack without an image gives an empty picture name instead of dereferencing null.
  Open(Fill(kStickerPackText, std::to_string(pack.price)), pack.packImage ? pack.packImage->picture : std::string());
}

void PromptBuyItemPopup::Open(std::string_view text, const std::string& picture) {
  if (promptText) ui::SetText(*promptText, text);
  if (characterImage) characterImage->picture = picture;
  if (content) content->SetActive(true);
}

// Gives -1 when nothing is selected, which Buy refuses; a price of 0 is a valid, free item.
int PromptBuyItemPopup::Price() const {
  if (itemType == ItemType::character) return selectedChar ? selectedChar->price : -1;
  return selectedStickerPack ? selectedStickerPack->price : -1;
}

void PromptBuyItemPopup::Buy() {
  GameManager& game = *GameManager::instance;
  const int price = Price();
  if (price >= 0 && game.player.CoinCount >= price) {
    // Just one of the two branches takes the coins. The coin box gets a negative amount: a price
    // of 300 becomes Increment(-300, 0.5f).
    if (CoinBoxScript::instance) CoinBoxScript::instance->Increment(-price, 0.5f);
    else game.DeductCoins(price);
    if (itemType == ItemType::character) {
      selectedChar->Unlock();
    } else {
      selectedStickerPack->Unlock();
      // Adds the pack to the list already held in memory, each index closed by a semicolon: pack 4
      // appends "4;".
      GetOpponentWebService::result.Stickers += std::to_string(selectedStickerPack->stickerPackIndex) + ";";
    }
  }
  // Reached with or without a purchase, so too few coins also closes the popup. It must come after
  // the unlocking, because it nulls the pointers used there.
  Cancel();
}

void PromptBuyItemPopup::Cancel() {
  selectedChar = nullptr;
  selectedStickerPack = nullptr;
  if (content) content->SetActive(false);
}

bool PromptBuyItemPopup::isShown() const { return content && content->activeSelf(); }

PromptBuyItemPopup& BuildPromptBuyItemPopup(engine::Node& parent) {
  engine::Node& holder = parent.AddChild("PromptBuyItem");
  holder.drawOrder = 85;  // over the wheel and the area's popups' level, under the sorry popup
  auto& popup = holder.AddComponent<PromptBuyItemPopup>();
  // PoppingCard receives popup.content to fill in, so it has to run before the dereference below.
  engine::Node& card = PoppingCard(holder, popup.content, {900, 900});
  engine::Node& content = *popup.content;
  popup.characterImage = &ui::Picture(card, "Picture", "", {260, 260}, {0, 250});
  popup.promptText = &ui::Label(card, "Text", "", {800, 300}, {0, -20}, 44, ui::palette::kInk);
  ui::PushButton(card, "Buy", "button_green", {340, 150}, {190, -300}, engine::Color::White(), "خرید",
                 [&popup] { popup.Buy(); });
  ui::PushButton(card, "Cancel", "button_red", {340, 150}, {-190, -300}, engine::Color::White(), "انصراف",
                 [&popup] { popup.Cancel(); });
  content.SetActive(false);
  return popup;
}

}  // namespace tarvix
