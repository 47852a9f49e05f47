/*
 * Turns the text of a level file into typed records and looks up a level by number. LoadCatalog
 * fetches the text, hands it to ParseCatalog and swaps either failure for a log line and an empty
 * vector, so its callers see no error. ParseCatalog converts the entries inside the JSON parser's
 * callback and strips spaces from their words on the way.
 */
#include "Level_Scripts/LevelCatalogs.h"

#include <string>

#include "engine/json/record.h"
#include "engine/storage/resources.h"
#include "engine/util/debug_log.h"

namespace tarvix {
namespace {

void RemoveSpacesFromWords(std::vector<std::string>& words) {
  for (auto& word : words) std::erase(word, ' ');
}

// GeneralLevel lies in the global namespace, so its overload is found only because the header
// declares it ahead of this template; declared later, it would be skipped without a compile error.
// A type with no overload, such as JellyLevel, passes through unchanged.
template <class Level>
void Clean(Level& level) {
  if constexpr (requires { RemoveSpaces(level); }) RemoveSpaces(level);
}

}  // namespace

void RemoveSpaces(GeneralLevel& level) { RemoveSpacesFromWords(level.Answers); }

void RemoveSpaces(CookieLevel& level) {
  RemoveSpacesFromWords(level.Answers);
  RemoveSpacesFromWords(level.KeyAnswers);
  RemoveSpacesFromWords(level.DummyAnswers);
}

template <class Level>
engine::Outcome<std::vector<Level>> ParseCatalog(std::string_view text) {
  using Result = engine::Outcome<std::vector<Level>>;
  std::vector<Level> levels;
  std::string error;
  bool isArray = false;
  size_t entry = 0;
  // Each entry becomes a record as soon as it is read and its JSON is dropped, so a large file
  // never stands in memory as one JSON tree.
  auto onEvent = [&](int depth, engine::Json::parse_event_t event, engine::Json& parsed) {
    if (depth == 0 && event == engine::Json::parse_event_t::array_start) isArray = true;
    using Event = engine::Json::parse_event_t;
    // Depth 1 means a direct member of the outer array. Scalars and nested arrays count as entries
    // too and go through the same conversion as objects.
    bool entryDone = depth == 1 && (event == Event::value || event == Event::object_end || event == Event::array_end);
    // After a failed entry the rest is dropped unconverted while the root is kept, so the first
    // error is the one reported.
    if (!isArray || !entryDone || !error.empty()) return depth == 0 || error.empty();
    try {
      Clean(levels.emplace_back(parsed.template get<Level>()));
    } catch (const nlohmann::json::exception& failure) {
      // The count starts at 0, so a failure in the third entry reads "entry 2: ...".
      error = "entry " + std::to_string(entry) + ": " + failure.what();
    }
    ++entry;
    return false;
  };
  engine::Json rest = engine::Json::parse(text, onEvent, /*allow_exceptions=*/false);
  if (!error.empty()) return Result::Failure(error);
  if (rest.is_discarded()) return Result::Failure("not JSON");
  if (!isArray) return Result::Failure("not a JSON array");
  return Result::Success(std::move(levels));
}

template <class Level>
std::vector<Level> LoadCatalog(std::string_view name) {
  auto text = engine::Resources::LoadText(name);
  if (!text) {
    engine::DebugLog("Levels: " + text.error());
    return {};
  }
  auto catalog = ParseCatalog<Level>(text.value());
  if (!catalog) {
    engine::DebugLog("Levels: \"" + std::string(name) + "\" is malformed: " + catalog.error());
    return {};
  }
  return std::move(catalog).value();
}

// An exact match wins wherever it stands. With numbers 3, 7, 5 and a request for 4, best moves
// from 7 to 5. The result points into catalog and dangles once that vector reallocates or is
// destroyed.
template <class Level>
const Level* FindLevel(const std::vector<Level>& catalog, int levelNumber) {
  const Level* best = nullptr;
  for (const Level& level : catalog) {
    if (level.LevelNumber == levelNumber) return &level;
    if (level.LevelNumber > levelNumber && (best == nullptr || level.LevelNumber < best->LevelNumber)) best = &level;
  }
  return best;
}

// The templates are defined in this source file, so a record type used elsewhere must be listed
// here or linking fails.
template engine::Outcome<std::vector<GeneralLevel>> ParseCatalog<GeneralLevel>(std::string_view);
template engine::Outcome<std::vector<CookieLevel>> ParseCatalog<CookieLevel>(std::string_view);
template engine::Outcome<std::vector<JellyLevel>> ParseCatalog<JellyLevel>(std::string_view);
template engine::Outcome<std::vector<Pattern>> ParseCatalog<Pattern>(std::string_view);
template std::vector<GeneralLevel> LoadCatalog<GeneralLevel>(std::string_view);
template std::vector<CookieLevel> LoadCatalog<CookieLevel>(std::string_view);
template std::vector<JellyLevel> LoadCatalog<JellyLevel>(std::string_view);
template std::vector<Pattern> LoadCatalog<Pattern>(std::string_view);
template const GeneralLevel* FindLevel<GeneralLevel>(const std::vector<GeneralLevel>&, int);
template const CookieLevel* FindLevel<CookieLevel>(const std::vector<CookieLevel>&, int);
template const JellyLevel* FindLevel<JellyLevel>(const std::vector<JellyLevel>&, int);

}  // namespace tarvix
