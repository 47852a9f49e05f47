/*
 * Builds the shared nodes of a gameplay screen under the canvas it is given and hands pointers to
 * them to the scripts that drive them. Draw orders stack the parts: praise at 40, the rating popup
 * at 80, the result popup at 90. The button and hook callbacks hold the shared scripts by
 * reference and the music by pointer, so both must outlive the popups.
 */
#include "Level_Scripts/GameplayParts.h"

#include "Level_Scripts/BravoScript.h"
#include "ui/Widgets.h"
#include "cookie/CookiePictures.h"
#include "cookie/SharedCookieScripts.h"

namespace tarvix {

namespace palette = ui::palette;

CoinBoxScript& BuildCoinBox(engine::Node& canvas, float topBarY) {
  engine::Node& box = canvas.AddChild("CoinBox");
  box.localPosition = {340, topBarY, 0};
  box.size = {320, 130};
  AddPicture(box, "Plate", "counter_plate", palette::kDim, {320, 120});
  AddPicture(box, "Coin", "coin", palette::kGold, {96, 96}, {-110, 0, 0});
  engine::Text& count = ui::Label(box, "Count", "", {180, 100}, {30, 0}, 28, palette::kTitle, true);
  // Scaled by 2, the 90 by 50 box covers the same 180 by 100 area asked for above, and the size 28
  // text appears as 56. CoinBoxScript's flourish grows the label to 3 and returns it to 2, so this
  // scale and that one must agree.
  count.node().localScale = {2, 2, 1};
  count.node().size = {90, 50};
  auto& coins = box.AddComponent<CoinBoxScript>();
  coins.coinText = &count;
  return coins;
}

void BuildPraise(engine::Node& canvas) {
  engine::Node& holder = canvas.AddChild("Praise");
  holder.localPosition = {0, 150, 0};
  holder.drawOrder = 40;
  auto& bravo = holder.AddComponent<BravoScript>();
  bravo.bravoSpriteList = {"bravo_0", "bravo_1", "bravo_2", "bravo_3", "bravo_4"};
  bravo.warningSpriteList = {"warning_0"};
  bravo.bravoSize = {360, 360};
}

void BuildRatePopup(engine::Node& canvas, SharedCookieScripts& shared) {
  engine::Node& panel = canvas.AddChild("RatePopup");
  panel.drawOrder = 80;
  ui::DimLayer(panel, "Dim");
  ui::Card(panel, "Card", {880, 620}, {0, 0});
  ui::Label(panel, "Title", "از بازی لذت می‌برید؟", {800, 110}, {0, 200}, 64, palette::kTitle, true);
  ui::Label(panel, "Body", "با امتیاز دادن به تارویکس به ما دلگرمی بدهید.", {760, 160}, {0, 60}, 44, palette::kInk);
  // Captions on one line inside their buttons, at one size for both.
  const auto caption = [](engine::Button& button, std::string_view text) {
    ui::Label(button.node(), "Caption", text, {300, 100}, {0, 4}, 50, engine::Color::White(), true).wrap = false;
  };
  caption(ui::PushButton(panel, "Yes", "button_small_green", {340, 150}, {190, -170}, palette::kGreen, "",
                         [&shared] { shared.RateYes(); }),
          "امتیاز می‌دهم");
  caption(ui::PushButton(panel, "No", "button_small_gray", {340, 150}, {-190, -170},
                         engine::Color::Bytes(150, 150, 150), "", [&shared] { shared.RateNo(); }),
          "بعداً");
  // Starts hidden; PanelTakesBackKey lets this panel answer the back key only while it is active.
  panel.SetActive(false);
  shared.ratePanel = &panel;
}

LevelFinishPopup& BuildResultPopup(engine::Node& canvas, SharedCookieScripts& shared, engine::AudioSource* music,
                                   std::function<void()> nextLevel, std::function<void()> home) {
  LevelFinishPopup& popup = BuildLevelFinishPopup(canvas);
  popup.node().drawOrder = 90;
  if (popup.videoButton) shared.videoButton = &popup.videoButton->node();
  // A screen may pass null for music; muting then does nothing.
  popup.hooks.muteMusic = [music](bool mute) {
    if (music) music->SetMute(mute);
  };
  popup.hooks.enableVideoButton = [&shared](bool isActive) { shared.EnableVideoButton(isActive); };
  // The callback is moved into the button's listener, so a popup without that button simply drops
  // it.
  if (popup.nextLevelButton) popup.nextLevelButton->AddListener(std::move(nextLevel));
  if (popup.homeButton) popup.homeButton->AddListener(std::move(home));
  return popup;
}

}  // namespace tarvix
