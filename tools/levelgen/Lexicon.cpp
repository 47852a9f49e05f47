#include "tools/levelgen/Lexicon.h"

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "tools/levelgen/Utf8.h"

namespace content {

namespace {

constexpr int kMinLetters = 3;
constexpr int kMaxLetters = 7;
// A common English word is one whose senses WordNet's tagged corpus counts this often.
constexpr int kCommonEnglishCount = 10;

const char* const kPersianLetters[] = {"ا", "آ", "ب", "پ", "ت", "ث", "ج", "چ", "ح", "خ", "د", "ذ", "ر", "ز", "ژ", "س", "ش",
                                        "ص", "ض", "ط", "ظ", "ع", "غ", "ف", "ق", "ک", "گ", "ل", "م", "ن", "و", "ه", "ی"};

std::vector<std::string> PersianLetters() { return {std::begin(kPersianLetters), std::end(kPersianLetters)}; }
std::vector<std::string> EnglishLetters() {
  std::vector<std::string> letters;
  for (char c = 'a'; c <= 'z'; ++c) letters.emplace_back(1, c);
  return letters;
}

std::ifstream OpenOrThrow(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return in;
}

std::string Trim(const std::string& line) {
  size_t begin = line.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return {};
  size_t end = line.find_last_not_of(" \t\r\n");
  return line.substr(begin, end - begin + 1);
}

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
  auto in = OpenOrThrow(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (auto trimmed = Trim(line); !trimmed.empty()) lines.push_back(trimmed);
  return lines;
}

bool Playable(const Word& word) { return word.Length() >= kMinLetters && word.Length() <= kMaxLetters; }

// Reads a word list, keeping the playable words once each, in file order.
void AddWords(const Lexicon& lexicon, const std::vector<std::string>& texts, std::vector<Word>& out) {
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
  std::string missing;
  for (const auto& text : curated)
    if (!dictionary.contains(text)) missing += " " + text;
  if (!missing.empty()) throw std::runtime_error(listPath.string() + ": not in the dictionary:" + missing);
}

std::vector<std::pair<std::string, std::string>> ReadTable(const std::filesystem::path& path) {
  std::vector<std::pair<std::string, std::string>> rows;
  for (const auto& line : ReadLines(path)) {
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) throw std::runtime_error(path.string() + ": a line without a tab: " + line);
    rows.emplace_back(Trim(line.substr(0, tab)), Trim(line.substr(tab + 1)));
  }
  return rows;
}

std::vector<std::string> SplitSpaces(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> parts;
  for (std::string part; in >> part;) parts.push_back(part);
  return parts;
}

// --- WordNet -------------------------------------------------------------------------------

struct Sense {
  char pos = 'n';
  long offset = 0;
  int count = 0;
};

// The most frequent sense of every lemma and its tagged count, summed over parts of speech.
struct WordNetIndex {
  std::map<std::string, int> count;
  std::map<std::string, Sense> first;
};

WordNetIndex ReadWordNetIndex(const std::filesystem::path& dir) {
  WordNetIndex index;
  for (const auto& line : ReadLines(dir / "cntlist.rev")) {
    auto fields = SplitSpaces(line);
    if (fields.size() == 3) index.count[fields[0].substr(0, fields[0].find('%'))] += std::stoi(fields[2]);
  }
  // cntlist.rev has no offsets; the index files list each lemma's senses, most frequent first.
  for (const auto& [pos, name] : {std::pair{'n', "index.noun"}, {'v', "index.verb"}, {'a', "index.adj"}, {'r', "index.adv"}}) {
    for (const auto& line : ReadLines(dir / name)) {
      auto fields = SplitSpaces(line);
      // The licence at the top of each file is indented text, which the trimmed lines no longer show.
      if (fields.size() < 6 || fields[1].size() != 1 || !std::isdigit(static_cast<unsigned char>(fields[2][0]))) continue;
      const int synsets = std::stoi(fields[2]), pointers = std::stoi(fields[3]);
      const int tagged = std::stoi(fields[5 + pointers]);
      const size_t firstOffset = 6 + pointers;
      if (synsets < 1 || firstOffset >= fields.size()) continue;
      Sense sense{pos, std::stol(fields[firstOffset]), tagged};
      auto [it, added] = index.first.try_emplace(fields[0], sense);
      if (!added && tagged > it->second.count) it->second = sense;
    }
  }
  return index;
}

struct Synset {
  int lexFile = -1;
  std::string gloss;
};

class WordNetData {
 public:
  explicit WordNetData(const std::filesystem::path& dir)
      : noun_(OpenOrThrow(dir / "data.noun")), verb_(OpenOrThrow(dir / "data.verb")),
        adj_(OpenOrThrow(dir / "data.adj")), adv_(OpenOrThrow(dir / "data.adv")) {}

