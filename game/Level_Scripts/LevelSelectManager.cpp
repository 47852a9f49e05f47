/*
 * Lists a mode's levels season by season and starts the one that is picked. Enabling the panel
 * reads the mode and language, works out the level count, the player's progress and the season,
 * and starts a coroutine that fills the page tile by tile; paging stops that coroutine and starts
 * another. OpenLevel then loads a scene from the main menu, or hands the level to the gameplay
 * screen already running. The steps of OnEnable depend on each other, since the lookups read
 * selectedMode and selectedLang.
 */
#include "Level_Scripts/LevelSelectManager.h"

#include <string>

#include "Helper_Scripts/GameManager.h"
#include "Helper_Scripts/Prefs.h"
#include "Level_Scripts/LevelCatalogs.h"
#include "Level_Scripts/LevelFinishPopup.h"
#include "Level_Scripts/LevelTile.h"
#include "Level_Scripts/NameHelper.h"
#include "Level_Scripts/SeasonRules.h"
#include "Menu_Scripts/MainMenuScript.h"
#include "Popup_Scripts/SorryPopup.h"
#include "cookie/CookieGameplayScripts.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_manager.h"
#include "grid/BonzaGameplayScripts.h"
#include "grid/DonutGameplayScripts.h"
#include "grid/GridModePlay.h"
#include "hints/HintScript.h"
#include "story/StoryTeller.h"
#include "story/TutorialLevels.h"
#include "ui/Widgets.h"

