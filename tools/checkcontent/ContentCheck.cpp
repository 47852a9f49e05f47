#include "tools/checkcontent/ContentCheck.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "tools/checkcontent/StoryCheck.h"
#include "tools/levelgen/Utf8.h"

namespace content {

namespace {

constexpr int kCrosswordColumns = 9;
constexpr int kDonutGrid = 96;
constexpr int kBonzaGrid = 9;

bool IsOneLetter(const std::string& text) {
  try {
    return SplitLetters(text).size() == 1 && text != " ";
  } catch (const std::invalid_argument&) {
    return false;
  }
}

// "4,5,6" -> {4, 5, 6}; false on anything that is not a comma-separated list of integers.
bool ParseNumbers(const std::string& list, std::vector<int>& numbers) {
  numbers.clear();
  std::stringstream in(list);
  for (std::string part; std::getline(in, part, ',');) {
    int value = 0;
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || error != std::errc{} || end != part.data() + part.size()) return false;
    numbers.push_back(value);
  }
  return !numbers.empty();
}

std::string Quote(const std::string& text) { return "\"" + text + "\""; }

std::map<std::string, int> CountLetters(const std::vector<std::string>& letters) {
  std::map<std::string, int> counts;
  for (const auto& letter : letters) ++counts[letter];
  return counts;
}

bool Traceable(const std::vector<std::string>& word, std::map<std::string, int> wheel) {
  for (const auto& letter : word)
    if (--wheel[letter] < 0) return false;
  return true;
}

// --- word-connect ---------------------------------------------------------------------------

struct CrosswordWord {
  std::string text;
  std::vector<std::string> letters;
  std::vector<int> cells;
};

void CheckCrosswordCells(const CrosswordWord& word, const CookieLevel& level, Language language,
                         std::vector<std::string>& faults) {
  const int lastCell = kCrosswordColumns * (level.IsConnected ? 6 : 5);
  if (word.cells.size() != word.letters.size()) {
    faults.push_back("word " + Quote(word.text) + " has " + std::to_string(word.letters.size()) + " letters but " +
                     std::to_string(word.cells.size()) + " cells");
    return;
  }
  const int along = language == Language::Persian ? 1 : -1;
  for (size_t i = 0; i < word.cells.size(); ++i) {
    const int cell = word.cells[i];
    if (cell < 1 || cell > lastCell) {
      faults.push_back("word " + Quote(word.text) + " has cell " + std::to_string(cell) + " outside the board");
      return;
    }
  }
  if (word.cells.size() < 2) return;
  const int step = word.cells[1] - word.cells[0];
  bool straight = step == kCrosswordColumns || step == along;
  for (size_t i = 1; i < word.cells.size() && straight; ++i) {
    const int previous = word.cells[i - 1], cell = word.cells[i];
    straight = cell - previous == step && (step == kCrosswordColumns || (previous - 1) / 9 == (cell - 1) / 9);
  }
  if (!straight) faults.push_back("word " + Quote(word.text) + " does not run along one row in reading order or down one column");
}

bool Connected(const std::vector<CrosswordWord>& words) {
  if (words.empty()) return true;
  std::vector<bool> reached(words.size(), false);
  std::vector<size_t> stack{0};
  reached[0] = true;
  while (!stack.empty()) {
    const size_t current = stack.back();
    stack.pop_back();
    const std::set<int> cells(words[current].cells.begin(), words[current].cells.end());
    for (size_t other = 0; other < words.size(); ++other) {
      if (reached[other]) continue;
      for (int cell : words[other].cells)
        if (cells.contains(cell)) { reached[other] = true, stack.push_back(other); break; }
    }
  }
  return std::all_of(reached.begin(), reached.end(), [](bool r) { return r; });
}

}  // namespace

