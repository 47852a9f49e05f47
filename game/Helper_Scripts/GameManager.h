// The one object of the whole run: the player records, the current selection, the level file
// names and the Persian catalogs, the word-connect level status, mode locks, coins and the sound
// cues. Created on "SplashScreen", it takes the shared `instance` slot and survives every scene
// change; a later copy destroys itself at once.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Helper_Scripts/EnumHelpers.h"
#include "Helper_Scripts/Player.h"
#include "Helper_Scripts/PlayerExtra.h"
#include "Level_Scripts/GeneralLevel.h"
#include "Level_Scripts/JellyLevel.h"
#include "Level_Scripts/Pattern.h"
#include "WebService_Scripts/Models/CookieLevel.h"
#include "engine/audio/audio.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "story/StoryNode.h"

namespace tarvix {

class GameManager : public engine::Component, public engine::SingleInstance<GameManager> {
 public:
  Player player;
  PlayerExtra playerExtra;                        // null fields until InitializeGame loads it
  Lang selectedLang = Lang::Fa;
  GameplayModes selectedMode = GameplayModes::DonutMode_1;

  // Packaged text-resource names of the level files, "Levels/<base name>"
  std::string patterns1JsonPath = "Levels/patterns-fa";
  std::string patterns2JsonPath = "Levels/patterns-fa";
  std::string donut1LevelsJsonPath = "Levels/donut1-levels-fa";
  std::string donut2LevelsJsonPath = "Levels/donut2-levels-fa";
  std::string bonzaLevelsJsonPath = "Levels/bonza-levels-fa";
  std::string cookieLevelsJsonPath = "Levels/cookie-levels-fa";
  std::string jellyLevelsJsonPath = "Levels/jelly-levels-fa";
  std::string onlineLevelsJsonPath = "Levels/online-levels-fa";
  std::string storyJsonPath = "story/StoryJson";

  // The Persian catalogs, whatever the player's languages
  std::vector<Pattern> allFaPatterns;
  std::vector<GeneralLevel> allDonut1FaLevels;    // the first donut variant, then (from 370) the second
  std::vector<GeneralLevel> allBonzaFaLevels;
  std::vector<CookieLevel> allCookieFaLevels;
  std::vector<GeneralLevel> allDonut2FaLevels;    // never filled: DonutMode_2 continues allDonut1FaLevels
  std::vector<StoryNode> allStory;

  std::map<int, bool> cookieFaLevelStatus;        // word-connect level number -> every key answer found
  std::map<int, bool> cookieEnLevelStatus;
  bool isMute = false;
  std::string currentSeasonName;
  bool backToLevelSelect = false;
  bool isForceUpdate = false;

  // Sound cues: content/Sounds/<field name>.wav
  engine::AudioClip tapClip{"tapClip"};
  engine::AudioClip levelFinishClip{"levelFinishClip"};
  engine::AudioClip getCoinClip{"getCoinClip"};
  engine::AudioClip failClip{"failClip"};
  engine::AudioClip wordFoundClip{"wordFoundClip"};
  engine::AudioClip wheelWin{"wheelWin"};
  engine::AudioClip wheelRotate{"wheelRotate"};
  engine::AudioClip cookie_revealWord{"cookie_revealWord"};
  engine::AudioClip cookie_chooseCookie{"cookie_chooseCookie"};
  engine::AudioClip cookie_shuffle{"cookie_shuffle"};
  engine::AudioClip cookie_WrongWord{"cookie_WrongWord"};
  engine::AudioClip cookie_duplicateWord{"cookie_duplicateWord"};
  engine::AudioClip cookie_dummyWordFound{"cookie_dummyWordFound"};
  engine::AudioClip donut_Help{"donut_Help"};
  engine::AudioClip donut_chooseTile{"donut_chooseTile"};
  engine::AudioClip donut_swipeTiles{"donut_swipeTiles"};
  engine::AudioClip skipDialog{"skipDialog"};
  engine::AudioClip unlockLevel{"unlockLevel"};

