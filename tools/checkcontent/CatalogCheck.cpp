/*
 * Walks a catalogue once, in level order, and collects the faults that depend on word lists or on
 * earlier levels. LoadWordPolicies turns each language's lexicon into the word sets that
 * CheckCatalog looks words up in, after taking out their spaces. For word-connect catalogues, a
 * PuzzleMemory is asked about each level before that level is added, so a level is compared only
 * with those before it. A fault does not stop the walk.
 */
#include "tools/checkcontent/CatalogCheck.h"

#include <algorithm>

#include "tools/checkcontent/CheckHelpers.h"
#include "tools/levelgen/Utf8.h"

namespace content {

using check::Quote;

// The letters are taken by value, so sorting leaves the caller's wheel in its order. Repeated
// letters stay in the key, so wheels differing only in a doubled letter remain distinct.
std::string WheelKey(std::vector<std::string> letters) {
  std::sort(letters.begin(), letters.end());
  return JoinLetters(letters);
}

WordPolicy PolicyOf(const Lexicon& lexicon) {
  // The values follow the field order of WordPolicy. All four are sets of strings, so swapping two
  // would still compile.
  WordPolicy policy{lexicon.excluded, lexicon.unasked, {}, {}};
  for (const Word& word : lexicon.common) policy.common.insert(word.text);
  for (const Theme& theme : lexicon.themes)
    for (const Word& word : theme.words) policy.themed.insert(word.text);
  return policy;
}

WordPolicies LoadWordPolicies(const Sources& sources) { return {PolicyOf(LoadPersian(sources)), PolicyOf(LoadEnglish(sources))}; }

std::optional<int> PuzzleMemory::RepeatOf(const std::vector<std::string>& wheel, const std::vector<std::string>& asked) const {
  if (auto it = wheels_.find(WheelKey(wheel)); it != wheels_.end()) return it->second;
  std::map<int, int> shared;
  // The set makes a word listed twice count once. With kMostSharedWords at 2, an earlier level
  // sharing two words passes and the third shared word returns it. If several levels qualify, the
  // first to reach three in sorted word order is returned, not necessarily the earliest.
  for (const auto& word : std::set<std::string>(asked.begin(), asked.end()))
    for (int level : LevelsAsking(word))
      if (++shared[level] > kMostSharedWords) return level;
  return std::nullopt;
}

bool PuzzleMemory::WheelUsed(const std::vector<std::string>& wheel) const { return wheels_.contains(WheelKey(wheel)); }

const std::vector<int>& PuzzleMemory::LevelsAsking(const std::string& word) const {
  // The result is a reference, so the empty list has to outlive the call.
  static const std::vector<int> none;
  auto it = asking_.find(word);
  return it == asking_.end() ? none : it->second;
}

void PuzzleMemory::Add(int level, const std::vector<std::string>& wheel, const std::vector<std::string>& asked) {
  // try_emplace keeps the first level when a wheel comes again; an assignment would point to the
  // latest copy instead.
  wheels_.try_emplace(WheelKey(wheel), level);
  for (const auto& word : std::set<std::string>(asked.begin(), asked.end())) asking_[word].push_back(level);
}

std::vector<std::pair<std::string, std::string>> CheckCatalog(const std::vector<LevelWords>& levels, const WordPolicy* policy,
                                                              const CatalogRule& rule) {
  std::vector<std::pair<std::string, std::string>> faults;
  std::map<std::string, int> asked;
  PuzzleMemory memory;
  for (size_t i = 0; i < levels.size(); ++i) {
    const LevelWords& level = levels[i];
    auto fault = [&](std::string reason) { faults.emplace_back(level.where, std::move(reason)); };
    // Without a policy all word checks are skipped, the count of repeated askings included.
    if (policy) {
      for (const auto* words : {&level.asked, &level.accepted})
        for (const auto& word : *words)
          if (policy->excluded.contains(RemoveSpaces(word))) fault("holds " + Quote(word) + ", a word of the exclusion list");
      for (const auto& text : level.asked) {
        // Counting without spaces makes two spellings that differ only in spacing one word.
        const std::string word = RemoveSpaces(text);
        if (policy->unasked.contains(word)) fault("asks for " + Quote(word) + ", which may only be an extra word");
        else if (!policy->common.contains(word) && !(rule.themed && policy->themed.contains(word)))
          fault("asks for " + Quote(word) + ", which is not in the common list");
        // Equality reports a word once: with a limit of 12 the 13th asking is a fault and the 14th
        // adds none.
        if (++asked[word] == rule.mostAsked + 1)
          fault("asks for " + Quote(word) + " again; a catalogue asks for one word at most " + std::to_string(rule.mostAsked) + " times");
      }
    }
    if (rule.wheels) {
      if (auto earlier = memory.RepeatOf(level.wheel, level.asked))
        fault("repeats the puzzle of " + levels[*earlier].where);
      // Added only after the check, or the level would match its own wheel. The index serves as
      // level number, which lets the fault above look up levels[*earlier].
      memory.Add(static_cast<int>(i), level.wheel, level.asked);
    }
  }
  return faults;
}

}  // namespace content
