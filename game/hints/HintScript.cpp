/*
 * Runs the grid-mode hints on the shared board of tiles. A hint passes through Pay, which takes
 * the coins or refuses; the letter, word and shuffle hints then work in coroutines that disable
 * the hint buttons first and ask for them back at the end. Letter and word hints both place
 * letters through DiscoverOneLetter, which swaps a loose tile carrying the needed letter into the
 * target position. Board positions count from 1, while charList and the index given to
 * DiscoverOneLetter count from 0.
 */
#include "hints/HintScript.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Helper_Scripts/EnumHelpers.h"
#include "Helper_Scripts/GameManager.h"
#include "cookie/WordText.h"
#include "engine/ui/graphic.h"
#include "engine/util/analytics.h"
#include "engine/util/random.h"
#include "grid/Donut.h"
#include "grid/DonutGameplayScripts.h"
#include "grid/GeneralGameplayScripts.h"
#include "grid/GridRules.h"
#include "hints/HintRefusal.h"

namespace tarvix {

namespace {

constexpr double kStepSeconds = 0.5;
constexpr float kDisabledAlpha = 0.55f;

GameManager& Manager() { return *GameManager::instance; }
GeneralGameplayScripts& Board() { return *GeneralGameplayScripts::instance; }

// Takes a tile of `pool` at a place below the last (the last only when it is alone).
Donut* DrawTile(std::vector<Donut*>& pool) {
  // Range leaves out its upper bound: with 4 tiles, last is 3 and r is 0 to 2. The pool must hold
  // at least one tile, since r falls back to 0.
  const int last = static_cast<int>(pool.size()) - 1;
  const int r = last > 0 ? engine::Random::Range(0, last) : 0;
  Donut* tile = pool[static_cast<std::size_t>(r)];
  pool.erase(pool.begin() + r);
  return tile;
}

}  // namespace

// In the tutorial the balance is neither checked nor changed. The clip plays only for a hint that
// goes ahead, and a caller must stop on false, as nothing was paid.
bool HintScript::Pay(int cost, const engine::AudioClip& clip) {
  GameManager& manager = Manager();
  if (!isTutorial) {
    if (manager.player.CoinCount < cost) {
      TellTooFewCoinsFor(cost);
      return false;
    }
    manager.DeductCoins(cost);
  }
  manager.PlaySound(clip);
  return true;
}

void HintScript::SendEvent(std::string_view helpType) const {
  const GeneralGameplayScripts* board = GeneralGameplayScripts::instance;
  // Without a board the event still goes out, with level 0.
  const int levelId = board ? board->levelScript.currentLevel.LevelNumber : 0;
  engine::LogCustomEvent(std::string(ToString(Manager().selectedMode)) + "HelpUsed",
                         {{"LevelId", levelId}, {"HelpType", std::string(helpType)}});
}

void HintScript::EnableHintButtons() {
  // Once every tile is fixed the buttons keep their present state, so a hint that solves the board
  // leaves them disabled.
  if (Board().AllFixed()) return;
  SetButtonsInteractable(true);
}

void HintScript::DisableHintButtons() { SetButtonsInteractable(false); }

void HintScript::SetButtonsInteractable(bool interactable) {
  for (engine::Button* button : {LetterHintButton, WordHintButton, MeaningHintButton, ShuffleHintButton}) {
    if (button == nullptr) continue;
    button->interactable = interactable;
    // A button that cannot be pressed now looks it.
    if (auto* group = button->GetComponent<engine::CanvasGroup>()) group->alpha = interactable ? 1.f : kDisabledAlpha;
  }
}

void HintScript::HideMeaningHint() {
  if (MeaningHintButton) MeaningHintButton->node().SetActive(false);
}

// --- Letter --------------------------------------------------------------------------------

void HintScript::LetterHint() {
  SendEvent("LetterHint");  // reported even when refused
  StartCoroutine(LetterHintRoutine());
}

engine::Routine HintScript::LetterHintRoutine() {
  DisableHintButtons();
  if (!Pay(letterHintCost, Manager().cookie_revealWord)) {
    // A refusal also holds the buttons for half a second, so repeated taps do not pile up
    // refusals.
    co_await engine::WaitForSeconds(kStepSeconds);
    EnableHintButtons();
    co_return;
  }
  DiscoverOneLetter(-1, false);
  co_await engine::WaitForSeconds(kStepSeconds);
  EnableHintButtons();
}

void HintScript::DiscoverOneLetter(int selectedIndex, bool fromWordHint) {
  GeneralGameplayScripts& board = Board();
  // Index 4 means position 5, whose letter is charList[4]. For -1 this value is replaced below by
  // the position of a random loose tile.
  int position = selectedIndex + 1;
  if (selectedIndex == -1) {
    std::vector<int> loose;
    for (const Donut* tile : board.donutList)
      if (!tile->Isfixed()) loose.push_back(tile->Index);
    if (loose.empty()) return;
    position = loose[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(loose.size())))];
  }
  Donut* target = board.TileAt(position);
  if (target == nullptr) return;
  const std::string& needed = board.charList.at(static_cast<std::size_t>(position - 1));
  auto candidate = std::ranges::find_if(board.donutList, [&needed](const Donut* tile) {
    return !tile->Isfixed() && tile->text() == needed;
  });
  // Every tile carrying the letter is already fixed elsewhere: nothing can be brought in.
  if (candidate == board.donutList.end()) return;
  // Exactly one of the first two flags is true: the first for a letter hint, the second for a word
  // hint.
  board.SwapDonutPositions(**candidate, *target, !fromWordHint, fromWordHint, false, false);
}

