/*
 * Checks content files against a table of rules keyed by file name and returns what is wrong as
 * Fault values. CheckContent loads the word lists once, then hands each expected file to
 * CheckFile, which parses the JSON and sends the story to CheckStory and a level file to
 * CheckLevelFile. There CheckRecord turns each entry into its record and collects its words; after
 * the last entry the words of the whole file go to CheckCatalog. A bad entry becomes a fault and
 * the loop goes on, so one run reports on the remaining entries too.
 */
#include "tools/checkcontent/ContentCheck.h"

#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "tools/checkcontent/CatalogCheck.h"
#include "tools/checkcontent/CheckHelpers.h"
#include "tools/checkcontent/StoryCheck.h"

namespace content {

using check::Quote;

namespace {

enum class Record { Cookie, General, Jelly, Pattern };

// Rules() fills this by position, so the order of the fields matters. levelType stays empty except
// for General records, the only case in CheckRecord that calls it.
struct FileRule {
  Record record;
  Language language;
  // An empty function also switches off the numbering and prefix checks in CheckLevelFile.
  std::function<std::string(int levelNumber)> prefix;  // the id prefix of a level; empty for patterns
  GridKind grid = GridKind::Donut;
  std::function<int(int levelNumber)> levelType;       // the GameplayModes value of a grid level
  std::function<bool(int levelNumber)> needsHints = [](int) { return false; };
  size_t minimumCount = 1;
  ExtraWords extras = ExtraWords::OffTheCrossword;
  CatalogRule catalog;
};

// The keys are file names without ".json". CheckFile looks a file up here and CheckContent expects
// a file for each key, so a new entry also makes its file compulsory.
std::map<std::string, FileRule> Rules() {
  auto fixedPrefix = [](std::string p) { return [p](int) { return p; }; };
  auto type = [](int t) { return [t](int) { return t; }; };
  // Level numbers start at 0, so 369 is the 370th level and still gives 0, while 370 gives 1.
  auto firstOrSecond = [](int n) { return n <= 369 ? 0 : 1; };
  const auto fa = Language::Persian, en = Language::English;
  std::map<std::string, FileRule> rules;
  rules["cookie-levels-fa"] = {Record::Cookie, fa, fixedPrefix("f04")};
  rules["cookie-levels-en"] = {Record::Cookie, en, fixedPrefix("e04")};
  rules["online-levels-fa"] = {Record::Cookie, fa, fixedPrefix("fon")};
  rules["online-levels-fa"].extras = ExtraWords::EveryWord;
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
  // These names must repeat keys set above: operator[] would add a blank rule for a misspelt one,
  // and CheckContent would then report a file of that name as missing.
  for (const char* wordConnect : {"cookie-levels-fa", "cookie-levels-en", "online-levels-fa"})
    rules[wordConnect].catalog = {kMostAskedWordConnect, false, true};
  for (const char* bonza : {"bonza-levels-fa", "bonza-levels-en"}) rules[bonza].catalog.themed = true;
  return rules;
}

template <class T>
void Append(std::vector<T>& to, const std::vector<T>& from) {
  to.insert(to.end(), from.begin(), from.end());
}

// Fills id, number and words for the caller besides returning the reasons. A record that does not
// convert throws, and CheckLevelFile turns that into a fault.
std::vector<std::string> CheckRecord(const engine::Json& json, const FileRule& rule, std::string& id, int& number, LevelWords& words) {
  switch (rule.record) {
    case Record::Cookie: {
      auto level = json.get<tarvix::CookieLevel>();
      id = level.LevelId, number = level.LevelNumber;
      words.asked = level.Answers, words.accepted = level.DummyAnswers, words.wheel = level.Letters;
      // Key words are asked for just like the other answers. The assignment above replaces the
      // whole vector, so this has to come after it.
      Append(words.asked, level.KeyAnswers);
      return CheckCookieLevel(level, rule.language, rule.extras);
    }
    case Record::General: {
      auto level = json.get<GeneralLevel>();
      id = level.LevelId, number = level.LevelNumber;
      words.asked = level.Answers;
      auto faults = CheckGeneralLevel(level, rule.grid, rule.language, rule.needsHints(level.LevelNumber));
      // The expected type follows the level's own number: in donut1-levels-fa level 369 must have
      // type 0 and level 370 type 1.
      if (level.LevelType != rule.levelType(level.LevelNumber)) faults.push_back("LevelType " + std::to_string(level.LevelType) + " does not belong in this file");
      if (level.Lang != (rule.language == Language::Persian ? 0 : 1)) faults.push_back("Lang does not match the file's language");
      return faults;
    }
    case Record::Jelly: {
      auto level = json.get<JellyLevel>();
      id = level.LevelId, number = level.LevelNumber;
      words.asked = level.KeyAnswers, words.accepted = level.DummyAnswers;
      return CheckJellyLevel(level);
    }
    case Record::Pattern: {
      auto pattern = json.get<Pattern>();
      // Patterns have no level number; the caller reads number only for files with an id prefix,
      // so -1 is never compared.
      id = std::to_string(pattern.PatternId), number = -1;
      return CheckPattern(pattern);
    }
  }
  return {};
}

std::vector<Fault> CheckLevelFile(const engine::Json& array, const std::string& file, const FileRule& rule,
                                  const WordPolicies* policies) {
  std::vector<Fault> faults;
  // The size and index steps below need an array, so anything else ends the check with a single
  // fault.
  if (!array.is_array()) return {{file, "", "the file is not a JSON array"}};
  // A short file is still checked entry by entry. With the default minimum of 1, this is what
  // reports an empty array.
  if (array.size() < rule.minimumCount)
    faults.push_back({file, "", "holds " + std::to_string(array.size()) + " levels, fewer than " + std::to_string(rule.minimumCount)});
  std::set<std::string> ids;
  std::vector<LevelWords> catalog;
  for (size_t i = 0; i < array.size(); ++i) {
    std::string id, where = "entry " + std::to_string(i);
    int number = 0;
    std::vector<std::string> reasons;
    LevelWords words;
    try {
      reasons = CheckRecord(array[i], rule, id, number, words);
    } catch (const std::exception& error) {
      faults.push_back({file, where, std::string("does not parse: ") + error.what()});
      // The skipped entry adds neither an id nor words. The entries after it are still compared
      // with their own index, so it does not shift their expected numbers.
      continue;
    }
    where = rule.prefix ? "level " + std::to_string(number) + " (" + id + ")" : "pattern " + id;
    // Only the second and later uses of an id are reported, each at its own entry.
    if (!ids.insert(id).second) reasons.push_back("the id is used twice");
    if (rule.prefix) {
      // With entries numbered 0, 1, 3 the third is reported, as its index is 2.
      if (number != static_cast<int>(i)) reasons.push_back("level numbers must run 0, 1, 2, ...; this entry should be " + std::to_string(i));
      if (id.rfind(rule.prefix(number), 0) != 0) reasons.push_back("the id does not start with " + Quote(rule.prefix(number)));
    }
    for (auto& reason : reasons) faults.push_back({file, where, std::move(reason)});
    words.where = where;
    catalog.push_back(std::move(words));
  }
  // Runs after the loop because it takes the words of all levels that parsed. Patterns hold no
  // words, and a null policies pointer is passed on as null.
  if (rule.record != Record::Pattern)
    for (auto& [where, reason] : CheckCatalog(catalog, policies ? &policies->For(rule.language) : nullptr, rule.catalog))
      faults.push_back({file, where, std::move(reason)});
  return faults;
}

}  // namespace

std::string Describe(const Fault& fault) {
  return fault.file + ": " + (fault.where.empty() ? "" : fault.where + ": ") + fault.reason;
}

std::vector<Fault> CheckFile(const std::filesystem::path& path, const WordPolicies* words) {
  const std::string file = path.filename().string();
  std::ifstream in(path);
  if (!in) return {{file, "", "cannot be read"}};
  engine::Json json;
  try {
    json = engine::Json::parse(in);
  } catch (const std::exception& error) {
    return {{file, "", std::string("is not valid JSON: ") + error.what()}};
  }
  // The story has no entry in Rules(), so it must be picked out before the lookup.
  if (path.stem() == "StoryJson") return CheckStory(json, file);
  const auto rules = Rules();
  auto rule = rules.find(path.stem().string());
  if (rule == rules.end()) return {{file, "", "is not a level file the game reads"}};
  return CheckLevelFile(json, file, rule->second, words);
}

std::vector<Fault> CheckContent(const std::filesystem::path& contentDir) {
  std::vector<Fault> faults;
  // Stays empty when loading fails; the files are then still checked, only with a null pointer in
  // place of the policies.
  std::optional<WordPolicies> words;
  try {
    words = LoadWordPolicies(DefaultSources(contentDir));
  } catch (const std::exception& error) {
    faults.push_back({"words", "", std::string("the word lists cannot be read, so no word was checked against them: ") + error.what()});
  }
  std::vector<std::filesystem::path> files;
  // The map is sorted by name, so faults come out in alphabetical order of the level files, with
  // the story last.
  for (const auto& [name, rule] : Rules()) files.push_back(contentDir / "Levels" / (name + ".json"));
  files.push_back(contentDir / "story" / "StoryJson.json");
  for (const auto& path : files) {
    // Tested before CheckFile, which would report the same file as one that cannot be read.
    if (!std::filesystem::exists(path)) {
      faults.push_back({path.filename().string(), "", "is missing"});
      continue;
    }
    auto found = CheckFile(path, words ? &*words : nullptr);
    faults.insert(faults.end(), found.begin(), found.end());
  }
  return faults;
}


}  // namespace content