std::vector<std::string> CheckCookieLevel(const CookieLevel& level, Language language) {
  std::vector<std::string> faults;
  for (const auto& letter : level.Letters)
    if (!IsOneLetter(letter)) faults.push_back("wheel entry " + Quote(letter) + " is not one letter");
  if (level.Letters.size() < 2) faults.push_back("the wheel has fewer than two letters");
  if (level.Answers.empty()) faults.push_back("there are no answers");
  if (level.Answers.size() != level.AnswersCellNumbers.size()) faults.push_back("Answers and AnswersCellNumbers differ in length");
  if (level.KeyAnswers.size() != level.KeyAnswersCellNumbers.size())
    faults.push_back("KeyAnswers and KeyAnswersCellNumbers differ in length");
  if (!faults.empty()) return faults;

  const auto wheel = CountLetters(level.Letters);
  std::vector<CrosswordWord> words;
  auto collect = [&](const std::vector<std::string>& texts, const std::vector<std::string>& cellLists) {
    for (size_t i = 0; i < texts.size(); ++i) {
      CrosswordWord word{RemoveSpaces(texts[i]), {}, {}};
      word.letters = SplitLetters(word.text);
      if (!ParseNumbers(cellLists[i], word.cells)) faults.push_back("word " + Quote(word.text) + " has a malformed cell list");
      words.push_back(std::move(word));
    }
  };
  collect(level.Answers, level.AnswersCellNumbers);
  collect(level.KeyAnswers, level.KeyAnswersCellNumbers);

  std::set<std::string> crossword;
  std::map<int, std::string> cellLetters;
  for (const auto& word : words) {
    if (!crossword.insert(word.text).second) faults.push_back("word " + Quote(word.text) + " is on the crossword twice");
    if (!Traceable(word.letters, wheel)) faults.push_back("word " + Quote(word.text) + " cannot be traced from the wheel letters");
    CheckCrosswordCells(word, level, language, faults);
    for (size_t i = 0; i < word.cells.size() && i < word.letters.size(); ++i) {
      auto [it, added] = cellLetters.try_emplace(word.cells[i], word.letters[i]);
      if (!added && it->second != word.letters[i])
        faults.push_back("cell " + std::to_string(word.cells[i]) + " holds both " + Quote(it->second) + " and " +
                         Quote(word.letters[i]));
    }
  }
  if (level.IsConnected && !Connected(words)) faults.push_back("the crossword is marked connected but falls apart");

  std::set<std::string> extras;
  for (const auto& text : level.DummyAnswers) {
    const std::string word = RemoveSpaces(text);
    if (!Traceable(SplitLetters(word), wheel)) faults.push_back("extra word " + Quote(word) + " cannot be traced from the wheel letters");
    if (crossword.contains(word)) faults.push_back("extra word " + Quote(word) + " is also a crossword word");
    if (!extras.insert(word).second) faults.push_back("extra word " + Quote(word) + " is listed twice");
  }
  return faults;
}

// --- grid levels ------------------------------------------------------------------------------

namespace {

struct Point {
  double x = 0, y = 0;  // in cells, y growing downwards
};

Point CellPoint(int cell, GridKind kind) {
  if (kind == GridKind::Donut) return {static_cast<double>(cell % kDonutGrid), static_cast<double>(cell / kDonutGrid)};
  return {static_cast<double>(kBonzaGrid - 1 - (cell - 1) % kBonzaGrid), static_cast<double>((cell - 1) / kBonzaGrid)};
}

double Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The distinct cells in order of first appearance are the positions 1, 2, ...
std::vector<int> PositionCells(const std::vector<int>& cellNumbers) {
  std::vector<int> cells;
  std::set<int> seen;
  for (int cell : cellNumbers)
    if (seen.insert(cell).second) cells.push_back(cell);
  return cells;
}

// A step of an answer path reads naturally when it never goes up and never against the
// language's reading direction (right to left in Persian).
bool NaturalStep(Point from, Point to, Language language) {
  const double along = language == Language::Persian ? from.x - to.x : to.x - from.x;
  return to.y >= from.y && along >= 0 && (to.y > from.y || along > 0);
}

void CheckPath(const std::vector<int>& path, const std::vector<Point>& points, GridKind kind, Language language,
               const std::string& answer, std::vector<std::string>& faults) {
  const double spacing = Distance(points[0], points[1]);
  for (size_t i = 1; i < path.size(); ++i) {
    const Point from = points[path[i - 1] - 1], to = points[path[i] - 1];
    if (Distance(from, to) > spacing * 1.5 + 1e-9) {
      faults.push_back("answer " + Quote(answer) + " jumps between tiles that are not neighbours");
      return;
    }
    if (!NaturalStep(from, to, language)) {
      faults.push_back("answer " + Quote(answer) + " reads against the reading direction");
      return;
    }
    if (kind == GridKind::Bonza && from.x != to.x && from.y != to.y) {
      faults.push_back("answer " + Quote(answer) + " leaves its row or column");
      return;
    }
  }
}

}  // namespace

std::vector<int> BonzaGivenPositions(int levelNumber, int answerCount, int letterCount) {
  std::vector<int> given;
  const int tries = (100 - levelNumber) / 25;
  for (int k = 0, position = levelNumber % 6 + 1; k < tries; ++k, position += answerCount)
    if (position < letterCount) given.push_back(position);
  return given;
}