  // Where the game manager reaches screens and services built elsewhere. Each screen fills its
  // own entry when it registers; an empty entry is skipped.
  struct Hooks {
    // Sends the initial-data request; the callback runs when its answer (or failure) arrives.
    std::function<void(std::function<void()> afterAnswer)> sendInitialDataRequest;
    std::map<std::string, std::function<void()>, std::less<>> coinDisplays;  // scene name -> coin refresh
    std::function<void()> closeLockedModePanel;   // the main menu's locked-mode panel
    std::function<void()> showForceUpdatePopup;   // the main menu's popup manager
  };
  static inline Hooks hooks;

  // Start-up and records
  void InitializeGame();                          // the start-up sequence, in its fixed order
  std::string CheckClientCode();                  // the install's client code, made on first call
  void GetCookieLevelStatus();                    // both status maps from the secure store
  void SaveCookieLevelStatus(int levelNumber, bool status, std::string_view FaEn);  // FaEn: "Fa" or "En"
  std::vector<StoryNode> LoadStory();             // the story file; empty (and logged) when unreadable
  void CheckForDonutLevelsCombine();              // the one-time donut progress merge

  // Level files
  void LoadAllLevels();                           // the Persian catalogs
  void SetFilePaths();                            // "-fa"/"-en" in each name by the language of its mode
  std::vector<Pattern> LoadPatterns(GameplayModes mode);
  std::vector<GeneralLevel> LoadDonutLevels(GameplayModes mode);  // also sets the level-select count
  std::vector<GeneralLevel> LoadBonzaLevels();
  std::vector<CookieLevel> LoadCookieLevels();
  std::vector<JellyLevel> LoadJellyLevels();

  // Modes, coins and progress
  void ChangeLanguage(GameplayModes gameMode);    // flips the mode's language, re-points names, saves
  bool isModeLocked(GameplayModes gameMode) const;
  void UnlockModeWithCoin(GameplayModes gameModeToUnlock, Lang languageToUnlock, int coinNeededToUnlock);
  void DeductCoins(int cost);                     // the caller checks the balance first
  void SetUiElements();                           // refreshes the coin display of the open screen
  bool IsLastLevel(int levelNumber) const;        // levelNumber is the first not yet completed
  std::string GetLastStagesIds() const;           // last id of each non-empty list, joined by ";"
  void SetLastStagesIds(std::string_view lastStages);  // rebuilds the lists; the caller saves
  void ResetGame();                               // wipes both stores, starts over on "SplashScreen"
  void HandleForceUpdate();

  // Sound cues, once each, overlapping whatever plays
  void PlaySound(const engine::AudioClip& clip);
  void PlayTapClip() { PlaySound(tapClip); }
  void PlayLevelFinishClip() { PlaySound(levelFinishClip); }
  void PlayGetCoinClip() { PlaySound(getCoinClip); }
  void PlayFailClip() { PlaySound(failClip); }
  void PlayWheelWinClip() { PlaySound(wheelWin); }
  void PlayWheelRotateClip() { PlaySound(wheelRotate); }
  void PlayWordFoundClip() { PlaySound(wordFoundClip); }
  void PlayCookieRevealWordClip() { PlaySound(cookie_revealWord); }
  void PlayCookieChooseCookieClip() { PlaySound(cookie_chooseCookie); }
  void PlayCookieShuffleClip() { PlaySound(cookie_shuffle); }
  void PlayCookieWrongWordClip() { PlaySound(cookie_WrongWord); }
  void PlayCookieDuplicateWordClip() { PlaySound(cookie_duplicateWord); }
  void PlayCookieDummyWordFoundClip() { PlaySound(cookie_dummyWordFound); }
  void PlayDonutHelpClip() { PlaySound(donut_Help); }
  void PlayDonutChooseTileClip() { PlaySound(donut_chooseTile); }
  void PlayDonutSwapTilesClip() { PlaySound(donut_swipeTiles); }
  void PlaySkipDialogClip() { PlaySound(skipDialog); }
  void PlayUnlockLevelClip() { PlaySound(unlockLevel); }

  void Awake() override;      // takes the slot (or removes this copy), keeps the screen on, InitializeGame
  void OnDestroy() override { ReleaseInstance(); }

 private:
  engine::AudioSource* audioSource_ = nullptr;
};

}  // namespace tarvix
