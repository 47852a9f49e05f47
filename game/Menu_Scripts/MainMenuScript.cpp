/*
 * Runs the main menu: its tabs, the way through mode select to level select, the back key, sound
 * and the unlocking of modes for coins. Awake installs hooks through which GameManager reaches the
 * menu, Start restores the place the player came back to, and Update handles keys. SelectMode
 * either opens level select or fills the locked-mode panel, leaving mode, language and price in
 * members that UnlockModeWithCoin later uses. Player data and the selected mode live in
 * GameManager, whose instance must exist before Start.
 */
#include "Menu_Scripts/MainMenuScript.h"

#include <optional>
#include <string>

#include "Helper_Scripts/GameManager.h"
#include "Helper_Scripts/Prefs.h"
#include "Helper_Scripts/SoundManager.h"
#include "Level_Scripts/LevelSelectManager.h"
#include "Level_Scripts/LockScript.h"
#include "Level_Scripts/StarScripts.h"
#include "Menu_Scripts/BackKeyConfirm.h"
#include "Menu_Scripts/Edition.h"
#include "Menu_Scripts/LockedModeOffer.h"
#include "Menu_Scripts/SwipeMenuScript.h"
#include "Popup_Scripts/LoginPopup.h"
#include "Popup_Scripts/PopupManager.h"
#include "Popup_Scripts/SettingsPopup.h"
#include "Popup_Scripts/SignupPopup.h"
#include "Popup_Scripts/SorryPopup.h"
#include "WebService_Scripts/WebServices/InitialDataWebServices.h"
#include "WebService_Scripts/WebServices/RegisterWebServices.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/util/settings.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/persian.h"
#include "engine/tween/tweens.h"
#include "rewards/DailyGift.h"
#include "rewards/SpiderScript.h"
#include "social/IntentManager.h"
#include "story/TutorialScript.h"
#include "jelly/JellyGameplayScripts.h"
#include "ui/Widgets.h"