std::vector<std::string> CheckGeneralLevel(const GeneralLevel& level, GridKind kind, Language language, bool needsHints) {
  std::vector<std::string> faults;
  const int letterCount = static_cast<int>(level.CharList.size());
  for (const auto& letter : level.CharList)
    if (!IsOneLetter(letter)) faults.push_back("CharList entry " + Quote(letter) + " is not one letter");
  const std::vector<int> cells = PositionCells(level.CellNumbers);
  if (static_cast<int>(cells.size()) != letterCount)
    faults.push_back(std::to_string(cells.size()) + " distinct cells for " + std::to_string(letterCount) + " letters");
  if (letterCount < 2) faults.push_back("fewer than two letters");
  if (level.Answers.empty() || level.Answers.size() != level.AnswersIndex.size())
    faults.push_back("Answers and AnswersIndex differ in length or are empty");
  if (needsHints ? level.Hints.size() != level.Answers.size()
                 : !level.Hints.empty() && level.Hints.size() != level.Answers.size())
    faults.push_back("Hints do not give one meaning per answer");
  for (const auto& hint : level.Hints)
    if (needsHints && hint.empty()) faults.push_back("an answer has an empty meaning");
  const int lastCell = kind == GridKind::Donut ? kDonutGrid * kDonutGrid - 1 : kBonzaGrid * kBonzaGrid;
  for (int cell : cells)
    if (cell < (kind == GridKind::Donut ? 0 : 1) || cell > lastCell)
      faults.push_back("cell " + std::to_string(cell) + " is outside the grid");
  if (kind == GridKind::Bonza && level.Question.empty()) faults.push_back("the bonza level has no question");
  if (!faults.empty()) return faults;

  std::vector<Point> points;
  for (int cell : cells) points.push_back(CellPoint(cell, kind));
  for (size_t i = 0; i < points.size(); ++i)
    for (size_t j = i + 1; j < points.size(); ++j)
      if (Distance(points[i], points[j]) < Distance(points[0], points[1]) * 0.5)
        faults.push_back("positions " + std::to_string(i + 1) + " and " + std::to_string(j + 1) + " overlap");

  std::vector<bool> onPath(letterCount, false);
  for (size_t a = 0; a < level.Answers.size(); ++a) {
    const std::string answer = RemoveSpaces(level.Answers[a]);
    std::vector<int> path;
    if (!ParseNumbers(level.AnswersIndex[a], path)) {
      faults.push_back("answer " + Quote(answer) + " has a malformed path");
      continue;
    }
    if (std::any_of(path.begin(), path.end(), [&](int p) { return p < 1 || p > letterCount; })) {
      faults.push_back("answer " + Quote(answer) + " names a position that does not exist");
      continue;
    }
    std::string spelled;
    for (int p : path) spelled += level.CharList[p - 1], onPath[p - 1] = true;
    if (spelled != answer) faults.push_back("the path of " + Quote(answer) + " spells " + Quote(spelled));
    CheckPath(path, points, kind, language, answer, faults);
  }
  for (int p = 0; p < letterCount; ++p)
    if (!onPath[p]) faults.push_back("position " + std::to_string(p + 1) + " is on no answer path, so it can never be fixed");

  std::set<int> fixed;
  if (kind == GridKind::Bonza) {
    for (int p : BonzaGivenPositions(level.LevelNumber, static_cast<int>(level.Answers.size()), letterCount)) fixed.insert(p);
  } else if (!(level.FixedLettersIndex.size() == 1 && level.FixedLettersIndex[0] == -1)) {
    for (int p : level.FixedLettersIndex) {
      if (p < 0 || p >= letterCount) faults.push_back("fixed position " + std::to_string(p) + " does not exist");
      else if (!fixed.insert(p).second) faults.push_back("fixed position " + std::to_string(p) + " is listed twice");
    }
  }
  if (static_cast<int>(fixed.size()) >= letterCount - 1) faults.push_back("the level starts solved: too few loose tiles");
  return faults;
}