namespace tarvix {

namespace {

// GameManager::instance must exist before the panel is used, as nothing here tests it.
GameManager& Game() { return *GameManager::instance; }

// Through the main menu, which shows its loading panel meanwhile.
void LoadScene(std::string_view name) {
  if (MainMenuScript::instance != nullptr)
    MainMenuScript::instance->LoadScene(name);
  else
    engine::LoadSceneAsync(name);
}

int StoryEpisodeCount() { return static_cast<int>(Game().allStory.size()); }

// The position of the caption in modeNames. The first four modes have their English name four
// places after the other one (0 and 4, 1 and 5), while jelly mode uses 8 and 9, so the order of
// that table must not change.
int ModeNameIndex(GameplayModes mode, Lang lang) {
  const bool en = lang == Lang::En;
  switch (mode) {
    case GameplayModes::DonutMode_1: return en ? 4 : 0;
    case GameplayModes::CookieMode: return en ? 5 : 1;
    case GameplayModes::BonzaMode: return en ? 6 : 2;
    case GameplayModes::DonutMode_2: return en ? 7 : 3;
    case GameplayModes::JellyMode: return en ? 9 : 8;
  }
  return 0;
}

const std::vector<std::string>& SeasonNamesOf(GameplayModes mode, Lang lang) {
  // English seasons and those of the second donut mode share this list. GoToSeason shows an empty
  // name for any season beyond a list's end.
  if (lang == Lang::En) return unnamedSeasons;
  switch (mode) {
    case GameplayModes::DonutMode_1: return donut1FaSeasons;
    case GameplayModes::CookieMode: return cookieFaSeasons;
    case GameplayModes::BonzaMode: return bonzaFaSeasons;
    case GameplayModes::JellyMode: return jellyFaSeasons;
    case GameplayModes::DonutMode_2: return unnamedSeasons;
  }
  return unnamedSeasons;
}

}  // namespace

// --- Lookups ---------------------------------------------------------------------------------

Lang LevelSelectManager::GetSelectedLang() const {
  GameManager& game = Game();
  // Modes for which the player keeps no language of their own fall back to the jelly mode's
  // setting.
  if (Lang* lang = game.player.LanguageOf(selectedMode)) return *lang;
  return game.playerExtra.JellyModeLang;
}

// Counted in the language the panel lists, which is the one its levels will be played in. The
// English catalogs are read at start-up by no one, so the first look reads the one the mode
// points at (the player's language for it).
int LevelSelectManager::GetLevelCount(GameplayModes mode) const {
  const bool en = selectedLang == Lang::En;
  GameManager& game = Game();
  // A count of 0 means not read yet. The loader has to update the counter itself, because the
  // value returned is read again through the reference. A catalog that turns out empty is read
  // again on the next call.
  const auto english = [](int& count, auto load) {
    if (count == 0) load();
    return count;
  };
  switch (mode) {
    // Both donut modes play the first donut catalog of their language (the second mode's own
    // file is not played), so both list its levels.
    case GameplayModes::DonutMode_1:
    case GameplayModes::DonutMode_2:
      return en ? english(LevelSelectCounts::donut1EnLevelcount, [] {
        LevelSelectCounts::donut1EnLevelcount = static_cast<int>(LoadGridCatalog("donut1-levels", Lang::En).size());
      })
                : LevelSelectCounts::donut1FaLevelcount;
    case GameplayModes::BonzaMode:
      // The loader's result is not used here, so it is LoadBonzaLevels that must set
      // bonzaEnLevelcount. The cookie case below relies on its loader in the same way.
      return en ? english(LevelSelectCounts::bonzaEnLevelcount, [&] { game.LoadBonzaLevels(); })
                : LevelSelectCounts::bonzaFaLevelcount;
    case GameplayModes::CookieMode:
      return en ? english(LevelSelectCounts::cookieEnLevelcount, [&] { game.LoadCookieLevels(); })
                : LevelSelectCounts::cookieFaLevelcount;
    // Jelly mode lists the story's episodes instead of catalog levels, and has none in English.
    case GameplayModes::JellyMode: return en ? 0 : StoryEpisodeCount();
  }
  return 0;
}

int LevelSelectManager::GetCurrentLevelNumber(GameplayModes mode, Lang lang) const {
  // Episodes are counted from the stored current one: 3 means that 2 are finished. English gives
  // -1, which makes currentLevelNumber 0 in OnEnable, so callers must expect a negative count.
  if (mode == GameplayModes::JellyMode) return lang == Lang::En ? -1 : Prefs::Get(keys::currentEpisode) - 1;
  const auto* completed = Game().player.CompletedLevels(mode, lang);
  return completed ? static_cast<int>(completed->size()) : 0;
}

const std::vector<std::string>& LevelSelectManager::GetSeasonNames() {
  // Besides returning the names, this writes the mode's caption, so it needs the selected mode and
  // language to be set.
  ui::SetText(*modeNameText, modeNames[static_cast<std::size_t>(ModeNameIndex(selectedMode, selectedLang))]);
  return SeasonNamesOf(selectedMode, selectedLang);
}

// --- Opening and paging ----------------------------------------------------------------------

void LevelSelectManager::Open(bool unlockAnimation) {
  unlockLastLevel = unlockLastLevel || unlockAnimation;  // once set, it stays for the panel's life
  // Hiding a visible panel first makes OnEnable run again, which refreshes the count and the
  // progress.
  if (node().activeSelf()) node().SetActive(false);
  node().SetActive(true);
}

void LevelSelectManager::OnEnable() {
  selectedMode = Game().selectedMode;
  selectedLang = GetSelectedLang();
  const bool story = selectedMode == GameplayModes::JellyMode;
  seasonNameText->node().SetActive(!story);
  totalLevelCount = GetLevelCount(selectedMode);
  if (emptyText) emptyText->node().SetActive(totalLevelCount == 0);
  maxSeasonNumber = MaxSeasonNumber(totalLevelCount);
  const int completed = GetCurrentLevelNumber(selectedMode, selectedLang);
  currentLevelNumber = completed + 1;
  // The lower bound of 0 turns the -1 of the English jelly mode into the first season.
  seasonNumber = SeasonOfCompletedCount(std::max(completed, 0));
  currentModeSeasonNames = GetSeasonNames();
  const int seasons = SeasonCountCaption(selectedMode == GameplayModes::DonutMode_1, currentLevelNumber,
                                         seasonNumber, maxSeasonNumber);
  ui::SetText(*SeasonCountText, "تعداد فصل ها " + std::to_string(seasons) + " : ");
  // Started last, because the page is built from the fields set above.
  seasonRoutine_ = StartCoroutine(GoToSeason(seasonNumber));
}

void LevelSelectManager::ChangeSeason(int pageCount) {
  const int season = PagedSeason(seasonNumber, pageCount, maxSeasonNumber, currentLevelNumber);
  // Paging that leads nowhere keeps the current page instead of rebuilding it.
  if (season == seasonNumber) return;
  // Without this, a page still being filled would go on adding its tiles to the new one.
  StopCoroutine(seasonRoutine_);
  seasonNumber = season;
  seasonRoutine_ = StartCoroutine(GoToSeason(season));
}

void LevelSelectManager::SetPagingButtons(bool backward, bool forward) {
  // The single and the five-season buttons share one state in each direction, and the loop below
  // dims the ones that are off.
  prevSeasonButton->interactable = prev5SeasonButton->interactable = backward;
  nextSeasonButton->interactable = next5SeasonButton->interactable = forward;
  for (engine::Button* button : {prevSeasonButton, prev5SeasonButton, nextSeasonButton, next5SeasonButton})
    if (auto* group = button->GetComponent<engine::CanvasGroup>()) group->alpha = button->interactable ? 1.f : 0.4f;
}

// Fills the page as a coroutine, with a short pause after each tile. It uses the season clamped to
// the existing range, and the inner max keeps that at 0 when the highest season number is
// negative.
engine::Routine LevelSelectManager::GoToSeason(int selectedSeason) {
  for (const auto& tile : levelTilesContainer->children()) engine::Destroy(*tile);
  const int season = std::min(selectedSeason, std::max(maxSeasonNumber, 0));
  const PagingButtons paging = PagingFor(season, maxSeasonNumber, currentLevelNumber);
  SetPagingButtons(paging.backward, paging.forward);

  ui::SetText(*seasonNumberText, "فصل " + std::to_string(season + 1));
  const std::string name = season < static_cast<int>(currentModeSeasonNames.size())
                               ? currentModeSeasonNames[static_cast<std::size_t>(season)]
                               : std::string();
  ui::SetText(*seasonNameText, name);
  // The level-finish popup puts this name into its season caption.
  Game().currentSeasonName = name;

  const bool story = selectedMode == GameplayModes::JellyMode;
  // With 10 episodes and the current one at 4, this starts at 6. It is declared outside the loop,
  // so the whole page works with the same variable.
  int storyChaptersLeft = StoryEpisodeCount() - Prefs::Get(keys::currentEpisode);
  const auto& status = selectedLang == Lang::En ? Game().cookieEnLevelStatus : Game().cookieFaLevelStatus;
  const int pageSize = PageSize(season, totalLevelCount);
  for (int i = 1; i <= pageSize; ++i) {
    // Numbers run on across seasons: tile 3 of season index 2 is 2 × kSeasonSize + 3. Story tiles
    // get one less, because episodes are numbered from 0.
    const int number = kSeasonSize * season + i;
    LevelTile& tile = AddTile(story ? number - 1 : number);
    TileContext context;
    context.currentLevelNumber = currentLevelNumber;
    context.story = story;
    context.tutorialLevel = IsTutorialLevel(tile.LevelNumber);
    // The status map is keyed by 0-based level numbers, hence the - 1. A level without an entry
    // keeps the context's default.
    if (selectedMode == GameplayModes::CookieMode)
      if (auto entry = status.find(tile.LevelNumber - 1); entry != status.end()) context.keyAnswersFound = entry->second;
    tile.Mark(MarkTile(tile.LevelNumber, context, storyChaptersLeft));
    if (tile.IsCurrentLevel && unlockLastLevel) tile.PlayUnlockAnimation();
    // Other code runs during this pause, including ChangeSeason, which may stop the routine here
    // with the page half filled.
    co_await engine::WaitForSeconds(0.02);
  }
}

void LevelSelectManager::CloseLevelSelectPanel() {
  // In the main menu, closing only hides the panel. Over a gameplay screen it leaves for the menu,
  // and the flag set by OpenLevel is cleared first.
  if (InMainMenu()) {
    node().SetActive(false);
    return;
  }
  Game().backToLevelSelect = false;
  if (CookieGameplayScripts::instance != nullptr) CookieGameplayScripts::instance->BackToMainMenu();
  else if (GeneralGameplayScripts::instance != nullptr) GeneralGameplayScripts::instance->BackToMainMenu();
}

bool LevelSelectManager::InMainMenu() const {
  // Matches part of the name, so every scene with "MainMenu" in its name counts.
  return engine::Runtime::Current().scenes().activeSceneName().find("MainMenu") != std::string::npos;
}

// --- Opening a level -------------------------------------------------------------------------

void LevelSelectManager::OpenLevel(int levelNumber) {
  GameManager& game = Game();
  game.backToLevelSelect = true;
  // The number is the tile's: 1-based for levels and 0-based for story episodes.
  selectedLevelNumber = levelNumber;
  // Set before any scene or level is loaded, so that the level is played in the language the panel
  // lists.
  game.selectedLang = selectedLang;
  const bool story = selectedMode == GameplayModes::JellyMode;
  if (InMainMenu()) {
    if (story) {
      if (StoryTeller::instance != nullptr) StoryTeller::instance->ShowEpisode(levelNumber);
    } else if (selectedMode == GameplayModes::CookieMode) {
      // Stored before the scene change, since LoadScene passes only the scene's name. The cookie
      // mode takes the 1-based number.
      SelectedCookieLevelNumber() = levelNumber;
      LoadScene("CookieMode");
    } else if (engine::Runtime::Current().scenes().IsRegistered("Gameplay")) {
      LoadScene("Gameplay");
    } else if (SorryPopup::instance != nullptr) {
      SorryPopup::instance->ShowPopup(ui::EditionText{"این بخش در آپدیت بعدی اضافه خواهد شد", "This part comes with the next update"});
      // Leaves before the panel is hidden, so the player can still choose something else behind
      // the message.
      return;
    }
  } else {
    // The finish popup muted the music in ShowTotals, so a level opened over it must switch the
    // sound on again.
    if (LevelFinishPopup::instance != nullptr && LevelFinishPopup::instance->hooks.muteMusic)
      LevelFinishPopup::instance->hooks.muteMusic(false);
    if (selectedMode == GameplayModes::CookieMode && CookieGameplayScripts::instance != nullptr) {
      SelectedCookieLevelNumber() = levelNumber;
      CookieGameplayScripts::instance->LoadLevel();
    } else if (selectedMode != GameplayModes::CookieMode) {
      if (HintScript::instance != nullptr) HintScript::instance->isMeaningHintUsed = false;
      // The grid screens count from 0, so tile 15 loads level 14. Each screen is tested
      // separately, and one that does not exist is skipped.
      if (DonutGameplayScripts::instance != nullptr) DonutGameplayScripts::instance->LoadLevel(levelNumber - 1);
      if (BonzaGameplayScripts::instance != nullptr) BonzaGameplayScripts::instance->LoadBonzaLevel(levelNumber - 1);
    }
  }
  // The panel stays open for story episodes and is hidden once a level has been started.
  if (!story) node().SetActive(false);
}

std::vector<LevelTile*> LevelSelectManager::tiles() const {
  std::vector<LevelTile*> found;
  for (const auto& child : levelTilesContainer->children())
    if (!child->isDestroyed())
      if (auto* tile = child->GetComponent<LevelTile>()) found.push_back(tile);
  return found;
}

}  // namespace tarvix
