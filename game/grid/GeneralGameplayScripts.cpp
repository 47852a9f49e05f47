/*
 * Runs the grid board: it lays out the tiles, swaps them, recognises words and finishes the level.
 * A drop or hint leads to SwapDonutPositions, whose completed animation calls
 * CheckForCorrectWords; each new word starts a routine that moves its letters to the right path if
 * needed and fixes them. When all tiles are fixed, LevelFinish opens the result popup. The tile
 * list, found words and the two flags are shared by these steps, so DestoryCurrentObjectsInScene
 * has to reset them between levels. Positions count from 1 in Index and in the paths, but from 0
 * in charList and the pattern's cell list.
 */
#include "grid/GeneralGameplayScripts.h"

#include <algorithm>

#include "Helper_Scripts/GameManager.h"
#include "Helper_Scripts/Prefs.h"
#include "Level_Scripts/BravoScript.h"
#include "Level_Scripts/CoinBoxScript.h"
#include "Level_Scripts/GameplayBackKey.h"
#include "Level_Scripts/LevelFinishPopup.h"
#include "Menu_Scripts/BackKeyConfirm.h"
#include "Menu_Scripts/Edition.h"
#include "Popup_Scripts/AllLevelsFinishedPanel.h"
#include "Popup_Scripts/SorryPopup.h"
#include "cookie/CookiePictures.h"
#include "cookie/SharedCookieScripts.h"
#include "effects/ParticleScripts.h"
#include "engine/runtime/runtime.h"
#include "engine/input/input.h"
#include "engine/input/touch_area.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/persian.h"
#include "engine/tween/tweens.h"
#include "engine/platform/platform.h"
#include "engine/util/debug_log.h"
#include "engine/util/random.h"
#include "grid/BonzaGameplayScripts.h"
#include "grid/Donut.h"
#include "grid/DonutDrag.h"
#include "grid/DonutGameplayScripts.h"
#include "grid/GridRules.h"
#include "hints/HintScript.h"
#include "social/IntentManager.h"

