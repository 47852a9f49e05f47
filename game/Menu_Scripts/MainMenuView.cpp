// The "MainMenu" scene's nodes: the home page, the mode-select panel, the locked-mode offer,
// level select, the story player for replays, and the shared popups.
#include <string>

#include "Helper_Scripts/EnumHelpers.h"
#include "Level_Scripts/LevelSelectManager.h"
#include "Level_Scripts/LockScript.h"
#include "Level_Scripts/NameHelper.h"
#include "Menu_Scripts/MainMenuScript.h"
#include "Menu_Scripts/SwipeMenuScript.h"
#include "Popup_Scripts/ForceUpdatePopup.h"
#include "Popup_Scripts/LoginPopup.h"
#include "Popup_Scripts/PopupManager.h"
#include "Popup_Scripts/SettingsPopup.h"
#include "Popup_Scripts/SignupPopup.h"
#include "Popup_Scripts/SorryPopup.h"
#include "effects/CloudScript.h"
#include "effects/EditionLooks.h"
#include "effects/IdleMotions.h"
#include "effects/ScalePops.h"
#include "effects/UICompatibility.h"
#include "engine/ui/camera.h"
#include "rewards/PresentPopup.h"
#include "rewards/PrizeListPopup.h"
#include "rewards/ReferralPopup.h"
#include "rewards/SpiderScript.h"
#include "online/LeaderboardScript.h"
#include "online/LeaderboardView.h"
#include "rewards/VideoAd_Scripts/VideoAdManager.h"
#include "story/StoryTeller.h"
#include "story/TutorialScript.h"
#include "ui/Widgets.h"

