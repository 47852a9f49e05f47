#include "Level_Scripts/LevelCatalogs.h"

#include <algorithm>

#include "engine/json/record.h"
#include "engine/storage/resources.h"
#include "engine/util/debug_log.h"

namespace tarvix {
namespace {

void RemoveSpacesFromWords(std::vector<std::string>& words) {
  for (auto& word : words) std::erase(word, ' ');
}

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
  engine::Json array = engine::Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (array.is_discarded()) return Result::Failure("not JSON");
  if (!array.is_array()) return Result::Failure("not a JSON array");
  std::vector<Level> levels;
  levels.reserve(array.size());
  for (size_t i = 0; i < array.size(); ++i) {
    try {
      Level& level = levels.emplace_back(array[i].template get<Level>());
      Clean(level);
    } catch (const nlohmann::json::exception& error) {
      return Result::Failure("entry " + std::to_string(i) + ": " + error.what());
    }
  }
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

template <class Level>
const Level* FindLevel(const std::vector<Level>& catalog, int levelNumber) {
  const Level* best = nullptr;
  for (const Level& level : catalog) {
    if (level.LevelNumber == levelNumber) return &level;
    if (level.LevelNumber > levelNumber && (best == nullptr || level.LevelNumber < best->LevelNumber)) best = &level;
  }
  return best;
}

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
