/*
 * Builds the match type screen: a header with a back button, then one card per match type whose
 * buttons call the InitialOnlineLoadingMenu component on the same screen. That component is added
 * first, because the cards store pointers to their labels and buttons in its fields and their
 * callbacks refer to it. Captions, fees and the period text start empty, to be filled through
 * those pointers. The screen is returned inactive.
 */
#include "ui/Widgets.h"
#include "engine/audio/audio.h"
#include "online/InitialOnlineLoadingMenu.h"
#include "online/OnlineMenuManager.h"
#include "online/OnlineScreen.h"

namespace tarvix {

namespace {

namespace palette = ui::palette;

// What differs between the cards. The rows sit 360 apart (380, 20, -340), which leaves a gap of 60
// between buttons 300 high.
struct TypeCard {
  const char* name;
  const char* picture;
  float y;
};

// One match type: its big button with the caption and fee, and a small info button.
engine::Button& BuildTypeCard(engine::Node& panel, const TypeCard& card, engine::Text*& caption, engine::Text*& fee,
                              std::function<void()> choose, std::function<void()> describe) {
  engine::Button& button = ui::PushButton(panel, card.name, card.picture, {820, 300}, {0, card.y}, engine::Color::White(), "",
                                          std::move(choose));
  engine::Node& face = button.node();
  // Caption and fee are references to the caller's pointers, so the menu's own fields are set
  // here. Both labels are children of the button and move with it.
  caption = &ui::Label(face, "Caption", "", {460, 240}, {120, 10}, 56, engine::Color::White(), true);
  ui::Picture(face, "FeePlate", "counter_plate", {260, 110}, {-240, -10}, palette::kDim);
  ui::Picture(face, "Coin", "coin_small", {60, 60}, {-320, -10}, palette::kGold);
  fee = &ui::Label(face, "Fee", "", {160, 90}, {-220, -10}, 48, engine::Color::White(), true);
  ui::PushButton(face, "Info", "icon_info", {90, 90}, {360, 110}, engine::Color::White(), "", std::move(describe));
  return button;
}

}  // namespace

engine::Node& BuildMatchTypeScreen(engine::Node& area) {
  engine::Node& screen = area.AddChild("MatchType");
  auto& menu = screen.AddComponent<InitialOnlineLoadingMenu>();
  menu.music = &screen.AddComponent<engine::AudioSource>();

  ui::Picture(screen, "Header", "panel_header", {900, 170}, {0, 780});
  ui::Label(screen, "Title", "نوع مسابقه را انتخاب کنید", {860, 140}, {0, 785}, 62, engine::Color::White(), true);
  ui::PushButton(screen, "Back", "button_round_red", {130, 138}, {-440, 780}, palette::kRed, "",
                 [] { OnlineMenuManager::ReturnToHome(); });
  // The lookup uses the name given to the button just above and dereferences the result unchecked,
  // so the two names must stay equal.
  ui::Picture(*screen.Find("Back"), "Icon", "icon_back", {80, 80}, {0, 0});

  engine::Node& modes = screen.AddChild("Modes");
  menu.modes = &modes;
  BuildTypeCard(modes, {"Normal", "button_green", 380}, menu.normalText, menu.normalFeeText, [&menu] { menu.FindNormalOpp(); },
                [&menu] { menu.ShowNormalDesc(); });
  menu.ProButton = &BuildTypeCard(modes, {"Pro", "button_blue", 20}, menu.proText, menu.proFeeText,
                                  [&menu] { menu.FindProOpp(); }, [&menu] { menu.ShowProDesc(); });
  menu.VIPButton = &BuildTypeCard(modes, {"VIP", "button_purple", -340}, menu.vipText, menu.vipFeeText,
                                  [&menu] { menu.FindVIPOpp(); }, [&menu] { menu.ShowVIPDesc(); });
  ui::Label(modes, "VipPeriodCaption", "زمان باقی‌مانده مسابقه ویژه:", {700, 80}, {60, -560}, 40, engine::Color::White());
  menu.timerText = &ui::Label(modes, "VipPeriod", "", {700, 80}, {0, -640}, 46, palette::kGold, true);

  menu.loadingPanel = &WaitingOverlay(screen, "LoadingPanel", "در حال جستجوی حریف...", false);
  screen.SetActive(false);
  return screen;
}

}  // namespace tarvix