namespace tarvix {

namespace {

GameManager& Manager() { return *GameManager::instance; }

constexpr float kSwapSeconds = 0.4f;
constexpr float kPulseSeconds = 0.5f;
constexpr engine::Vec2 kArrowSize{40, 58};

}  // namespace

void GeneralGameplayScripts::Awake() {
  ClaimInstance(this);
  // The hook captures nothing and looks up the instance when called, so it cannot hold a destroyed
  // board.
  GameManager::hooks.coinDisplays[kGameplayScene] = [] {
    if (instance) instance->SetUiElements();
  };
}

void GeneralGameplayScripts::OnDestroy() {
  // Only the current instance removes the hook, so the test has to come before ReleaseInstance.
  if (instance == this) GameManager::hooks.coinDisplays.erase(kGameplayScene);
  ReleaseInstance();
}

bool GeneralGameplayScripts::IsBonza() const { return Manager().selectedMode == GameplayModes::BonzaMode; }

void GeneralGameplayScripts::Start() {
  SetUiElements();
  // Starts with an empty level, so the mode's part must load its own after this has run.
  levelScript = LevelScript{};
  const bool bonza = IsBonza();
  gridCellCount = static_cast<float>(bonza ? grid::kBonzaCellsPerRow : grid::kDonutCellsPerRow);
  // The pulse grows a tile by a quarter in the donut modes and less on the denser bonza grid.
  donutLargeScale = bonza ? engine::Vec3{1.15f, 1.15f, 1} : engine::Vec3{1.25f, 1.25f, 1};
  if (donutModeCharacter) donutModeCharacter->SetActive(!bonza);
  if (bonzaModeCharacter) bonzaModeCharacter->SetActive(bonza);
  if (bonzaQuestion) bonzaQuestion->node().SetActive(bonza);
  if (donutContainer) donutContainer->SetActive(!bonza);
  if (bonzaContainer) bonzaContainer->SetActive(bonza);
}

engine::Node& GeneralGameplayScripts::TileHolder() const {
  // Falls back to the donut container when there is no bonza one; the donut container itself must
  // exist.
  return IsBonza() && bonzaContainer ? *bonzaContainer : *donutContainer;
}

// --- Layout ----------------------------------------------------------------------------------

void GeneralGameplayScripts::FillAnswerBoxes(const std::vector<std::string>& writtenAnswers) {
  // Hides leftovers of a level with more answers; answers beyond the last box are not shown.
  for (AnswerBox& box : answerBoxes) box.node->SetActive(false);
  for (std::size_t i = 0; i < writtenAnswers.size() && i < answerBoxes.size(); ++i) {
    AnswerBox& box = answerBoxes[i];
    box.node->SetActive(true);
    // The plain word is kept beside its display form, because the dictionary lookup needs the
    // unshaped text.
    box.word = writtenAnswers[i];
    box.text->text = donut.persianLetters ? engine::PersianDisplay(box.word) : box.word;
  }
}

void GeneralGameplayScripts::DestoryCurrentObjectsInScene() {
  // Routines of the previous level would move tiles that are about to go.
  StopAllCoroutines();
  for (Donut* tile : donutList) engine::Destroy(tile->node());
  for (engine::Node* arrow : arrowList) engine::Destroy(*arrow);
  // The lists hold bare pointers to the nodes just destroyed, so they are emptied at once.
  donutList.clear();
  arrowList.clear();
  foundWords.clear();
  // A word routine stopped halfway would have left this false, and no swap on the next level would
  // be checked.
  checkForCorrectAfterAnimation = true;
  finishing_ = false;
}

Donut& GeneralGameplayScripts::CreateTile(int position, const std::string& letter, bool fixed) {
  engine::Node& holder = TileHolder();
  const int cell = currentPattern.DonutCellNumbers.at(static_cast<std::size_t>(position));
  const grid::CellPlace place = IsBonza() ? grid::BonzaCellPlace(cell) : grid::DonutCellPlace(cell);
  // Both modes take the donut container's size for the cell layout, so the two containers need
  // equal sizes.
  const engine::Vec2 size = donutContainer->size;

  engine::Node& node = holder.AddChild("Donut");
  node.localPosition = grid::CellLocalPosition(place, size, gridCellCount);
  node.localScale = donutOriginalScale;
  node.size = donut.size;
  node.AddComponent<engine::RectTouchArea>();
  auto& tile = node.AddComponent<Donut>();
  tile.picture = &AddPicture(node, "Picture", donut.sprite, engine::Color::Bytes(255, 226, 190), donut.size);
  engine::Node& label = node.AddChild("Letter");
  label.size = donut.size;
  label.localPosition = {0, donut.persianLetters ? 6.f : 0.f, 0};
  tile.donutText = &label.AddComponent<engine::Text>();
  tile.donutText->fontSize = donut.fontSize;
  tile.donutText->font = "Vazirmatn-Bold";
  tile.donutText->color = engine::Color::Bytes(92, 40, 16);
  tile.donutText->wrap = false;
  tile.donutSprite = donut.sprite;
  tile.bonzaLook = donut.bonzaLook;
  tile.persianLetters = donut.persianLetters;
  // The text and then the fixed state are set after the label, sprites and look flags they depend
  // on.
  tile.SetText(letter);
  // Position 4 becomes Index 5.
  tile.Index = position + 1;
  tile.SetIsfixed(fixed);
  // Read after the node is placed, since this is where the tile returns to and what swaps
  // exchange.
  tile.FixedPosition = node.worldPosition();
  // Added once the scale is set, because its Awake takes that scale as the tile's resting size.
  node.AddComponent<DonutDrag>();
  donutList.push_back(&tile);
  return tile;
}

void GeneralGameplayScripts::PlaceFixedLetters() {
  // An entry of -1 means that the level gives no letters.
  if (fixedLettersIndex.empty() || std::ranges::find(fixedLettersIndex, -1) != fixedLettersIndex.end()) return;
  for (int k : fixedLettersIndex) {
    const std::string& letter = charList.at(static_cast<std::size_t>(k));
    CreateTile(k, letter, true);
    // Takes one copy of the letter out of the pool. With letters A, B, A and position 0 fixed, B
    // and A remain for the other two cells. This has to happen before the random letters are
    // dealt, or a letter would be dealt twice.
    if (auto it = std::ranges::find(tempCharList, letter); it != tempCharList.end()) tempCharList.erase(it);
  }
}

void GeneralGameplayScripts::PlaceOtherLettersRandom() {
  const bool noneFixed = std::ranges::find(fixedLettersIndex, -1) != fixedLettersIndex.end();
  for (int k = 0; k < static_cast<int>(currentPattern.DonutCellNumbers.size()); ++k) {
    // Fixed positions already have their tile; with the -1 marker every position gets a loose one.
    if (!noneFixed && std::ranges::find(fixedLettersIndex, k) != fixedLettersIndex.end()) continue;
    CreateTile(k, GetRandomIncorrectLetter(k), false);
  }
}

std::string GeneralGameplayScripts::GetRandomIncorrectLetter(int position) {
  const std::string& correct = charList.at(static_cast<std::size_t>(position));
  // Without this test, a pool holding nothing but the correct letter several times would make the
  // loop below run forever.
  const bool allSame = std::ranges::all_of(tempCharList, [this](const std::string& l) { return l == tempCharList.front(); });
  for (;;) {
    const int pick = engine::Random::Range(0, static_cast<int>(tempCharList.size()));
    const std::string& drawn = tempCharList[static_cast<std::size_t>(pick)];
    // Redraws until the letter is wrong for its cell, except when no wrong one is left. If the
    // cell wants A and the pool is A and B, only B is accepted; the next cell then gets A even if
    // that is right there. The pool must not be empty.
    if (drawn != correct || tempCharList.size() == 1 || allSame) {
      // Copied first, because drawn refers to the element that erase removes.
      std::string letter = drawn;
      tempCharList.erase(tempCharList.begin() + pick);
      return letter;
    }
  }
}

void GeneralGameplayScripts::SortDonutList() {
  // After sorting, a complete list has the tile for position p at element p - 1, which PlaceArrows
  // relies on.
  std::ranges::stable_sort(donutList, {}, &Donut::Index);
}

void GeneralGameplayScripts::PlaceArrows() {
  const engine::Vec3 holder = donutContainer->worldPosition();
  for (const std::string& path : currentPattern.AnswersIndex) {
    // An unreadable path gives no arrows. A path through 3, 4 and 7 gives two, from 3 to 4 and
    // from 4 to 7.
    const std::vector<int> positions = grid::ParsePath(path).value_or(std::vector<int>{});
    for (std::size_t i = 1; i < positions.size(); ++i) {
      const int previous = positions[i - 1] - 1;
      const int current = positions[i] - 1;
      if (current == previous) continue;
      const engine::Vec3 from = donutList.at(static_cast<std::size_t>(previous))->node().worldPosition();
      const engine::Vec3 to = donutList.at(static_cast<std::size_t>(current))->node().worldPosition();
      engine::Image& arrow = AddPicture(*donutContainer, "Arrow", "arrow", engine::Color::Bytes(255, 244, 214), kArrowSize);
      engine::Node& node = arrow.node();
      // The midpoint between the tiles is in world units; subtracting the holder's position makes
      // it local to the container.
      node.localPosition = {(from.x + to.x) / 2 - holder.x, (from.y + to.y) / 2 - holder.y, -0.9f};
      node.rotationZ = grid::ArrowAngle(from, to);
      node.drawOrder = 1;  // on the seam between the two tiles, over their edges
      arrowList.push_back(&node);
    }
  }
}

// --- Play ------------------------------------------------------------------------------------

void GeneralGameplayScripts::MoveObject(engine::Node& objectToMove, engine::Vec3 destinationPosition, float duration,
                                        std::function<void()> onStartAction, std::function<void()> onCompleteAction) {
  engine::Tween move = engine::MoveTo(objectToMove, destinationPosition, duration);
  move.SetEase(engine::Ease::Linear);
  // Empty callbacks are not attached, so a caller may follow just one end of the move.
  if (onStartAction) move.OnStart(std::move(onStartAction));
  if (onCompleteAction) move.OnComplete(std::move(onCompleteAction));
}

void GeneralGameplayScripts::SwapDonutPositions(Donut& firstDonut, Donut& secondDonut, bool isLetterHint,
                                                bool isWordHint, bool /*isMeaningHint*/, bool isShuffleHint) {
  // Taken before any tween starts. The second tile is sent to the first one's home, which must
  // also be read before the homes are swapped below.
  const engine::Vec3 destination = secondDonut.node().worldPosition();
  MoveObject(secondDonut.node(), firstDonut.FixedPosition, kSwapSeconds, [this] { AnimationStarted(); }, {});
  // Index and home change hands at once, not when the animation ends, so checks and drags already
  // see the new arrangement.
  std::swap(firstDonut.Index, secondDonut.Index);
  std::swap(firstDonut.FixedPosition, secondDonut.FixedPosition);
  if (isLetterHint || isWordHint) firstDonut.SetIsfixed(true);
  // A shuffle may put either tile right by chance. The test uses the new Index: a tile now at 5 is
  // compared with charList element 4.
  if (isShuffleHint)
    for (Donut* tile : {&firstDonut, &secondDonut})
      if (tile->text() == charList.at(static_cast<std::size_t>(tile->Index - 1))) tile->SetIsfixed(true);
  // One tile reports the start and the other the end, so a swap triggers a single word check.
  MoveObject(firstDonut.node(), destination, kSwapSeconds, {}, [this] { AnimationCompleted(); });
  SortDonutList();
}

void GeneralGameplayScripts::AnimationCompleted() {
  // The flag is off while a word routine carries letters, so its own swaps do not start checks on
  // half-moved words.
  if (checkForCorrectAfterAnimation) CheckForCorrectWords();
}

Donut* GeneralGameplayScripts::TileAt(int position) const {
  // Searches by Index and so works even when the list is not sorted.
  for (Donut* tile : donutList)
    if (tile->Index == position) return tile;
  return nullptr;
}

bool GeneralGameplayScripts::AllFixed() const {
  // True for an empty board as well; the finish test asks only after a word has been found.
  return std::ranges::all_of(donutList, [](const Donut* tile) { return tile->Isfixed(); });
}

void GeneralGameplayScripts::CheckForCorrectWords() {
  for (std::size_t g = 0; g < currentPattern.AnswersIndex.size(); ++g) {
    std::vector<Donut*> group;
    std::string word;
    for (int position : grid::ParsePath(currentPattern.AnswersIndex[g]).value_or(std::vector<int>{})) {
      Donut* tile = TileAt(position);
      // A missing tile cuts the word short, and the shortened text is then compared like any
      // other.
      if (tile == nullptr) break;
      group.push_back(tile);
      word += tile->text();
    }
    // The word may match any answer, not just the one whose path this is. With the answers CAT and
    // DOG, CAT spelled on the second path counts too, and the routine then moves it. A word
    // already found is skipped.
    if (std::ranges::find(answers, word) == answers.end() || std::ranges::find(foundWords, word) != foundWords.end())
      continue;
    // Recorded before the routine starts, because the routine may call this method again and would
    // otherwise find the same word anew.
    foundWords.push_back(word);
    Manager().PlayWordFoundClip();
    StartCoroutine(CheckForCorrectWordPlacement(word, static_cast<int>(g), group));
    if (BravoScript::instance) BravoScript::instance->CreateBravo(static_cast<int>(foundWords.size()) - 1);
    if (happyCharacterFace) {
      happyCharacterFace->SetActive(true);
      // The weak reference covers a screen that is closed within that second.
      Invoke([face = engine::Ref<engine::Node>(*happyCharacterFace)] {
        if (face) face->SetActive(false);
      }, 1.0);
    }
  }
}

// Word and group are taken by value, since the routine outlives the loop variables of its caller.
engine::Routine GeneralGameplayScripts::CheckForCorrectWordPlacement(std::string word, int pathIndex,
                                                                      std::vector<Donut*> donutGroup) {
  checkForCorrectAfterAnimation = false;
  // Answers and paths run in parallel: answer k belongs on path k. The caller has made sure that
  // the word is among the answers.
  const auto k = static_cast<std::size_t>(std::ranges::find(answers, word) - answers.begin());
  const std::vector<int> correct = grid::ParsePath(currentPattern.AnswersIndex.at(k)).value_or(std::vector<int>{});
  if (static_cast<int>(k) != pathIndex) {
    // Spelled on another answer's path: carry the letters over to the word's own path.
    for (std::size_t j = 0; j < correct.size() && j < donutGroup.size(); ++j) {
      Donut* t = donutGroup[j];
      Donut* u = TileAt(correct[j]);
      if (u == nullptr) continue;
      if (!u->Isfixed()) {
        SwapDonutPositions(*t, *u, false, false, false, false);
        // Longer than the 0.4 s swap, so the tiles are at rest before the next swap reads their
        // positions.
        co_await engine::WaitForSeconds(0.5);
        SortDonutList();
      } else if (std::ranges::find(donutGroup, u) == donutGroup.end()) {
        // The target already holds a fixed tile from outside the group, as where two words cross.
        // That tile stays and joins the group in place of this one, which is freed to move again.
        t->SetIsfixed(false);
        donutGroup[j] = u;
        SortDonutList();
      }
    }
    // Checks were held back during the moves, so words completed along the way are picked up here.
    CheckForCorrectWords();
  }
  checkForCorrectAfterAnimation = true;
  for (int position : correct)
    if (Donut* tile = TileAt(position)) tile->SetIsfixed(true);
  for (Donut* tile : donutGroup) Pulse(*tile);
  // Several word routines can end with the board complete; finishing_ lets only the first one
  // start the finish.
  if (AllFixed() && !finishing_) {
    finishing_ = true;
    if (HintScript::instance) HintScript::instance->DisableHintButtons();
    StartCoroutine(LevelFinish());
  }
}

void GeneralGameplayScripts::Pulse(Donut& tile) {
  engine::Sequence pulse = engine::NewSequence();
  pulse.Append(engine::ScaleTo(tile.node(), donutLargeScale, kPulseSeconds))
      .Append(engine::ScaleTo(tile.node(), donutOriginalScale, kPulseSeconds));
  // Bound to the tile's node, the same node whose tweens a new drag kills.
  pulse.SetTarget(tile.node());
}

engine::Routine GeneralGameplayScripts::LevelFinish() {
  for (Donut* tile : donutList) Pulse(*tile);
  if (ParticleScripts::instance) ParticleScripts::instance->SimulateParticle(particleNames::fireworkOrange);
  // The pulse takes one second, so the board rests for another before the popup opens.
  co_await engine::WaitForSeconds(2);
  Manager().PlayLevelFinishClip();
  if (levelfinishPanel == nullptr) co_return;
  const GeneralLevel& level = levelScript.currentLevel;
  levelfinishPanel->Open({level.LevelNumber, level.LevelId, static_cast<int>(level.Answers.size()), true});
}

void GeneralGameplayScripts::DisableAllOtherDrags(const Donut& currentDonut) {
  for (Donut* tile : donutList)
    if (tile != &currentDonut) tile->acceptsDrags = false;
}

void GeneralGameplayScripts::EnableAllDrags() {
  // Worked out from the fixed state, so tiles fixed during a drag stay locked.
  for (Donut* tile : donutList) tile->acceptsDrags = !tile->Isfixed();
}

void GeneralGameplayScripts::DisableEveryDrag() {
  for (Donut* tile : donutList) tile->acceptsDrags = false;
}

// --- Screen controls -------------------------------------------------------------------------

void GeneralGameplayScripts::Update() {
  // One press closes just one thing: the meaning panel first, then level select, and only then may
  // it leave the game.
  if (!engine::CurrentInput().GetKeyDown(engine::Key::Back)) return;
  if (DonutGameplayScripts* donutMode = DonutGameplayScripts::instance;
      donutMode && donutMode->meaningPanel && donutMode->meaningPanel->activeInHierarchy()) {
    donutMode->CloseMeaningsPanel();
    return;
  }
  if (PanelTakesBackKey(levelSelect)) return;
  if (BackKeyLeavesGameplay(*this, quitTrigger)) BackToMainMenu();
}

void GeneralGameplayScripts::BackToMainMenu() {
  GameManager& manager = Manager();
  manager.PlayTapClip();
  // Stops moves on the board while the menu is loading.
  DisableEveryDrag();
  if (IsEnglishEdition() || Prefs::Get(keys::tutorialstate) == "promptShop") manager.backToLevelSelect = false;
  LoadEditionMainMenu();
}

void GeneralGameplayScripts::LoadNextLevel() {
  // The hook is optional, so it is tested before the music is turned on again.
  if (levelfinishPanel && levelfinishPanel->hooks.muteMusic) levelfinishPanel->hooks.muteMusic(false);
  // The used mark belongs to one level and is cleared before the next one loads.
  if (HintScript::instance) HintScript::instance->isMeaningHintUsed = false;
  if (IsBonza()) {
    if (BonzaGameplayScripts::instance) BonzaGameplayScripts::instance->LoadNextBonzaLevel();
  } else if (DonutGameplayScripts::instance) {
    DonutGameplayScripts::instance->LoadNextDonutLevel();
  }
}

void GeneralGameplayScripts::ShowRatePopup() {
  if (SharedCookieScripts::instance) SharedCookieScripts::instance->ShowRatePopup();
}

void GeneralGameplayScripts::EnableVideoButton(bool isActive) {
  if (SharedCookieScripts::instance) SharedCookieScripts::instance->EnableVideoButton(isActive);
}

void GeneralGameplayScripts::ShowAnswers() {
  if (levelfinishPanel) levelfinishPanel->node().SetActive(true);
}

void GeneralGameplayScripts::LookUpAnswer(std::size_t box) const {
  if (box < answerBoxes.size()) IntentManager::FindWordMeaning(answerBoxes[box].word);
}

void GeneralGameplayScripts::CloseFinishPanel() {
  if (levelfinishPanel) levelfinishPanel->Close();
}

void GeneralGameplayScripts::SetUiElements() {
  // The coin box shows the balance when there is one; the plain text is the fallback.
  if (CoinBoxScript::instance) CoinBoxScript::instance->ShowBalance();
  else if (txtCoinCount) txtCoinCount->text = engine::PersianDisplay(std::to_string(Manager().player.CoinCount));
}

void GeneralGameplayScripts::ShowLevelCaption(int completedCount) {
  // The caption names the level being played, one past those completed: 0 completed gives level 1.
  if (txtLevelNumber) txtLevelNumber->text = engine::PersianDisplay("مرحله " + std::to_string(completedCount + 1));
}

void GeneralGameplayScripts::ShowAllLevelsFinishedPanel() {
  EnableVideoButton(false);
  if (AllLevelsFinishedPanel::instance) AllLevelsFinishedPanel::instance->Show();
}

void GeneralGameplayScripts::ShowBrokenLevel(const std::string& levelId, const std::string& fault) {
  engine::DebugLog("grid level " + levelId + " cannot be played: " + fault);
  // Tiles already created are cleared first, so a half-built board cannot be played behind the
  // message.
  DestoryCurrentObjectsInScene();
  if (HintScript::instance) HintScript::instance->DisableHintButtons();
  TellAndLeave(IsEnglishEdition() ? "This level cannot be played. Back to the menu."
                                   : "این مرحله قابل بازی نیست؛ به منو برمی‌گردیم.");
}

void GeneralGameplayScripts::TellAndLeave(std::string_view message) {
  // The popup gets the plain message and the action for leaving; the toast needs its text shaped
  // here.
  if (SorryPopup::instance)
    SorryPopup::instance->ShowPopup(message, [this] { BackToMainMenu(); });
  else
    engine::ShowToast(engine::PersianDisplay(message), engine::ToastLength::Long);
}

}  // namespace tarvix