namespace tarvix {

namespace {

using engine::Color;
using engine::Node;

// One row builds one card in BuildModeCard: the mode supplies the node's name, the text its
// buttons send, and the slot for its views and lock. Both caption indices sit in the row, and the
// edition being built picks one of them.
struct ModeCard {
  GameplayModes mode;
  std::size_t nameIndex, englishNameIndex;  // in modeNames
  const char* picture;
  float y;
};

// Each mode appears once, since a second row for the same mode would overwrite the first one's
// entries in modeButtons and locks. The y values fall by 250 and a card is 220 tall, which leaves
// a gap of 30. The first row, for example, takes modeNames[1] in the Persian hub and modeNames[5]
// in the English one.
constexpr ModeCard kModeCards[] = {
    {GameplayModes::CookieMode, 1, 5, "button_orange", 470},
    {GameplayModes::DonutMode_1, 0, 4, "button_blue", 220},
    {GameplayModes::BonzaMode, 2, 6, "button_purple", -30},
    {GameplayModes::DonutMode_2, 3, 7, "button_green", -280},
    {GameplayModes::JellyMode, 8, 9, "button_red", -530},
};

// Returns the number's text rather than the plate, because the text is what the menu updates.
// Callers that need the rest of the plate go through the text's parent, as BuildHub does to reach
// the child named "Icon"; renaming that child would break the lookup. The text starts empty.
engine::Text& CounterPlate(Node& parent, std::string name, std::string icon, float x) {
  Node& plate = ui::Picture(parent, name, "word_plate", {320, 110}, {x, 860}).node();
  ui::Picture(plate, "Icon", std::move(icon), {96, 96}, {-115, 0});
  engine::Text& text = ui::Label(plate, "Count", "", {200, 90}, {30, 0}, 54, ui::palette::kTitle, true);
  text.rightToLeft = false;
  text.node().AddComponent<FontState>().fontEn = kEnglishFont;  // the face of the play screens' coin box
  return text;
}

// A star that now and then spins in over the coin and out again: the coins catch the light.
void AddCoinGlint(Node& coin) {
  // Being a child of the coin, the glint moves and scales with it. Its centre lies 30 right and 30
  // up, so on the 96-wide coin a full-size star reaches 60 from the middle, a little past the edge
  // at 48.
  Node& glint = ui::Picture(coin, "Glint", "particle_star", {60, 60}, {30, 30}).node();
  glint.localScale = {0, 0, 1};  // unseen until its first spin
  glint.AddComponent<WaitAndPlayAnimation>();
}

// The button gets no caption, only an icon laid over its plate. It hands back its node so that a
// caller can keep it (the rate button) or add a component to it (the gifts button).
Node& RoundButton(Node& parent, std::string name, std::string plate, std::string icon, engine::Vec2 position,
                  std::function<void()> onClick) {
  auto& button = ui::PushButton(parent, std::move(name), std::move(plate), {120, 120}, position, Color::White(), "",
                                std::move(onClick));
  ui::Picture(button.node(), "Icon", std::move(icon), {72, 72}, {0, 4});
  return button.node();
}

// The hub's own words in each edition.
struct HubTexts {
  // The two tables below fill these fields by position, and all the words share one type, so two
  // swapped entries would still compile and show up on the wrong control. A new field has to be
  // added to both tables in the same place.
  const char* logo;
  const char* tagline;
  const char* play;
  const char* online;
  const char* boardTitle;
  const char* boardHint;
  const char* shopTitle;
  const char* shopGifts;
  const char* giftsButton;
  const char* spider;
  const char* modesTitle;
  const char* jelly;
  const char* loading;
  bool english;
  // Every label that takes its words from this table should take its writing from here too, so
  // that the text and its script cannot disagree.
  ui::Writing writing() const { return ui::WritingOf(english); }
};

constexpr HubTexts kPersianHub{"تارویکس", "بازی کلمات، قصه و مسابقه", "بازی", "بازی آنلاین", "جدول امتیازها",
                               "با حساب خودت در جدول هفته رقابت کن", "فروشگاه", "هر روز سکه هدیه بگیر", "هدیه ها",
                               "هدیه امروزت را بگیر!",
                               "انتخاب بخش", "پازل ژله‌ای", "در حال بارگذاری...", false};
constexpr HubTexts kEnglishHub{"Tarvix", "Words, stories and races", "Play", "Online", "Leaderboard",
                               "Race this week's board with your own account", "Shop", "Free coins every day", "Gifts", "Take today's gift",
                               "Choose a part", "Jelly puzzle", "Loading", true};

// The buttons hold the menu by reference and call it when pressed, so the menu component has to
// live as long as this page. Both hang under the same canvas, which keeps that true.
void BuildHomePage(Node& home, MainMenuScript& menu, const HubTexts& texts) {
  ui::Picture(home, "Rays", "rays", {1300, 1300}, {0, 300}, Color::Bytes(255, 220, 150, 110));
  ui::Label(home, "Logo", texts.logo, {1000, 260}, {0, 600}, 190, ui::palette::kOrange, true, texts.writing());
  ui::Label(home, "Tagline", texts.tagline, {900, 100}, {0, 450}, 56, ui::palette::kTitle, false, texts.writing());
  ui::Picture(home, "Glow", "glow", {640, 640}, {0, 120});
  ui::Picture(home, "Hero", "story_maziyar_Happy", {480, 480}, {0, 120});
  auto& play = ui::PushButton(home, "Play", "button_green", {640, 210}, {0, -380}, Color::White(), texts.play,
                              [&menu] { menu.OnPointerDownPlay(); }, texts.writing());
  ui::Picture(play.node(), "Icon", "icon_play", {100, 100}, {-220, 6});
  auto& online = ui::PushButton(home, "Online", "button_purple", {520, 140}, {0, -590}, Color::White(), texts.online,
                                [&menu] { menu.LoadOnlineMode(); }, texts.writing());
  ui::Picture(online.node(), "Icon", "icon_online", {80, 80}, {-190, 4});
  RoundButton(home, "Settings", "button_round_blue", "icon_settings", {-440, 720}, [&menu] { menu.ShowSettingPopup(); });
  // Kept in the menu so that its script can reach this button later; the settings button beside it
  // needs no such handle.
  menu.rateButton = &RoundButton(home, "Rate", "button_round_orange", "icon_rate", {-440, 580}, [&menu] { menu.RateCafeBazaar(); });
  // The popup manager is looked up at the press, not captured here, because BuildHub creates it
  // after the home page. With no manager present the press does nothing. The news button works the
  // same way.
  RoundButton(home, "Gifts", "button_round_green", "icon_gift", {440, 720}, [] {
    if (PopupManager::instance) PopupManager::instance->ShowPrizeList();
  }).AddComponent<DistractButton>();  // free coins: worth a wiggle now and then
  RoundButton(home, "News", "button_round_orange", "icon_info", {440, 580}, [] {
    if (PopupManager::instance) PopupManager::instance->NewsButton_Clicked();
  });
}

// Pictures and labels only: nothing here is pressed or registered with the menu, so the function
// does not take it. The leaderboard popup is a separate node that BuildHub adds to the canvas.
void BuildLeaderboardPage(Node& page, const HubTexts& texts) {
  Node& card = ui::Card(page, "Board", {920, 1100}, {0, 40});
  ui::Picture(card, "Badge", "league_badge", {220, 220}, {0, 400});
  ui::Label(card, "Title", texts.boardTitle, {800, 120}, {0, 240}, 76, ui::palette::kTitle, true, texts.writing());
  ui::Label(card, "Hint", texts.boardHint, {800, 100}, {0, 120}, 44, ui::palette::kInk, false, texts.writing());
}

void BuildShopPage(Node& page, MainMenuScript& menu, const HubTexts& texts) {
  ui::Label(page, "Title", texts.shopTitle, {800, 120}, {0, 620}, 84, ui::palette::kTitle, true, texts.writing());
  // The menu keeps the spider that BuildSpider creates on this page, so its script can reach it
  // without searching the tree.
  menu.spider = &BuildSpider(page, texts.spider, texts.english);
  Node& card = ui::Card(page, "Gifts", {900, 420}, {0, -400});
  ui::Picture(card, "Chest", "chest_closed", {220, 220}, {-270, 40});
  ui::Label(card, "Text", texts.shopGifts, {540, 100}, {130, 110}, 46, ui::palette::kTitle, true, texts.writing());
  // Opens the same prize list as the home page's gifts button, and likewise finds the manager only
  // when pressed.
  ui::PushButton(card, "Open", "button_green", {460, 140}, {130, -50}, Color::White(), texts.giftsButton, [] {
    if (PopupManager::instance) PopupManager::instance->ShowPrizeList();
  }, texts.writing());
}

struct TabCard {
  Tab tab;
  const char* name;
  const char* icon;
  float x;
};

// The x values mirror the order of the pages: leaderboard left, home in the middle, shop right.
// The outer buttons are 260 wide around 330, so even at full scale they end at 460, inside the
// bar's half width of 520.
constexpr TabCard kTabCards[] = {
    {Tab::Leaderboard, "LeaderboardTab", "icon_leaderboard", -330},
    {Tab::Home, "HomeTab", "icon_home", 0},
    {Tab::Shop, "ShopTab", "icon_shop", 330},
};

// The bar is a child of the main panel and not of the pages node, so it stays in place while the
// pages pan beneath it.
void BuildTabBar(Node& main, MainMenuScript& menu) {
  Node& bar = ui::Picture(main, "TabBar", "board_plate", {1040, 240}, {0, -820}).node();
  for (const TabCard& card : kTabCards) {
    // Added before the shop button so that it lies behind it. As the button's sibling it also
    // keeps its own 330 size when the button is scaled, whereas the sparkle further down is the
    // button's child and shrinks with it.
    if (card.tab == Tab::Shop) menu.shopGlow = &ui::Picture(bar, "ShopGlow", "glow", {330, 330}, {card.x, 10}).node();
    auto& button = ui::PushButton(bar, card.name, "button_round_blue", {260, 260}, {card.x, 10}, Color::White(), "",
                                  [&menu, tab = card.tab] {
                                    if (tab == Tab::Leaderboard) menu.LeaderBoardButtonClicked();
                                    if (tab == Tab::Home) menu.HomeButtonClicked();
                                    if (tab == Tab::Shop) menu.ShopButtonClicked();
                                  });
    ui::Picture(button.node(), "Icon", card.icon, {150, 150}, {0, 6});
    const bool home = card.tab == Tab::Home;
    // All three buttons are built at 260 and then scaled: home shows at 208, the others at 169.
    // The larger one marks the open page, which is home at the start. Icons are children, so they
    // shrink along with their buttons.
    button.node().localScale = {home ? 0.8f : 0.65f, home ? 0.8f : 0.65f, 1};
    if (card.tab == Tab::Shop)
      menu.shopGlowMask = &ui::Picture(button.node(), "Sparkle", "particle_star", {90, 90}, {80, 90}).node();
    // The slot comes from the tab's enum value, not from its place in kTabCards, so the rows may
    // be reordered freely. The first picture is the one for an open tab, the second for a closed
    // one.
    menu.tabButtons[static_cast<std::size_t>(card.tab)] = {button.node().GetComponent<engine::Image>(),
                                                           "button_round_orange", "button_round_blue"};
  }
  // The loop gave all three buttons the closed picture. Home gets its open one here to agree with
  // the menu's initial currentTab; starting on another tab would mean changing this line and the
  // scales above.
  menu.tabButtons[static_cast<std::size_t>(Tab::Home)].image->picture = "button_round_orange";
}

void BuildMainPanel(Node& canvas, MainMenuScript& menu, const HubTexts& texts) {
  Node& main = canvas.AddChild("MainPanel");
  menu.mainPanel = &main;
  Node& pages = main.AddChild("Pages");
  menu.pages = &pages;
  Node& board = pages.AddChild("LeaderboardPage");
  // The outer pages sit one design width to each side of home, matching the camera positions in
  // TabPositions, where a page is 1080 / 192 = 5.625 units wide. Changing one without the other
  // would make tabs stop between pages.
  board.localPosition = {-engine::kDesignWidth, 0, 0};
  Node& home = pages.AddChild("HomePage");
  Node& shop = pages.AddChild("ShopPage");
  shop.localPosition = {engine::kDesignWidth, 0, 0};
  BuildLeaderboardPage(board, texts);
  BuildHomePage(home, menu, texts);
  BuildShopPage(shop, menu, texts);
  BuildTabBar(main, menu);
  main.AddComponent<SwipeMenuScript>();
  // The pages are mostly buttons: a swipe may start on one, and a swipe that travels takes its press.
  main.AddComponent<UICompatibility>().value = true;
}

// Fills two shared tables as it goes: the mode's views in the menu and its lock picture in the
// lock script. Both are indexed by the mode's enum value, so each needs a slot for every mode in
// kModeCards.
void BuildModeCard(Node& panel, MainMenuScript& menu, LockScript& locks, const ModeCard& card, bool english) {
  const std::string name(ToString(card.mode));
  // The name is copied into the handler because the local string is gone by the time of a press.
  // SelectMode receives only a view of that copy.
  auto& button = ui::PushButton(panel, name, card.picture, {880, 220}, {0, card.y}, Color::White(), "",
                                [&menu, name] { menu.SelectMode(name); });
  Node& face = button.node();
  const std::string& caption = modeNames[english ? card.englishNameIndex : card.nameIndex];
  ui::Label(face, "Name", caption, {460, 110}, {110, 24}, 68, Color::White(), true, ui::WritingOf(english));
  ModeButtonViews& views = menu.modeButtons[static_cast<std::size_t>(card.mode)];
  // The jelly mode gets a story icon instead of stars and a language button, so its languageButton
  // and stars stay null. Code that walks modeButtons has to allow for that.
  if (card.mode != GameplayModes::JellyMode) {
    // Star 0 is the rightmost, at x = 200, and the rest follow leftwards at 140, 80 and 20. With a
    // width of 54 and a step of 60, they stand 6 apart.
    for (std::size_t star = 0; star < 4; ++star)
      views.stars[star] = &ui::Picture(face, "Star" + std::to_string(star), "star_empty", {54, 54},
                                       {200.f - 60.f * static_cast<float>(star), -50});
    auto& language = ui::PushButton(face, "Language", "icon_lang_fa", {130, 130}, {-330, 4}, Color::White(), "",
                                    [&menu, name] { menu.ChangeLanguage(name); });
    views.languageButton = language.node().GetComponent<engine::Image>();
  } else {
    ui::Picture(face, "StoryIcon", "icon_story", {110, 110}, {-330, 4});
  }
  Node& lock = ui::Picture(face, "Lock", "lock", {110, 110}, {-180, 4}).node();
  locks.locks[static_cast<std::size_t>(card.mode)] = &lock;
}

void BuildModeSelect(Node& canvas, MainMenuScript& menu, const HubTexts& texts) {
  Node& panel = canvas.AddChild("ModeSelect");
  // The panel starts hidden, and ModeSelectScripts refreshes languages and stars whenever it is
  // shown, so the placeholder pictures set on the cards here are not the final ones.
  panel.SetActive(false);
  menu.modeSelectPanel = &panel;
  Node& header = ui::Picture(panel, "Header", "panel_header", {760, 180}, {0, 690}).node();
  ui::Label(header, "Title", texts.modesTitle, {640, 120}, {0, 14}, 72, Color::White(), true, texts.writing());
  auto& back = ui::PushButton(panel, "Back", "button_round_red", {120, 120}, {-440, 690}, Color::White(), "",
                              [&menu] { menu.CloseModeSelect(); });
  ui::Picture(back.node(), "Icon", "icon_back", {70, 70}, {0, 4});
  // The lock script has to exist before the cards are built, since each card writes its lock
  // picture into it.
  auto& locks = panel.AddComponent<LockScript>();
  menu.lockScript = &locks;
  for (const ModeCard& card : kModeCards) BuildModeCard(panel, menu, locks, card, texts.english);
  // The jelly puzzle keeps no levels to pick from: its card opens the puzzle at once.
  auto& jelly = ui::PushButton(panel, "JellyPuzzle", "button_purple", {880, 150}, {0, -770}, Color::White(), "",
                               [&menu] { menu.OpenJellyPuzzle(); });
  ui::Label(jelly.node(), "Name", texts.jelly, {560, 100}, {80, 4}, 60, Color::White(), true, texts.writing());
  ui::Picture(jelly.node(), "Icon", "jelly_tile", {110, 110}, {-330, 4});
  panel.AddComponent<ModeSelectScripts>();
}

// The message and the price are built empty, and no edition texts are passed in. Whoever shows
// this panel has to fill both through the menu's pointers first, or the player sees a blank card.
void BuildLockedModePanel(Node& canvas, MainMenuScript& menu) {
  Node& panel = canvas.AddChild("NotEnoughStars");
  panel.drawOrder = 45;
  menu.notEnoughStarsPanel = &panel;
  Node& card = PoppingCard(panel, {880, 700});
  ui::Picture(card, "Lock", "lock", {150, 150}, {0, 250});
  menu.notEnoughStarsText = &ui::Label(card, "Message", "", {780, 240}, {0, 50}, 46, ui::palette::kInk);
  auto& unlock = ui::PushButton(card, "Unlock", "button_orange", {620, 170}, {0, -200}, Color::White(), "",
                                [&menu] { menu.UnlockModeWithCoin(); });
  menu.unlockButton = &unlock.node();
  menu.unlockPriceText = &ui::Label(unlock.node(), "Price", "", {560, 110}, {0, 6}, 52, Color::White(), true);
  auto& close = ui::PushButton(card, "Close", "button_round_red", {110, 110}, {390, 320}, Color::White(), "",
                               [&menu] { menu.CloseNotEnoughStarsPanel(); });
  ui::Picture(close.node(), "Icon", "icon_close", {60, 60}, {0, 2});
  panel.SetActive(false);
}

// Its draw order of 200 is well above the 45 of the locked-mode offer. It stays hidden until
// something activates it through the menu's pointer.
void BuildLoadingPanel(Node& canvas, MainMenuScript& menu, const HubTexts& texts) {
  Node& panel = canvas.AddChild("Loading");
  panel.drawOrder = 200;
  menu.loadingPanel = &panel;
  ui::DimLayer(panel, "Dim");
  ui::Label(panel, "Text", texts.loading, {800, 120}, {0, 0}, 64, Color::White(), true, texts.writing());
  panel.SetActive(false);
}

// Both editions share this one builder and differ only in the texts passed in. The menu component
// comes early because the builders store their nodes in it; the list of popups comes late because
// it reads pointers that the popup builders return.
void BuildHub(Node& root, const HubTexts& texts) {
  Node& canvas = root.AddChild("Canvas");
  canvas.AddComponent<engine::Canvas>();
  canvas.SetActive(false);  // the menu's Awake sees a complete tree
  ui::Picture(canvas, "Backdrop", "bg_menu", {engine::kDesignWidth, engine::kDesignHeight}, {0, 0});
  BuildClouds(canvas);
  auto& menu = canvas.AddComponent<MainMenuScript>();
  // Set while the canvas is still inactive, so the menu already knows its edition when it wakes.
  menu.englishHub = texts.english;
  BuildMainPanel(canvas, menu, texts);
  BuildModeSelect(canvas, menu, texts);
  LeaderboardScript& leaderboard = BuildLeaderboardPopup(canvas);
  menu.coinCounter = &CounterPlate(canvas, "Coins", "coin", 330);
  AddCoinGlint(*menu.coinCounter->node().parent()->Find("Icon"));
  menu.starCounter = &CounterPlate(canvas, "Stars", "star_small", -330);
  menu.levelSelect = &BuildLevelSelectPanel(canvas);
  BuildLockedModePanel(canvas, menu);
  BuildTutorial(canvas);
  BuildStoryTeller(canvas);
  PopupManager& popups = BuildPopupManager(canvas, texts.english);
  SorryPopup& sorry = BuildSorryPopup(canvas, texts.english);
  SignupPopup& signup = BuildAccountPopups(canvas, texts.english);
  // The login popup is reached through the sign-up popup, as one builder makes both. These
  // pointers must be set before the popup list below, which reads settingsPopup from the menu.
  menu.signupPopup = &signup;
  menu.loginPopup = signup.loginPopup;
  menu.settingsPopup = &BuildSettingsPopup(canvas, menu, texts.english);
  // Topmost first: what back closes, and what stops the pages from swiping.
  menu.popups = {
      {popups.forceUpdatePopup->content, {}},
      {sorry.content, [&sorry] { sorry.ClosePopup(); }},
      {popups.claimPrizePopup, {}},
      {popups.referralEntryPopup->content, [&popups] { popups.referralEntryPopup->Close(); }},
      {popups.prizeListPopup->referralPopup->content, [&popups] { popups.prizeListPopup->referralPopup->Close(); }},
      {popups.presentPopup->content, [&popups] { popups.presentPopup->HideInformationPopup(); }},
      {signup.content, [&signup] { signup.RejectSignup(); }},
      {signup.loginPopup->content, [&signup] { signup.loginPopup->Reject(); }},
      {popups.prizeListPopup->content, [&popups] { popups.prizeListPopup->Close(); }},
      {menu.settingsPopup->content, [&menu] { menu.settingsPopup->Close(); }},
      {&leaderboard.node(), [&leaderboard] { leaderboard.Close(); }},
  };
  BuildLoadingPanel(canvas, menu, texts);
  VideoAdManager::Ensure();
  // Has to stay last: this wakes the menu, which by then has its panels, counters and popups in
  // place. A node that the menu needs should be built above this line.
  canvas.SetActive(true);
}

}  // namespace

// The table is only read while the scene is being built, and its words are string literals, so
// nothing in the tree depends on a temporary.
void BuildMainMenu(Node& root) { BuildHub(root, kPersianHub); }

void BuildMainMenuEnglish(Node& root) { BuildHub(root, kEnglishHub); }

}  // namespace tarvix