namespace tarvix {

namespace {

constexpr const char* kSceneNames[] = {"MainMenu", "MainMenuEnglish"};
constexpr char kOnlineScene[] = "OnlineGameplay";
constexpr int kDeveloperCoins = 1000;

GameManager& Game() { return *GameManager::instance; }

// Tries the enum values from 0 up to JellyMode, so the values must be contiguous with JellyMode
// last. An unknown name gives nullopt, which callers treat as "do nothing".
std::optional<GameplayModes> ParseMode(std::string_view name) {
  for (int value = 0; value <= static_cast<int>(GameplayModes::JellyMode); ++value) {
    const auto mode = static_cast<GameplayModes>(value);
    if (ToString(mode) == name) return mode;
  }
  return std::nullopt;
}

int StarsOf(GameplayModes mode, Lang lang) {
  const bool en = lang == Lang::En;
  switch (mode) {
    case GameplayModes::DonutMode_1: return en ? StarScripts::CalculateDonut_1_En_Stars() : StarScripts::CalculateDonut_1_Fa_Stars();
    case GameplayModes::DonutMode_2: return en ? StarScripts::CalculateDonut_2_En_Stars() : StarScripts::CalculateDonut_2_Fa_Stars();
    case GameplayModes::BonzaMode: return en ? StarScripts::CalculateBonza_En_Stars() : StarScripts::CalculateBonza_Fa_Stars();
    case GameplayModes::CookieMode: return en ? StarScripts::CalculateCookie_En_Stars() : StarScripts::CalculateCookie_Fa_Stars();
    case GameplayModes::JellyMode: return 0;
  }
  return 0;
}

}  // namespace

void MainMenuScript::Awake() {
  ClaimInstance(this);
  // Both hubs get the same callback. It looks up `instance` when called instead of capturing this
  // menu, so it does nothing while no menu is alive.
  for (const char* scene : kSceneNames)
    GameManager::hooks.coinDisplays[scene] = [] {
      if (instance) instance->SetUiElements();
    };
  GameManager::hooks.closeLockedModePanel = [] {
    if (instance) instance->notEnoughStarsPanel->SetActive(false);
  };
}

void MainMenuScript::OnDestroy() {
  // Clears the hook only while this menu is still the current one; otherwise it would remove the
  // hook of a menu that has taken over. The test has to come before the instance is released.
  if (instance == this) GameManager::hooks.closeLockedModePanel = {};
  ReleaseInstance();
}

void MainMenuScript::Start() {
  GameManager& game = Game();
  if (rateButton) rateButton->SetActive(false);
  SetShopButtonState();
  game.SetUiElements();
  // Coming back from a level goes through SelectMode just as a press on the mode's button does,
  // lock check included. The flag is then cleared, so the next arrival starts on the home panel.
  if (game.backToLevelSelect) {
    mainPanel->SetActive(false);
    modeSelectPanel->SetActive(true);
    SelectMode(ToString(game.selectedMode));
    game.backToLevelSelect = false;
  }
  if (openOnShop) {  // a hint refused for coins sent the player here
    openOnShop = false;
    GoToShop();
  }
  if (game.isMute) MuteAllSounds(); else UnMuteAllSounds();
  if (SoundManager::instance) SoundManager::instance->StopAllSounds();
  // The English edition and the English hub skip the sign-up prompt below.
  if (IsEnglishEdition() || englishHub) return;
  if (!RegisterWebServices::IsRegistered(game.player)) {
    RegisterWebServices::isNormal = true;
    if (signupPopup) signupPopup->Show();
  }
}

void MainMenuScript::Update() {
  if (ShowReferralEntryPopup) {
    ShowReferralEntryPopup = false;
    if (PopupManager::instance) PopupManager::instance->ShowReferralEntryPopup();
  }
  GiveDeveloperCoins();
  // One press does one thing: it goes to an open popup, else closes mode select, else counts
  // towards quitting. The order matters, as a popup may lie over either panel.
  if (!engine::CurrentInput().GetKeyDown(engine::Key::Back)) return;
  if (BackClosesPopup()) return;
  if (!mainPanel->activeSelf()) {
    CloseModeSelect();
    return;
  }
  const char* warning =
      IsEnglishEdition() || englishHub ? "To return to main menu press back again" : "برای خروج بار دیگر دکمه back را بزنید";
  if (!ConfirmBackKey(*this, quitTrigger, engine::PersianDisplay(warning))) return;
  // quitApplication, when set, takes the place of the runtime's own quit.
  if (quitApplication) quitApplication(); else engine::Runtime::Current().RequestQuit();
}

// A developer's shortcut, off unless the settings ask for it: the server takes the coins a
// device reports, so no player's copy may mint them.
void MainMenuScript::GiveDeveloperCoins() {
  engine::Input& input = engine::CurrentInput();
  // A Q typed into a focused text field does not count.
  if (!input.GetKeyDown(engine::Key::Q) || input.focusedField() != nullptr) return;
  if (engine::Settings::Get(engine::setting::kDeveloperKeys) != "true") return;
  GameManager& game = Game();
  game.player.CoinCount += kDeveloperCoins;
  game.player.Save();
  game.SetUiElements();
}

// True means the press is used up. The tutorial comes first, then the first visible popup in list
// order, then the locked-mode panel. A popup without onBack still swallows the press and stays
// open, which keeps the key from acting on the screen behind it.
bool MainMenuScript::BackClosesPopup() {
  if (TutorialScript::instance && TutorialScript::instance->TakesBackKey()) return true;
  for (const MenuPopup& popup : popups) {
    if (!popup.content->activeInHierarchy()) continue;
    if (popup.onBack) popup.onBack();
    return true;
  }
  if (notEnoughStarsPanel->activeInHierarchy()) {  // over the mode select, which stays
    notEnoughStarsPanel->SetActive(false);
    return true;
  }
  return false;
}

// Dragging between tabs is switched off while mode select is open; CloseModeSelect switches it on
// again, so the two must stay paired.
void MainMenuScript::OnPointerDownPlay() {
  if (SwipeMenuScript::instance) SwipeMenuScript::instance->DisableDragMenu();
  mainPanel->SetActive(false);
  modeSelectPanel->SetActive(true);
  Game().PlayTapClip();
  if (TutorialScript::instance) TutorialScript::instance->CheckForDonutLevelsCombinedAlert();
}

// Hides level select as well, so a single call leads from the level list straight back to the main
// panel.
void MainMenuScript::CloseModeSelect() {
  modeSelectPanel->SetActive(false);
  levelSelect->node().SetActive(false);
  if (topStarBox) topStarBox->SetActive(false);
  mainPanel->SetActive(true);
  if (SwipeMenuScript::instance) SwipeMenuScript::instance->EnableDragMenu();
  Game().PlayTapClip();
}

void MainMenuScript::SelectMode(std::string_view gameModeString) {
  const auto mode = ParseMode(gameModeString);
  if (!mode) return;
  GameManager& game = Game();
  // The story opens by episode progress and not by GameManager's lock: a currentEpisode of 0 is
  // closed, 1 or more is open.
  const bool open = *mode == GameplayModes::JellyMode ? Prefs::Get(keys::currentEpisode) >= 1 : !game.isModeLocked(*mode);
  if (*mode == GameplayModes::JellyMode && !open) return;  // closed without a word until the first episode
  if (!open) {
    gameModeToUnlock = *mode;
    languageToUnlock = *game.player.LanguageOf(*mode);
    const LockedModeOffer offer = OfferFor(*mode, languageToUnlock);
    // The price is kept, so the coins charged later are those shown. For BonzaMode in Persian the
    // panel says 400 and UnlockModeWithCoin passes on 400.
    coinNeededToUnlock = offer.price;
    const std::string coins = std::to_string(coinNeededToUnlock);
    const std::string persianPrice = "با " + coins + " سکه بازش میکنم";
    const std::string englishPrice = "Unlock it for " + coins + " coins";
    ui::SetText(*unlockPriceText, ui::EditionText{persianPrice, englishPrice}, englishHub);
    ui::SetText(*notEnoughStarsText, ui::EditionText{offer.message, offer.englishMessage}, englishHub);
    notEnoughStarsPanel->SetActive(true);
    game.PlayFailClip();
    return;
  }
  // Open takes no mode argument, so the choice is stored in GameManager before the call.
  game.selectedMode = *mode;
  game.PlayTapClip();
  levelSelect->Open();
}

void MainMenuScript::OpenJellyPuzzle() {
  Game().selectedMode = GameplayModes::JellyMode;
  Game().PlayTapClip();
  LoadScene(kJellyScene);
}

void MainMenuScript::ChangeLanguage(std::string_view gameModeString) {
  const auto mode = ParseMode(gameModeString);
  if (!mode) return;
  Game().ChangeLanguage(*mode);
  // Stars are counted per language, so they are redrawn along with the language icon; SetStars
  // also refreshes the locks.
  SetLangButtons();
  SetStars();
  Game().PlayTapClip();
}

// The position in modeButtons is the GameplayModes value, so the array must follow the enum's
// order. A mode without a language, or without a button, is passed over.
void MainMenuScript::SetLangButtons() {
  for (std::size_t index = 0; index < modeButtons.size(); ++index) {
    engine::Image* button = modeButtons[index].languageButton;
    const Lang* lang = Game().player.LanguageOf(static_cast<GameplayModes>(index));
    if (button && lang) button->picture = *lang == Lang::En ? "icon_lang_en" : "icon_lang_fa";
  }
}

// Fills stars from the left. With 120 Persian levels of DonutMode_1 completed, the thresholds 20,
// 50 and 100 are reached, so stars 0 to 2 are full and star 3 is empty. A mode without a language
// shows none.
void MainMenuScript::SetStars() {
  GameManager& game = Game();
  for (std::size_t index = 0; index < modeButtons.size(); ++index) {
    const auto mode = static_cast<GameplayModes>(index);
    const Lang* lang = game.player.LanguageOf(mode);
    const int stars = lang ? StarsOf(mode, *lang) : 0;
    for (int star = 0; star < 4; ++star)
      if (engine::Image* image = modeButtons[index].stars[static_cast<std::size_t>(star)])
        image->picture = star < stars ? "star_full" : "star_empty";
  }
  if (lockScript) lockScript->SetLocks();
}

// Uses the mode, language and price left by the last SelectMode that met a lock. The panel closes
// whatever the outcome, and SetStars redraws the locks in case the mode is now open.
void MainMenuScript::UnlockModeWithCoin() {
  Game().UnlockModeWithCoin(gameModeToUnlock, languageToUnlock, coinNeededToUnlock);
  notEnoughStarsPanel->SetActive(false);
  SetStars();
}

void MainMenuScript::CloseNotEnoughStarsPanel() {
  unlockButton->SetActive(true);
  notEnoughStarsPanel->SetActive(false);
  Game().PlayTapClip();
}

// Also reached through the coinDisplays hook, so it can run at times the menu does not choose.
// Both counters must be set; the settings popup may be absent.
void MainMenuScript::SetUiElements() {
  // The counters show plain digits.
  coinCounter->text = std::to_string(Game().player.CoinCount);
  starCounter->text = std::to_string(StarScripts::totalStars());
  if (settingsPopup) settingsPopup->ShowSound(Game().isMute);
}

void MainMenuScript::SetShopButtonState() {
  const bool due = DailyGift::IsSpideyTime();
  if (shopGlow) shopGlow->SetActive(due);
  if (shopGlowMask) shopGlowMask->SetActive(due);
}

// The flag is flipped first, since the volume and the saved setting both follow its new value.
void MainMenuScript::ChangeMute() {
  GameManager& game = Game();
  game.isMute = !game.isMute;
  if (game.isMute) MuteAllSounds(); else UnMuteAllSounds();
  Prefs::Set(keys::isMute, game.isMute);
}

// Muting turns the listener's volume to 0 and stops no sound; UnMuteAllSounds brings it back to 1.
// Neither touches isMute, so Start can use them to apply the stored setting.
void MainMenuScript::MuteAllSounds() {
  if (settingsPopup) settingsPopup->ShowSound(true);
  engine::CurrentAudio().SetListenerVolume(0);
}

void MainMenuScript::UnMuteAllSounds() {
  if (settingsPopup) settingsPopup->ShowSound(false);
  engine::CurrentAudio().SetListenerVolume(1);
}

void MainMenuScript::ShowSettingPopup() {
  if (settingsPopup) settingsPopup->Show();
  Game().PlayTapClip();
}

void MainMenuScript::RateCafeBazaar() {
  IntentManager::OpenSetting("storeRatingPage");
  Prefs::Set(keys::cafeBazaarComment, "true");
  if (rateButton) rateButton->SetActive(false);
}

// The loading panel goes up first, because the load runs in the background and the menu stays on
// screen meanwhile.
void MainMenuScript::LoadScene(std::string_view sceneName) {
  if (loadingPanel) loadingPanel->SetActive(true);
  engine::LoadSceneAsync(sceneName);
}

// Checks in turn that the player is registered, that initial data is there and that the online
// scene exists. The first check to fail starts its own answer (sign-up, a request or a notice) and
// ends the call, so the scene loads only when all three hold.
void MainMenuScript::LoadOnlineMode() {
  if (!RegisterWebServices::IsRegistered(Game().player)) {
    RegisterWebServices::isLeaderboard = false;
    RegisterWebServices::isNormal = false;
    ShowSignup();
    return;
  }
  // An empty Message is taken to mean that initial data still has to be fetched.
  if (InitialDataWebServices::result.Message.empty()) {
    if (loadingPanel) loadingPanel->SetActive(true);
    InitialDataWebServices::GetInitialData(true, {});
    return;
  }
  if (!engine::Runtime::Current().scenes().IsRegistered(kOnlineScene)) {
    OnlinePlayOnPointerDown();
    return;
  }
  LoadScene(kOnlineScene);
}

void MainMenuScript::OnlinePlayOnPointerDown() {
  if (SorryPopup::instance) SorryPopup::instance->ShowPopup(ui::EditionText{"بخش آنلاین بازی در آپدیت بعدی \nاضافه خواهد شد", "Online play comes\nwith the next update"});
}

void MainMenuScript::ShowSignup() {
  if (loginPopup) loginPopup->Hide();
  if (signupPopup) signupPopup->Show();
}

void MainMenuScript::HomeButtonClicked() {
  GoToTab(tabPositions.home, Tab::Home);
  Game().PlayTapClip();
}

void MainMenuScript::LeaderBoardButtonClicked() {
  GoToTab(tabPositions.leaderboard, Tab::Leaderboard);
  Game().PlayTapClip();
}

void MainMenuScript::ShopButtonClicked() {
  GoToTab(tabPositions.shop, Tab::Shop);
  Game().PlayTapClip();
}

// The panels are switched before the tab, since the tabs belong to the main panel and mode select
// may be covering it.
void MainMenuScript::GoToShop() {
  mainPanel->SetActive(true);
  modeSelectPanel->SetActive(false);
  GoToTab(tabPositions.shop, Tab::Shop);
}

// The position and the tab are separate arguments and must name the same page. The Tab value is
// also the index into tabButtons.
void MainMenuScript::GoToTab(engine::Vec2 tabPosition, Tab tab) {
  // Hidden for whichever tab is chosen; SetShopButtonState below brings it back on the other tabs
  // if the gift is due.
  if (shopGlowMask) shopGlowMask->SetActive(false);
  PanTo(tabPosition);
  currentTab = tab;
  for (std::size_t index = 0; index < tabButtons.size(); ++index) {
    const TabButton& button = tabButtons[index];
    if (button.image == nullptr) continue;
    const bool chosen = index == static_cast<std::size_t>(tab);
    button.image->picture = chosen ? button.onPicture : button.offPicture;
    // Quick presses could otherwise leave two scalings running on one button.
    engine::KillTweens(button.image->node());
    engine::ScaleTo(button.image->node(), chosen ? 0.8f : 0.65f, duration).SetTarget(button.image->node());
  }
  // The spider stays away while the tutorial is at its "promptShop" step.
  if (tab == Tab::Shop && spider && Prefs::Get(keys::tutorialstate) != "promptShop") spider->ShowSpider(false);
  if (tab != Tab::Shop) SetShopButtonState();
  if (tab == Tab::Leaderboard) {
    // An unregistered player gets sign-up in place of the leaderboard, though the tab itself has
    // already changed.
    if (!RegisterWebServices::IsRegistered(Game().player)) {
      ShowSignup();
      RegisterWebServices::isLeaderboard = true;
    } else if (RegisterWebServices::openLeaderboard) {
      RegisterWebServices::openLeaderboard();
    }
  }
}

// No camera moves: the pages shift the opposite way, hence the minus signs. A camera at x 3 means
// pages at -3 × kPixelsPerUnit, and dividing and negating gives 3 again. PlaceCamera is the exact
// inverse.
engine::Vec2 MainMenuScript::CameraPosition() const {
  return {-pages->localPosition.x / kPixelsPerUnit, -pages->localPosition.y / kPixelsPerUnit};
}

void MainMenuScript::PlaceCamera(engine::Vec2 position) {
  pages->localPosition = {-position.x * kPixelsPerUnit, -position.y * kPixelsPerUnit, 0};
}

// Ends a pan still under way, so a new one starts from wherever the pages are at that moment.
void MainMenuScript::PanTo(engine::Vec2 position) {
  engine::KillTweens(*pages);
  engine::LocalMoveTo(*pages, {-position.x * kPixelsPerUnit, -position.y * kPixelsPerUnit, 0}, duration)
      .SetEase(engine::Ease::Linear)
      .SetTarget(*pages);
}

// Swiping needs the main panel visible with neither the locked-mode panel nor a listed popup open,
// so a drag on a popup does not move the pages behind it.
bool MainMenuScript::CanSwipe() const {
  if (!mainPanel->activeInHierarchy() || notEnoughStarsPanel->activeInHierarchy()) return false;
  for (const MenuPopup& popup : popups)
    if (popup.content->activeInHierarchy()) return false;
  return true;
}

// Redraws languages, stars and locks each time the component is enabled, so progress made since
// the last showing appears. The check covers being enabled before a menu has claimed the instance.
void ModeSelectScripts::OnEnable() {
  if (MainMenuScript* menu = MainMenuScript::instance) {
    menu->SetLangButtons();
    menu->SetStars();
  }
}

}  // namespace tarvix
