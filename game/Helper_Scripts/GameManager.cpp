#include "Helper_Scripts/GameManager.h"

#include <future>
#include <unordered_set>

#include "Helper_Scripts/IEnumerableExtension.h"
#include "Helper_Scripts/Prefs.h"
#include "Helper_Scripts/StoredRecord.h"
#include "Helper_Scripts/StringHelpers.h"
#include "Level_Scripts/LevelCatalogs.h"
#include "engine/platform/platform.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/resources.h"
#include "engine/util/analytics.h"
#include "engine/util/debug_log.h"
#include "engine/util/device.h"

namespace tarvix {
namespace {

constexpr int kCoinCeiling = 7000;       // more than this on the first run is not believed
constexpr int kCoinsAfterCeiling = 100;
constexpr size_t kFirstDonutVariantLevels = 370;  // the second variant's completions follow these
constexpr size_t kClientCodeLength = 10;

// "-fa" <-> "-en" throughout a resource name.
void PointAtLanguage(std::string& name, Lang lang) {
  std::string_view from = lang == Lang::En ? "-fa" : "-en";
  std::string_view to = lang == Lang::En ? "-en" : "-fa";
  // The search resumes behind the text just written. A name already in the wanted language has no
  // match and stays as it is, so the call can be repeated: for En, "Levels/bonza-levels-fa"
  // becomes "Levels/bonza-levels-en", and a second call changes nothing.
  for (size_t at = name.find(from); at != std::string::npos; at = name.find(from, at + to.size()))
    name.replace(at, from.size(), to);
}

// An unreadable status reads as empty: it only marks finished levels, which play on without it.
std::map<int, bool> ReadLevelStatus(Lang lang) {
  std::string stored = Prefs::Get(keys::CookieLevelStatus(lang));
  if (stored.empty()) return {};
  return ParseStoredRecord<std::map<int, bool>>(stored, "Word-connect level status").value_or(std::map<int, bool>{});
}

}  // namespace

void GameManager::Awake() {
  // A refused claim returns before any record is loaded or saved, so a second copy cannot disturb
  // the state of the first.
  if (!ClaimInstance(this)) {
    engine::Destroy(node());
    return;
  }
  engine::DontDestroyOnLoad(node());
  audioSource_ = &node().AddComponent<engine::AudioSource>();
  engine::CurrentPlatform().neverSleep = true;
  InitializeGame();
}

// [SECTION] Start-up

void GameManager::InitializeGame() {
  // The code is made here for its side effect; the returned text is not needed.
  CheckClientCode();
  selectedMode = GameplayModes::DonutMode_1;
  player = Player::Load();
  playerExtra = PlayerExtra::Load();

  // The flag set below makes this a one-time test for each store, so coins earned later may pass
  // the ceiling. On that first run 7000 coins stay, while 7001 become 100 and are saved before the
  // request goes out.
  if (!Prefs::Get(keys::CoinCountChecked) && player.CoinCount > kCoinCeiling) {
    player.CoinCount = kCoinsAfterCeiling;
    player.Save();
    if (hooks.sendInitialDataRequest) hooks.sendInitialDataRequest({});
  }
  Prefs::Set(keys::CoinCountChecked, true);

  // The old account id fills the token only while the token is missing or empty, so a token
  // already held is not overwritten.
  if (player.UserId && !player.UserId->empty() && playerExtra.UserToken.value_or("").empty()) {
    playerExtra.UserToken = player.UserId;
    playerExtra.Save();
  }
  // Written only when absent, so the stored time stays that of the first start rather than the
  // latest one.
  if (!Prefs::Has(keys::UserExists)) Prefs::Set(keys::UserExists, engine::DateTime::Now().ToSqlText());

  engine::LogCustomEvent("Build : " + std::string(engine::kAppVersion));
  GetCookieLevelStatus();
  allStory = LoadStory();
  CheckForDonutLevelsCombine();
  LoadAllLevels();
  isMute = Prefs::Get(keys::isMute);
}

// Returns the stored code if there is one; otherwise it stores a new one before returning it, so
// that later calls give the same text.
std::string GameManager::CheckClientCode() {
  std::string code = Prefs::Get(keys::ClientCode);
  if (!code.empty()) return code;
  code = StringHelpers::GenerateRandomAlphanumericString(static_cast<int>(kClientCodeLength));
  Prefs::Set(keys::ClientCode, code);
  return code;
}

void GameManager::GetCookieLevelStatus() {
  cookieFaLevelStatus = ReadLevelStatus(Lang::Fa);
  cookieEnLevelStatus = ReadLevelStatus(Lang::En);
}

// Any FaEn other than exactly "En" counts as Persian. The whole map is written out on each call,
// so the memory copy must have been read by GetCookieLevelStatus first, or earlier entries would
// be lost.
void GameManager::SaveCookieLevelStatus(int levelNumber, bool status, std::string_view FaEn) {
  Lang lang = FaEn == "En" ? Lang::En : Lang::Fa;
  std::map<int, bool>& statusMap = lang == Lang::En ? cookieEnLevelStatus : cookieFaLevelStatus;
  statusMap[levelNumber] = status;
  Prefs::Set(keys::CookieLevelStatus(lang), engine::Json(statusMap).dump());
}

// A missing resource and malformed content both end in an empty story and a log line, so start-up
// carries on. The caught base type covers bad syntax as well as values of the wrong type met by
// get.
std::vector<StoryNode> GameManager::LoadStory() {
  auto text = engine::Resources::LoadText(storyJsonPath);
  if (!text) {
    engine::DebugLog("GameManager: " + text.error());
    return {};
  }
  try {
    return engine::Json::parse(text.value()).get<std::vector<StoryNode>>();
  } catch (const nlohmann::json::exception& error) {
    engine::DebugLog("GameManager: the story file is malformed: " + std::string(error.what()));
    return {};
  }
}

// Replaces whatever the first list holds beyond 370 with the second list, but only if the second
// is longer than that tail. With 372 and 5 entries the tail is 2, so the result is 370 + 5 = 375;
// with 372 and 1 the first list stays at 372. The second list is emptied in both cases.
void GameManager::CheckForDonutLevelsCombine() {
  auto& first = player.DonutMode1FaCompletedLevels;
  auto& second = player.DonutMode2FaCompletedLevels;
  bool combined = !Prefs::Get(keys::isDonutLevelsCombined).empty();
  if (!combined && first.size() >= kFirstDonutVariantLevels && !second.empty()) {
    size_t beyondFirst = first.size() - kFirstDonutVariantLevels;
    if (second.size() > beyondFirst) {
      first.resize(kFirstDonutVariantLevels);
      first.insert(first.end(), second.begin(), second.end());
    }
    second.clear();
    player.Save();
  }
  // Set even when there was nothing to merge, so the merge is tried once per store.
  Prefs::Set(keys::isDonutLevelsCombined, "done");
}

// [SECTION] Level files

void GameManager::LoadAllLevels() {
  // The loaders take their file names from the path members, which follow the player's languages.
  // The languages are therefore set to Persian for the load and put back afterwards; nothing is
  // saved in between, so the stored record keeps the player's choice.
  Lang donut1Lang = player.DonutMode1Lang, bonzaLang = player.BonzaModeLang, cookieLang = player.CookieModeLang;
  player.DonutMode1Lang = player.BonzaModeLang = player.CookieModeLang = Lang::Fa;
  SetFilePaths();
  // Reading the four files is most of the start-up time and they share nothing, so they are read
  // side by side; all of them are in before this returns, so the rest of the game never sees it.
  auto patterns = std::async(std::launch::async, [this] { return LoadPatterns(GameplayModes::DonutMode_1); });
  // Each loader reads its own path and writes its own level count. A new loader that shares a
  // member with another one could not run beside it without locking.
  auto donut1 = std::async(std::launch::async, [this] { return LoadDonutLevels(GameplayModes::DonutMode_1); });
  auto bonza = std::async(std::launch::async, [this] { return LoadBonzaLevels(); });
  allCookieFaLevels = LoadCookieLevels();
  allFaPatterns = patterns.get();
  allDonut1FaLevels = donut1.get();
  allBonzaFaLevels = bonza.get();
  // Restored only after every get() has returned, because SetFilePaths rewrites the very strings
  // the loading threads read.
  player.DonutMode1Lang = donut1Lang;
  player.BonzaModeLang = bonzaLang;
  player.CookieModeLang = cookieLang;
  SetFilePaths();
}

// The jelly and online names are not touched here and keep their "-fa" ending.
void GameManager::SetFilePaths() {
  PointAtLanguage(patterns1JsonPath, player.DonutMode1Lang);
  PointAtLanguage(donut1LevelsJsonPath, player.DonutMode1Lang);
  PointAtLanguage(patterns2JsonPath, player.DonutMode2Lang);
  PointAtLanguage(donut2LevelsJsonPath, player.DonutMode2Lang);
  PointAtLanguage(bonzaLevelsJsonPath, player.BonzaModeLang);
  PointAtLanguage(cookieLevelsJsonPath, player.CookieModeLang);
}

std::vector<Pattern> GameManager::LoadPatterns(GameplayModes mode) {
  return LoadCatalog<Pattern>(mode == GameplayModes::DonutMode_2 ? patterns2JsonPath : patterns1JsonPath);
}

namespace {

// The counter of the language the catalog at `path` is in.
int& CountOf(std::string_view path, int& persian, int& english) {
  return path.find("-en") != std::string_view::npos ? english : persian;
}

}  // namespace

std::vector<GeneralLevel> GameManager::LoadDonutLevels(GameplayModes mode) {
  bool first = mode == GameplayModes::DonutMode_1;
  const std::string& path = first ? donut1LevelsJsonPath : donut2LevelsJsonPath;
  auto levels = LoadCatalog<GeneralLevel>(path);
  CountOf(path, first ? LevelSelectCounts::donut1FaLevelcount : LevelSelectCounts::donut2FaLevelcount,
          first ? LevelSelectCounts::donut1EnLevelcount : LevelSelectCounts::donut2EnLevelcount) =
      static_cast<int>(levels.size());
  return levels;
}

std::vector<GeneralLevel> GameManager::LoadBonzaLevels() {
  auto levels = LoadCatalog<GeneralLevel>(bonzaLevelsJsonPath);
  CountOf(bonzaLevelsJsonPath, LevelSelectCounts::bonzaFaLevelcount, LevelSelectCounts::bonzaEnLevelcount) =
      static_cast<int>(levels.size());
  return levels;
}

std::vector<CookieLevel> GameManager::LoadCookieLevels() {
  auto levels = LoadCatalog<CookieLevel>(cookieLevelsJsonPath);
  CountOf(cookieLevelsJsonPath, LevelSelectCounts::cookieFaLevelcount, LevelSelectCounts::cookieEnLevelcount) =
      static_cast<int>(levels.size());
  return levels;
}

// LoadAllLevels does not call this, so the jelly catalog and its count are filled only when a
// caller asks for them.
std::vector<JellyLevel> GameManager::LoadJellyLevels() {
  auto levels = LoadCatalog<JellyLevel>(jellyLevelsJsonPath);
  LevelSelectCounts::jellyFaLevelcount = static_cast<int>(levels.size());
  return levels;
}

// [SECTION] Modes, coins and progress

void GameManager::ChangeLanguage(GameplayModes gameMode) {
  // The jelly mode has no language field, so the null pointer leaves it unflipped. The loaded
  // catalogs are not read again, since they stay Persian whatever the language.
  if (Lang* lang = player.LanguageOf(gameMode)) *lang = *lang == Lang::Fa ? Lang::En : Lang::Fa;
  SetFilePaths();
  player.Save();
}

// A lockable word mode opens through any one of three things: enough levels in the list it depends
// on, its unlocked flag, or a level already completed in it. The limits differ: 30 Persian
// word-connect levels open the Persian donut mode (>= 30), but the English word-connect mode needs
// 31 (> 30).
bool GameManager::isModeLocked(GameplayModes gameMode) const {
  const Player& p = player;
  switch (gameMode) {
    case GameplayModes::DonutMode_1:
      if (p.DonutMode1Lang == Lang::Fa)
        return !(p.CookieModeFaCompletedLevels.size() >= 30 || p.isDonut1_Fa_Unlocked) && p.DonutMode1FaCompletedLevels.empty();
      return !(p.DonutMode1FaCompletedLevels.size() > 30 || p.isDonut1_En_Unlocked) && p.DonutMode1EnCompletedLevels.empty();
    case GameplayModes::DonutMode_2:
      return false;
    case GameplayModes::BonzaMode:
      if (p.BonzaModeLang == Lang::Fa)
        return !(p.DonutMode1FaCompletedLevels.size() >= 30 || p.isBonza_Fa_Unlocked) && p.BonzaModeFaCompletedLevels.empty();
      return !(p.BonzaModeFaCompletedLevels.size() > 30 || p.isBonza_En_Unlocked) && p.BonzaModeEnCompletedLevels.empty();
    case GameplayModes::CookieMode:
      if (p.CookieModeLang == Lang::Fa) return false;
      return !(p.CookieModeFaCompletedLevels.size() > 30 || p.isCookie_En_Unlocked) && p.CookieModeEnCompletedLevels.empty();
    case GameplayModes::JellyMode:
      return Prefs::Get(keys::currentEpisode) == 0;
  }
  // Reached only by a value outside the enumeration, which counts as locked.
  return true;
}

void GameManager::UnlockModeWithCoin(GameplayModes gameModeToUnlock, Lang languageToUnlock, int coinNeededToUnlock) {
  // A balance equal to the price is enough: 500 coins pay for a price of 500 and leave 0. With
  // less, the panel closes and nothing is changed.
  if (player.CoinCount < coinNeededToUnlock) {
    if (hooks.closeLockedModePanel) hooks.closeLockedModePanel();
    return;
  }
  PlayTapClip();
  bool fa = languageToUnlock == Lang::Fa;
  switch (gameModeToUnlock) {
    case GameplayModes::DonutMode_1: (fa ? player.isDonut1_Fa_Unlocked : player.isDonut1_En_Unlocked) = true; break;
    case GameplayModes::DonutMode_2: (fa ? player.isDonut2_Fa_Unlocked : player.isDonut2_En_Unlocked) = true; break;
    case GameplayModes::BonzaMode: (fa ? player.isBonza_Fa_Unlocked : player.isBonza_En_Unlocked) = true; break;
    case GameplayModes::CookieMode: (fa ? player.isCookie_Fa_Unlocked : player.isCookie_En_Unlocked) = true; break;
    case GameplayModes::JellyMode: break;
  }
  player.CoinCount -= coinNeededToUnlock;
  player.Save();
  SetUiElements();
}

void GameManager::DeductCoins(int cost) {
  player.CoinCount -= cost;
  player.Save();
  SetUiElements();
}

// Does nothing without a running engine or when the open scene has registered no display, so coin
// changes can be made from anywhere.
void GameManager::SetUiElements() {
  if (!engine::Runtime::HasCurrent()) return;
  auto display = hooks.coinDisplays.find(engine::Runtime::Current().scenes().activeSceneName());
  if (display != hooks.coinDisplays.end() && display->second) display->second();
}

// Level numbers count from zero here: with 12 levels completed, numbers 0 to 11 are done and 12
// gives true. The jelly mode has no list and gives false.
bool GameManager::IsLastLevel(int levelNumber) const {
  const auto* completed = player.CompletedLevels(selectedMode, selectedLang);
  return completed != nullptr && levelNumber == static_cast<int>(completed->size());
}

std::string GameManager::GetLastStagesIds() const {
  const std::vector<std::string>* lists[] = {
      &player.DonutMode1FaCompletedLevels, &player.DonutMode1EnCompletedLevels, &player.DonutMode2FaCompletedLevels,
      &player.DonutMode2EnCompletedLevels, &player.CookieModeFaCompletedLevels, &player.CookieModeEnCompletedLevels,
      &player.BonzaModeFaCompletedLevels, &player.BonzaModeEnCompletedLevels};
  std::string text;
  for (const auto* list : lists) {
    // back() on an empty vector is undefined, so empty lists are passed over. They leave no empty
    // piece in the text either.
    if (list->empty()) continue;
    if (!text.empty()) text += ';';
    text += list->back();
  }
  return text;
}

namespace {

// Appends the ids of catalog entries 0 to the one whose LevelId is `id`; nothing when it is absent.
// An id already listed is not added again, so a text naming two levels of one list (or the same
// level twice) still leaves each completed level in the list once.
template <class Level>
void AppendThrough(const std::vector<Level>& catalog, std::string_view id, std::vector<std::string>& list) {
  int position = IEnumerableExtension::IndexOf(catalog, [&](const Level& level) { return level.LevelId == id; });
  if (position < 0) return;
  // The set holds views into the strings of `list` and the catalog. New ids are gathered in
  // `added` because growing `list` inside the loop could move its strings and leave those views
  // dangling.
  std::unordered_set<std::string_view> listed(list.begin(), list.end());
  std::vector<std::string> added;
  for (int i = 0; i <= position; ++i) {
    const std::string& levelId = catalog[static_cast<size_t>(i)].LevelId;
    // If the list already holds entries 0 to 4 and the id is at position 7, only 5, 6 and 7 are
    // added, in catalog order.
    if (listed.insert(levelId).second) added.push_back(levelId);
  }
  list.insert(list.end(), added.begin(), added.end());
}

}  // namespace

// All lists are emptied first, so progress not named in the text is dropped, and an id missing
// from its catalog adds nothing. Pieces may come in any order, since the first three characters
// choose the list.
void GameManager::SetLastStagesIds(std::string_view lastStages) {
  Player& p = player;
  for (auto* list : {&p.DonutMode1FaCompletedLevels, &p.DonutMode1EnCompletedLevels, &p.DonutMode2FaCompletedLevels,
                     &p.DonutMode2EnCompletedLevels, &p.BonzaModeFaCompletedLevels, &p.BonzaModeEnCompletedLevels,
                     &p.CookieModeFaCompletedLevels, &p.CookieModeEnCompletedLevels})
    list->clear();
  while (!lastStages.empty()) {
    size_t end = lastStages.find(';');
    // Without a further ';' `end` is npos, so the piece is the whole rest and the loop ends after
    // it. An empty piece matches no prefix and is skipped.
    std::string_view piece = lastStages.substr(0, end);
    lastStages = end == std::string_view::npos ? std::string_view() : lastStages.substr(end + 1);
    std::string_view prefix = piece.substr(0, 3);
    if (prefix == "f01" || prefix == "f03") AppendThrough(allDonut1FaLevels, piece, p.DonutMode1FaCompletedLevels);
    else if (prefix == "f02") AppendThrough(allBonzaFaLevels, piece, p.BonzaModeFaCompletedLevels);
    else if (prefix == "f04") AppendThrough(allCookieFaLevels, piece, p.CookieModeFaCompletedLevels);
    else if (prefix == "e01") AppendThrough(allDonut1FaLevels, piece, p.DonutMode1EnCompletedLevels);
    else if (prefix == "e02") AppendThrough(allBonzaFaLevels, piece, p.BonzaModeEnCompletedLevels);
    else if (prefix == "e04") AppendThrough(allCookieFaLevels, piece, p.CookieModeEnCompletedLevels);
  }
}

void GameManager::ResetGame() {
  Prefs::DeleteAll();
  // With the stores wiped, InitializeGame finds no player and saves a new one, and that save also
  // writes playerExtra from memory. Clearing these fields first keeps the old account's values
  // from being written back.
  playerExtra.ReferralCode.reset();
  playerExtra.UserToken.reset();
  InitializeGame();
  engine::LoadScene("SplashScreen");
}

void GameManager::HandleForceUpdate() {
  isForceUpdate = true;
  if (hooks.showForceUpdatePopup) hooks.showForceUpdatePopup();
}

void GameManager::PlaySound(const engine::AudioClip& clip) {
  // The source exists only once Awake has claimed the slot; before that a cue is silently dropped.
  if (audioSource_ != nullptr) audioSource_->PlayOneShot(clip);
}

}  // namespace tarvix
