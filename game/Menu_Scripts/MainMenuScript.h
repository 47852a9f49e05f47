// The "MainMenu" hub: three pages (leaderboard, home, shop) with their tab buttons, the home page
// with Play, the mode-select panel with its languages, stars and locks, the locked-mode offer,
// the coin and star counters, and the account screens for guests.
#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "Helper_Scripts/EnumHelpers.h"
#include "Menu_Scripts/MenuTabs.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tarvix {

class LevelSelectManager;
class LockScript;
class LoginPopup;
class SettingsPopup;
class SignupPopup;
class SpiderScript;

// A popup of the menu as the back key and the swipe see it: while its content shows, the pages
// do not swipe and back runs onBack (nothing, when the popup must be answered by its buttons).
struct MenuPopup {
  engine::Node* content = nullptr;
  std::function<void()> onBack;
};

// A tab button with its two pictures.
struct TabButton {
  engine::Image* image = nullptr;
  const char* onPicture = "";
  const char* offPicture = "";
};

// The views of one mode button on the mode-select panel.
struct ModeButtonViews {
  engine::Image* languageButton = nullptr;  // the four level modes only
  std::array<engine::Image*, 4> stars{};
};

class MainMenuScript : public engine::Component, public engine::SingleInstance<MainMenuScript> {
 public:
  int coinNeededToUnlock = 2000;
  GameplayModes gameModeToUnlock = GameplayModes::DonutMode_1;
  Lang languageToUnlock = Lang::Fa;
  bool quitTrigger = false;
  bool englishHub = false;  // "MainMenuEnglish"
  Tab currentTab = Tab::Home;
  float duration = 0.2f;  // of a tab change
  // When set, the next frame opens the friend's-code popup (and clears it).
  static inline bool ShowReferralEntryPopup = false;
  static inline bool openOnShop = false;  // the next main menu opens on its shop page
  TabPositions tabPositions;

  engine::Node* mainPanel = nullptr;
  engine::Node* modeSelectPanel = nullptr;
  LevelSelectManager* levelSelect = nullptr;
  engine::Node* topStarBox = nullptr;
  engine::Text* coinCounter = nullptr;
  engine::Text* starCounter = nullptr;
  engine::Node* notEnoughStarsPanel = nullptr;
  engine::Text* notEnoughStarsText = nullptr;
  engine::Node* unlockButton = nullptr;
  engine::Text* unlockPriceText = nullptr;
  engine::Node* loadingPanel = nullptr;
  LockScript* lockScript = nullptr;
  std::array<ModeButtonViews, 5> modeButtons{};  // indexed by GameplayModes
  engine::Node* pages = nullptr;  // the three pages side by side; moving it pans the "camera"
  std::array<TabButton, 3> tabButtons{};  // indexed by Tab
  SignupPopup* signupPopup = nullptr;
  LoginPopup* loginPopup = nullptr;
  SettingsPopup* settingsPopup = nullptr;
  SpiderScript* spider = nullptr;
  engine::Node* shopGlow = nullptr;      // behind the shop button while the daily gift waits
  engine::Node* shopGlowMask = nullptr;  // its sparkle, hidden on every tab change
  engine::Node* rateButton = nullptr;
  std::vector<MenuPopup> popups;  // the topmost first

  // Leaving the game; by default the app closes after this frame (every change is already saved).
  static inline std::function<void()> quitApplication;

  void OnPointerDownPlay();
  void CloseModeSelect();
  void SelectMode(std::string_view gameModeString);
  void OpenJellyPuzzle();  // the jelly screen, which has no level select
  void ChangeLanguage(std::string_view gameModeString);
  void SetLangButtons();
  void SetStars();
  void UnlockModeWithCoin();
  void CloseNotEnoughStarsPanel();
  void SetUiElements();
  void SetShopButtonState();
  void ChangeMute();
  void MuteAllSounds();
  void UnMuteAllSounds();
  void ShowSettingPopup();
  void RateCafeBazaar();
  void LoadScene(std::string_view sceneName);
  void LoadOnlineMode();
  void OnlinePlayOnPointerDown();  // the online area is not in this build yet

  void HomeButtonClicked();
  void LeaderBoardButtonClicked();
  void ShopButtonClicked();
  void GoToShop();
  void GoToTab(engine::Vec2 tabPosition, Tab tab);
  // The camera as the pages show it: the world point at the screen's centre.
  engine::Vec2 CameraPosition() const;
  void PlaceCamera(engine::Vec2 position);
  void PanTo(engine::Vec2 position);  // over `duration`, linear
  bool CanSwipe() const;  // on the home panel with no popup open
  void ShowSignup();      // for a guest: the sign-up screen with the login screen hidden
  bool BackClosesPopup();  // the back key's first duty: the popup on top
  void GiveDeveloperCoins();  // Q, when the settings allow it

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
};

// Shows the languages and stars each time the mode-select panel is shown.
class ModeSelectScripts : public engine::Component {
 public:
  void OnEnable() override;
};

// The "MainMenu" scene.
void BuildMainMenu(engine::Node& root);
// "MainMenuEnglish": the same hub for the English edition, with its home page in English.
void BuildMainMenuEnglish(engine::Node& root);

}  // namespace tarvix
