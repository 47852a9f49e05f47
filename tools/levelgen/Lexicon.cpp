/*
 * Builds the lexicon of one language from a dictionary, curated word lists and exclusion lists.
 * Each loader sets the alphabet first, because MakeWord turns text into ids and a letter mask
 * through it and refuses letters it lacks. AddWords then fills the common and full lists,
 * ReadCurated adds meanings, themes and their words, and ApplyWordLists filters the result. That
 * filter has to come last, since words added after it would escape the exclusions.
 */
#include "tools/levelgen/Lexicon.h"

#include <set>
#include <stdexcept>

#include "tools/levelgen/Standalone.h"
#include "tools/levelgen/Utf8.h"
#include "tools/levelgen/WordFiles.h"
#include "tools/levelgen/WordNet.h"

namespace content {

namespace {

// Both bounds are inclusive and count letters, not bytes; a Persian letter takes two bytes in
// UTF-8.
constexpr int kMinLetters = 3;
constexpr int kMaxLetters = 7;

// A letter's position here becomes its id, from 0 to 32. A word with any other code point, such as
// a zero-width non-joiner, fails MakeWord and is left out.
const char* const kPersianLetters[] = {"ا", "آ", "ب", "پ", "ت", "ث", "ج", "چ", "ح", "خ", "د", "ذ", "ر", "ز", "ژ", "س", "ش",
                                        "ص", "ض", "ط", "ظ", "ع", "غ", "ف", "ق", "ک", "گ", "ل", "م", "ن", "و", "ه", "ی"};

std::vector<std::string> PersianLetters() { return {std::begin(kPersianLetters), std::end(kPersianLetters)}; }
std::vector<std::string> EnglishLetters() {
  std::vector<std::string> letters;
  for (char c = 'a'; c <= 'z'; ++c) letters.emplace_back(1, c);
  return letters;
}

bool Playable(const Word& word) { return word.Length() >= kMinLetters && word.Length() <= kMaxLetters; }

// Reads a word list, keeping the playable words once each, in file order.
void AddWords(const Lexicon& lexicon, const std::vector<std::string>& texts, std::vector<Word>& out) {
  // Starting from what the list already holds lets the loaders call this several times on one list
  // without duplicates; the earlier entry keeps its place.
  std::set<std::string> seen;
  for (const auto& word : out) seen.insert(word.text);
  for (const auto& text : texts) {
    Word word;
    if (lexicon.MakeWord(text, word) && Playable(word) && seen.insert(text).second) out.push_back(std::move(word));
  }
}

// Hunspell lists one word a line after a count line; a "/" starts the affix flags.
std::vector<std::string> ReadHunspell(const std::filesystem::path& path) {
  auto lines = ReadLines(path);
  std::vector<std::string> words;
  for (size_t i = 1; i < lines.size(); ++i) words.push_back(Trim(lines[i].substr(0, lines[i].find('/'))));
  return words;
}

// Curated words must be real words; the few that the dictionary lacks are listed apart.
void RequireInDictionary(const std::vector<std::string>& curated, const std::set<std::string>& dictionary,
                         const std::filesystem::path& listPath) {
  // All missing words are gathered before throwing, so one run names every word to correct in that
  // list.
  std::string missing;
  for (const auto& text : curated)
    if (!dictionary.contains(text)) missing += " " + text;
  if (!missing.empty()) throw std::runtime_error(listPath.string() + ": not in the dictionary:" + missing);
}

std::set<std::string> ReadWordSet(const std::filesystem::path& path) {
  const auto lines = ReadLines(path);
  return {lines.begin(), lines.end()};
}

// The exclusion lists apply to every list a level draws from; the unasked words stay
// acceptable as extra words, since a player who traces one has still found a real word.
void ApplyWordLists(Lexicon& lexicon, const Sources& sources, const std::string& language) {
  lexicon.excluded = ReadWordSet(sources.wordsDir / (language + "-excluded.txt"));
  lexicon.unasked = ReadWordSet(sources.wordsDir / (language + "-unasked.txt"));
  auto drop = [](std::vector<Word>& words, const std::set<std::string>& listed) {
    std::erase_if(words, [&](const Word& word) { return listed.contains(word.text); });
  };
  // The full list loses only the excluded words, while the loop below takes both sets out of the
  // common words, themes and meanings.
  drop(lexicon.full, lexicon.excluded);
  for (const auto* listed : {&lexicon.excluded, &lexicon.unasked}) {
    drop(lexicon.common, *listed);
    for (Theme& theme : lexicon.themes) drop(theme.words, *listed);
    std::erase_if(lexicon.meanings, [&](const auto& entry) { return listed->contains(entry.first); });
  }
}

// Meanings and themes are written by us in one format for both languages. Their words are
// everyday words, so any level may ask for them.
void ReadCurated(Lexicon& lexicon, const Sources& sources, const std::string& language, const std::set<std::string>& known) {
  const auto meaningsPath = sources.wordsDir / (language + "-meanings.tsv");
  const auto themesPath = sources.wordsDir / (language + "-themes.tsv");
  std::vector<std::string> words;
  for (const auto& [word, meaning] : ReadTable(meaningsPath)) {
    words.push_back(word);
    // When a word is listed twice, the later meaning replaces the earlier one.
    lexicon.meanings[word] = meaning;
  }
  RequireInDictionary(words, known, meaningsPath);
  for (const auto& [question, list] : ReadTable(themesPath)) {
    Theme theme{question, {}};
    const auto texts = SplitSpaces(list);
    RequireInDictionary(texts, known, themesPath);
    // The dictionary check covers every listed word, but a theme keeps only the playable ones,
    // once each. Another theme may hold the same word, as duplicates are tracked per list.
    AddWords(lexicon, texts, theme.words);
    words.insert(words.end(), texts.begin(), texts.end());
    lexicon.themes.push_back(std::move(theme));
  }
  // Words from both tables go into both lists, so a curated word can be asked for and is also
  // accepted as an extra word, whatever the loader's own filters decided.
  AddWords(lexicon, words, lexicon.common);
  AddWords(lexicon, words, lexicon.full);
}

}  // namespace

Alphabet::Alphabet(const std::vector<std::string>& letters) : letters_(letters) {
  // A letter set is a 64-bit mask with one bit per id, so an id of 64 or more would have no bit.
  if (letters.size() > 64) throw std::invalid_argument("an alphabet holds at most 64 letters");
  for (size_t i = 0; i < letters.size(); ++i) ids_[letters[i]] = static_cast<int>(i);
}

int Alphabet::IdOf(const std::string& letter) const {
  auto it = ids_.find(letter);
  return it == ids_.end() ? -1 : it->second;
}

bool LetterCounts::CanForm(const Word& word) const {
  // One mask test rejects a word with a letter the wheel lacks. Repeats need the count below: with
  // the letters a, b, t the word "abba" passes the mask, then fails at its second b, as 2 > 1.
  if ((word.mask & ~mask) != 0) return false;
  std::array<uint8_t, 64> used{};
  for (uint8_t id : word.ids)
    if (++used[id] > count[id]) return false;
  return true;
}

LetterCounts CountsOf(const std::vector<uint8_t>& ids) {
  LetterCounts counts;
  for (uint8_t id : ids) counts.Add(id);
  return counts;
}

// Overwrites `word` completely. On a foreign letter it returns at once with ids and mask partly
// filled, so the word may be used only when the result is true. With the English alphabet "cab"
// gives ids 2, 0, 1 and mask 7; empty text gives false. Invalid UTF-8 throws from SplitLetters.
bool Lexicon::MakeWord(const std::string& text, Word& word) const {
  word = Word{text, SplitLetters(text), {}, 0};
  for (const auto& letter : word.letters) {
    const int id = alphabet.IdOf(letter);
    if (id < 0) return false;
    word.ids.push_back(static_cast<uint8_t>(id));
    // The one must be 64 bits wide: Persian ids reach 32, too far to shift a 32-bit int.
    word.mask |= uint64_t{1} << id;
  }
  return !word.ids.empty();
}

Sources DefaultSources(const std::filesystem::path& contentDir) {
  return {contentDir / "words", "/usr/share/hunspell/fa_IR.dic", "/usr/share/dict/american-english", "/usr/share/wordnet"};
}

Lexicon LoadPersian(const Sources& sources) {
  Lexicon lexicon;
  lexicon.language = Language::Persian;
  lexicon.alphabet = Alphabet(PersianLetters());

  const auto dictionary = ReadHunspell(sources.persianDictionary);
  // Holds the inflected forms too: curated words are checked against the whole dictionary, and
  // PersianInflected looks up stems in it.
  const std::set<std::string> known(dictionary.begin(), dictionary.end());
  const auto commonPath = sources.wordsDir / "fa-common.txt";
  const auto curated = ReadLines(commonPath);
  const auto extra = ReadLines(sources.wordsDir / "fa-extra.txt");
  // Only the curated list is checked; the extra file is where words absent from the dictionary are
  // allowed.
  RequireInDictionary(curated, known, commonPath);

  AddWords(lexicon, curated, lexicon.common);
  AddWords(lexicon, extra, lexicon.common);
  // Extra words are the dictionary's own forms, and every curated word even where it looks inflected.
  std::vector<std::string> standalone;
  for (const auto& text : dictionary)
    if (!PersianInflected(text, known)) standalone.push_back(text);
  AddWords(lexicon, standalone, lexicon.full);
  AddWords(lexicon, curated, lexicon.full);
  AddWords(lexicon, extra, lexicon.full);

  ReadCurated(lexicon, sources, "fa", known);
  ApplyWordLists(lexicon, sources, "fa");
  return lexicon;
}

Lexicon LoadEnglish(const Sources& sources) {
  Lexicon lexicon;
  lexicon.language = Language::English;
  lexicon.alphabet = Alphabet(EnglishLetters());

  // Plain lower-case words only: capitals are names, apostrophes are possessives.
  std::vector<std::string> plain;
  for (const auto& line : ReadLines(sources.englishDictionary)) {
    bool lower = !line.empty();
    // A single byte outside a to z rejects the line, which also drops accented words.
    for (char c : line) lower = lower && c >= 'a' && c <= 'z';
    if (lower) plain.push_back(line);
  }
  // Taken before the standalone filter below, so a curated word need only be in the plain list,
  // even if WordNet does not know it.
  const std::set<std::string> known(plain.begin(), plain.end());
  const WordNetIndex index = ReadWordNetIndex(sources.wordnetDir);
  std::erase_if(plain, [&](const std::string& word) { return !EnglishStandalone(word, index); });
  AddWords(lexicon, plain, lexicon.full);
  for (const Word& word : lexicon.full) {
    // The count is looked up by exact spelling, and a word without an entry stays out of the
    // common list unless ReadCurated adds it. A count of 10 is enough, 9 is not.
    auto counted = index.count.find(word.text);
    if (counted != index.count.end() && counted->second >= kCommonEnglishCount) lexicon.common.push_back(word);
  }
  ReadCurated(lexicon, sources, "en", known);
  ApplyWordLists(lexicon, sources, "en");
  return lexicon;
}

}  // namespace content