// --- Word ----------------------------------------------------------------------------------

void HintScript::WordHint() {
  // Payment comes before the event, so a refused word hint is not reported, unlike a refused
  // letter hint.
  if (!Pay(wordHintCost, Manager().cookie_revealWord)) return;
  SendEvent("WordHint");
  StartCoroutine(WordHintRoutine());
}

engine::Routine HintScript::WordHintRoutine() {
  DisableHintButtons();
  GeneralGameplayScripts& board = Board();
  // Indices are gathered rather than words, because the chosen one also selects the answer's path
  // in AnswersIndex.
  std::vector<std::size_t> missing;
  for (std::size_t i = 0; i < board.answers.size(); ++i)
    if (std::ranges::find(board.foundWords, board.answers[i]) == board.foundWords.end()) missing.push_back(i);
  if (!missing.empty()) {
    const std::size_t chosen = missing[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(missing.size())))];
    const std::vector<std::string> letters = SplitLetters(board.answers[chosen]);
    // A path that does not parse becomes an empty list, so the loop below places nothing and the
    // buttons come back.
    const std::vector<int> positions =
        grid::ParsePath(board.currentPattern.AnswersIndex.at(chosen)).value_or(std::vector<int>{});
    for (std::size_t i = 0; i < positions.size(); ++i) {
      Donut* tile = board.TileAt(positions[i]);
      if (tile == nullptr) continue;
      // A tile that is already right is fixed where it stands. Left loose, it could be taken by a
      // later swap of this loop that needs the same letter. It also costs no wait.
      if (tile->Isfixed() || (i < letters.size() && tile->text() == letters[i])) {
        tile->SetIsfixed(true);
        continue;
      }
      // The path holds 1-based positions and the callee adds 1 again, so position 5 is passed as
      // 4.
      DiscoverOneLetter(positions[i] - 1, true);
      co_await engine::WaitForSeconds(kStepSeconds);
    }
  }
  EnableHintButtons();
}

// --- Meaning -------------------------------------------------------------------------------

void HintScript::MeaningHint() {
  DonutGameplayScripts* donut = DonutGameplayScripts::instance;
  if (!isMeaningHintUsed) {
    // A refusal returns before the flag is set, so the next press asks for payment again. Once it
    // is set, a press skips both the charge and the event.
    if (!Pay(meaningHintCost, Manager().donut_Help)) return;
    SendEvent("MeaningHint");
    isMeaningHintUsed = true;
  }
  if (donut) donut->OpenMeaningsPanel();
}

// --- Shuffle -------------------------------------------------------------------------------

void HintScript::ShuffleHint() {
  if (!Pay(shuffleHintCost, Manager().donut_Help)) return;
  SendEvent("ShuffleHint");
  StartCoroutine(ShuffleHintRoutine());
}

engine::Routine HintScript::ShuffleHintRoutine() {
  DisableHintButtons();
  GeneralGameplayScripts& board = Board();
  std::vector<Donut*> loose;
  for (Donut* tile : board.donutList)
    if (!tile->Isfixed()) loose.push_back(tile);
  // Each swap uses up two tiles, so half the count, rounded down, cannot run the pool dry: 7 loose
  // tiles give 3 swaps with one left over, and 0 or 1 give none.
  const int swaps = static_cast<int>(static_cast<double>(loose.size()) * 0.5);
  for (int i = 0; i < swaps; ++i) {
    Donut* first = DrawTile(loose);
    Donut* second = DrawTile(loose);
    board.SwapDonutPositions(*first, *second, false, false, false, true);
    co_await engine::WaitForSeconds(kStepSeconds);
  }
  EnableHintButtons();
}

}  // namespace tarvix