std::vector<std::string> CheckJellyLevel(const JellyLevel& level) {
  std::vector<std::string> faults;
  const size_t columns = level.CharLists.size();
  if (columns < 2) faults.push_back("fewer than two columns");
  for (const auto& column : level.CharLists) {
    if (column.empty()) faults.push_back("an empty column");
    for (const auto& letter : column)
      if (!IsOneLetter(letter)) faults.push_back("tile " + Quote(letter) + " is not one letter");
  }
  if (level.KeyAnswers.empty()) faults.push_back("there are no key answers");
  if (!faults.empty()) return faults;

  std::vector<std::set<std::string>> usable(columns);
  auto check = [&](const std::string& text) {
    const auto letters = SplitLetters(RemoveSpaces(text));
    if (letters.size() != columns) {
      faults.push_back("answer " + Quote(text) + " does not have one letter per column");
      return;
    }
    for (size_t c = 0; c < columns; ++c)
      if (std::find(level.CharLists[c].begin(), level.CharLists[c].end(), letters[c]) == level.CharLists[c].end()) {
        faults.push_back("answer " + Quote(text) + " needs " + Quote(letters[c]) + " in column " + std::to_string(c + 1));
        return;
      }
    for (size_t c = 0; c < columns; ++c) usable[c].insert(letters[c]);
  };
  for (const auto& word : level.KeyAnswers) check(word);
  for (const auto& word : level.DummyAnswers) check(word);
  for (size_t c = 0; c < columns; ++c)
    for (const auto& letter : level.CharLists[c])
      if (!usable[c].contains(letter))
        faults.push_back("tile " + Quote(letter) + " of column " + std::to_string(c + 1) + " is in no answer, so it can never turn correct");
  return faults;
}

std::vector<std::string> CheckPattern(const Pattern& pattern) {
  std::vector<std::string> faults;
  const int positions = static_cast<int>(pattern.DonutCellNumbers.size());
  if (PositionCells(pattern.DonutCellNumbers).size() != pattern.DonutCellNumbers.size()) faults.push_back("two positions share a cell");
  if (pattern.WordCount != static_cast<int>(pattern.AnswersIndex.size())) faults.push_back("WordCount differs from the paths");
  for (const auto& entry : pattern.AnswersIndex) {
    std::vector<int> path;
    if (!ParseNumbers(entry, path) || std::any_of(path.begin(), path.end(), [&](int p) { return p < 1 || p > positions; }))
      faults.push_back("path " + Quote(entry) + " names a position that does not exist");
  }
  for (int cell : pattern.DonutCellNumbers)
    if (cell < 0 || cell >= kDonutGrid * kDonutGrid) faults.push_back("cell " + std::to_string(cell) + " is outside the grid");
  return faults;
}

// --- files ------------------------------------------------------------------------------------