  // The data files are addressed by byte offset, so one seek finds a synset.
  Synset Read(const Sense& sense) {
    std::ifstream& in = sense.pos == 'n' ? noun_ : sense.pos == 'v' ? verb_ : sense.pos == 'a' ? adj_ : adv_;
    in.clear();
    in.seekg(sense.offset);
    std::string line;
    std::getline(in, line);
    auto fields = SplitSpaces(line.substr(0, 40));
    Synset synset;
    if (fields.size() > 1) synset.lexFile = std::stoi(fields[1]);
    if (size_t bar = line.find(" | "); bar != std::string::npos) {
      std::string gloss = line.substr(bar + 3);
      synset.gloss = Trim(gloss.substr(0, gloss.find(';')));
    }
    return synset;
  }

 private:
  std::ifstream noun_, verb_, adj_, adv_;
};

}  // namespace

Alphabet::Alphabet(const std::vector<std::string>& letters) : letters_(letters) {
  if (letters.size() > 64) throw std::invalid_argument("an alphabet holds at most 64 letters");
  for (size_t i = 0; i < letters.size(); ++i) ids_[letters[i]] = static_cast<int>(i);
}

int Alphabet::IdOf(const std::string& letter) const {
  auto it = ids_.find(letter);
  return it == ids_.end() ? -1 : it->second;
}

bool LetterCounts::CanForm(const Word& word) const {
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

bool Lexicon::MakeWord(const std::string& text, Word& word) const {
  word = Word{text, SplitLetters(text), {}, 0};
  for (const auto& letter : word.letters) {
    const int id = alphabet.IdOf(letter);
    if (id < 0) return false;
    word.ids.push_back(static_cast<uint8_t>(id));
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
  const std::set<std::string> known(dictionary.begin(), dictionary.end());
  const auto commonPath = sources.wordsDir / "fa-common.txt";
  const auto curated = ReadLines(commonPath);
  const auto extra = ReadLines(sources.wordsDir / "fa-extra.txt");
  RequireInDictionary(curated, known, commonPath);

  AddWords(lexicon, curated, lexicon.common);
  AddWords(lexicon, extra, lexicon.common);
  AddWords(lexicon, dictionary, lexicon.full);
  AddWords(lexicon, extra, lexicon.full);

  for (const auto& [word, meaning] : ReadTable(sources.wordsDir / "fa-meanings.tsv")) {
    if (!known.contains(word)) throw std::runtime_error("fa-meanings.tsv: not in the dictionary: " + word);
    lexicon.meanings[word] = meaning;
  }
  for (const auto& [question, words] : ReadTable(sources.wordsDir / "fa-themes.tsv")) {
    Theme theme{question, {}};
    auto texts = SplitSpaces(words);
    RequireInDictionary(texts, known, sources.wordsDir / "fa-themes.tsv");
    AddWords(lexicon, texts, theme.words);
    lexicon.themes.push_back(std::move(theme));
  }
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
    for (char c : line) lower = lower && c >= 'a' && c <= 'z';
    if (lower) plain.push_back(line);
  }
  AddWords(lexicon, plain, lexicon.full);

  const WordNetIndex index = ReadWordNetIndex(sources.wordnetDir);
  WordNetData data(sources.wordnetDir);
  std::set<std::string> excluded;
  for (const auto& line : ReadLines(sources.wordsDir / "en-excluded.txt")) excluded.insert(line);
  std::map<int, std::string> themeQuestions;
  for (const auto& [lexFile, question] : ReadTable(sources.wordsDir / "en-themes.tsv")) themeQuestions[std::stoi(lexFile)] = question;
  std::map<int, Theme> themes;

  for (const Word& word : lexicon.full) {
    auto counted = index.count.find(word.text);
    auto sense = index.first.find(word.text);
    if (counted == index.count.end() || counted->second < kCommonEnglishCount || sense == index.first.end() ||
        excluded.contains(word.text))
      continue;
    lexicon.common.push_back(word);
    const Synset synset = data.Read(sense->second);
    // A hint that contains its own answer gives it away.
    if (word.Length() == 4 && !synset.gloss.empty() && synset.gloss.find(word.text) == std::string::npos)
      lexicon.meanings[word.text] = synset.gloss;
    if (auto question = themeQuestions.find(synset.lexFile); question != themeQuestions.end()) {
      Theme& theme = themes[synset.lexFile];
      theme.question = question->second;
      theme.words.push_back(word);
    }
  }
  for (auto& [lexFile, theme] : themes) lexicon.themes.push_back(std::move(theme));
  return lexicon;
}

}  // namespace content