namespace {

enum class Record { Cookie, General, Jelly, Pattern };

struct FileRule {
  Record record;
  Language language;
  std::function<std::string(int levelNumber)> prefix;  // the id prefix of a level; empty for patterns
  GridKind grid = GridKind::Donut;
  std::function<int(int levelNumber)> levelType;       // the GameplayModes value of a grid level
  std::function<bool(int levelNumber)> needsHints = [](int) { return false; };
  size_t minimumCount = 1;
};

std::map<std::string, FileRule> Rules() {
  auto fixedPrefix = [](std::string p) { return [p](int) { return p; }; };
  auto type = [](int t) { return [t](int) { return t; }; };
  auto firstOrSecond = [](int n) { return n <= 369 ? 0 : 1; };
  const auto fa = Language::Persian, en = Language::English;
  std::map<std::string, FileRule> rules;
  rules["cookie-levels-fa"] = {Record::Cookie, fa, fixedPrefix("f04")};
  rules["cookie-levels-en"] = {Record::Cookie, en, fixedPrefix("e04")};
  rules["online-levels-fa"] = {Record::Cookie, fa, fixedPrefix("fon")};
  // The Persian first-variant file continues with the second variant after level 369.
  rules["donut1-levels-fa"] = {Record::General, fa, [](int n) { return n <= 369 ? "f01" : "f03"; }, GridKind::Donut, firstOrSecond,
                               [](int n) { return n <= 369; }};
  rules["donut1-levels-en"] = {Record::General, en, fixedPrefix("e01"), GridKind::Donut, type(0), [](int) { return true; }};
  rules["donut2-levels-fa"] = {Record::General, fa, fixedPrefix("f03"), GridKind::Donut, type(1)};
  rules["donut2-levels-en"] = {Record::General, en, fixedPrefix("e03"), GridKind::Donut, type(1)};
  rules["bonza-levels-fa"] = {Record::General, fa, fixedPrefix("f02"), GridKind::Bonza, type(2)};
  rules["bonza-levels-en"] = {Record::General, en, fixedPrefix("e02"), GridKind::Bonza, type(2)};
  rules["jelly-levels-fa"] = {Record::Jelly, fa, fixedPrefix("fjl")};
  rules["jelly-levels-fa"].minimumCount = 99;  // the jelly screen draws among the first 99
  rules["patterns-fa"] = {Record::Pattern, fa, nullptr};
  rules["patterns-en"] = {Record::Pattern, en, nullptr};
  return rules;
}

std::vector<std::string> CheckRecord(const engine::Json& json, const FileRule& rule, std::string& id, int& number) {
  switch (rule.record) {
    case Record::Cookie: {
      auto level = json.get<CookieLevel>();
      id = level.LevelId, number = level.LevelNumber;
      return CheckCookieLevel(level, rule.language);
    }
    case Record::General: {
      auto level = json.get<GeneralLevel>();
      id = level.LevelId, number = level.LevelNumber;
      auto faults = CheckGeneralLevel(level, rule.grid, rule.language, rule.needsHints(level.LevelNumber));
      if (level.LevelType != rule.levelType(level.LevelNumber)) faults.push_back("LevelType " + std::to_string(level.LevelType) + " does not belong in this file");
      if (level.Lang != (rule.language == Language::Persian ? 0 : 1)) faults.push_back("Lang does not match the file's language");
      return faults;
    }
    case Record::Jelly: {
      auto level = json.get<JellyLevel>();
      id = level.LevelId, number = level.LevelNumber;
      return CheckJellyLevel(level);
    }
    case Record::Pattern: {
      auto pattern = json.get<Pattern>();
      id = std::to_string(pattern.PatternId), number = -1;
      return CheckPattern(pattern);
    }
  }
  return {};
}

std::vector<Fault> CheckLevelFile(const engine::Json& array, const std::string& file, const FileRule& rule) {
  std::vector<Fault> faults;
  if (!array.is_array()) return {{file, "", "the file is not a JSON array"}};
  if (array.size() < rule.minimumCount)
    faults.push_back({file, "", "holds " + std::to_string(array.size()) + " levels, fewer than " + std::to_string(rule.minimumCount)});
  std::set<std::string> ids;
  for (size_t i = 0; i < array.size(); ++i) {
    std::string id, where = "entry " + std::to_string(i);
    int number = 0;
    std::vector<std::string> reasons;
    try {
      reasons = CheckRecord(array[i], rule, id, number);
    } catch (const std::exception& error) {
      faults.push_back({file, where, std::string("does not parse: ") + error.what()});
      continue;
    }
    where = rule.prefix ? "level " + std::to_string(number) + " (" + id + ")" : "pattern " + id;
    if (!ids.insert(id).second) reasons.push_back("the id is used twice");
    if (rule.prefix) {
      if (number != static_cast<int>(i)) reasons.push_back("level numbers must run 0, 1, 2, ...; this entry should be " + std::to_string(i));
      if (id.rfind(rule.prefix(number), 0) != 0) reasons.push_back("the id does not start with " + Quote(rule.prefix(number)));
    }
    for (auto& reason : reasons) faults.push_back({file, where, std::move(reason)});
  }
  return faults;
}

}  // namespace

std::string Describe(const Fault& fault) {
  return fault.file + ": " + (fault.where.empty() ? "" : fault.where + ": ") + fault.reason;
}

std::vector<Fault> CheckFile(const std::filesystem::path& path) {
  const std::string file = path.filename().string();
  std::ifstream in(path);
  if (!in) return {{file, "", "cannot be read"}};
  engine::Json json;
  try {
    json = engine::Json::parse(in);
  } catch (const std::exception& error) {
    return {{file, "", std::string("is not valid JSON: ") + error.what()}};
  }
  if (path.stem() == "StoryJson") return CheckStory(json, file);
  const auto rules = Rules();
  auto rule = rules.find(path.stem().string());
  if (rule == rules.end()) return {{file, "", "is not a level file the game reads"}};
  return CheckLevelFile(json, file, rule->second);
}

std::vector<Fault> CheckContent(const std::filesystem::path& contentDir) {
  std::vector<Fault> faults;
  std::vector<std::filesystem::path> files;
  for (const auto& [name, rule] : Rules()) files.push_back(contentDir / "Levels" / (name + ".json"));
  files.push_back(contentDir / "story" / "StoryJson.json");
  for (const auto& path : files) {
    if (!std::filesystem::exists(path)) {
      faults.push_back({path.filename().string(), "", "is missing"});
      continue;
    }
    auto found = CheckFile(path);
    faults.insert(faults.end(), found.begin(), found.end());
  }
  return faults;
}

}  // namespace content
