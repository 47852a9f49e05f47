/*
 * Checks a parsed story from the outside in: the array, its episodes, then the dialog lines of
 * each episode. Faults are gathered in one list and the walk goes on, but an entry of the wrong
 * type is skipped, since its members cannot be looked up. Enumerated values go through CheckEnum,
 * which finds the allowed names in one shared table under the JSON key itself.
 */
#include "tools/checkcontent/StoryCheck.h"

#include <algorithm>
#include <map>

namespace content {

namespace {

// The story's enumerations; a value may be written as a member name or as its number.
const std::map<std::string, std::vector<std::string>>& Enumerations() {
  // A name's place in its list is its number, so in LMR the value 1 means the same as "m". A new
  // name belongs at the end, as one put in the middle would shift the numbers after it. BGM and
  // Background accept just "none" or 0.
  static const std::map<std::string, std::vector<std::string>> enums = {
      {"LMR", {"l", "m", "r"}},
      {"Pos", {"Normal", "Thoughtful", "Sad", "Happy", "Shy", "Surprised", "Angry", "Love", "Special1", "Special2", "Special3"}},
      {"Character", {"maziyar", "ostad", "mandana", "atoosa", "piremard", "hajzabih", "amoo", "narator", "pirezan", "customer",
                     "singerA", "singerB", "singerC", "bahador"}},
      {"SFX", {"cafe1", "class1", "dang", "doorbell", "night", "nightmare", "scream", "street", "uncle", "honk", "tobe", "alley",
               "honk2", "phone", "plate", "tagh", "underground", "wood1", "wood2", "wood3", "bahador", "fight", "wscream",
               "doorbell2", "none"}},
      {"BGM", {"none"}},
      {"Background", {"none"}},
  };
  return enums;
}

// Integers must lie from 0 to one below the member count, so LMR takes 0, 1 and 2. Names must
// match exactly, capitals included, and a value of another type is refused.
bool KnownValue(const engine::Json& value, const std::vector<std::string>& members) {
  if (value.is_number_integer()) return value.get<long long>() >= 0 && value.get<long long>() < static_cast<long long>(members.size());
  if (value.is_string()) return std::find(members.begin(), members.end(), value.get<std::string>()) != members.end();
  return false;
}

// The object must be a JSON object, and the key must be in the table above, because at() throws
// for a key it does not hold.
void CheckEnum(const engine::Json& object, const std::string& key, const std::string& where, const std::string& file,
               std::vector<Fault>& faults) {
  auto member = object.find(key);
  if (member == object.end()) {
    faults.push_back({file, where, "has no " + key});
  } else if (!KnownValue(*member, Enumerations().at(key))) {
    faults.push_back({file, where, key + " " + member->dump() + " is not a known value"});
  }
}

}  // namespace

// An empty array yields no faults.
std::vector<Fault> CheckStory(const engine::Json& story, const std::string& file) {
  if (!story.is_array()) return {{file, "", "the story is not a JSON array"}};
  std::vector<Fault> faults;
  for (size_t e = 0; e < story.size(); ++e) {
    const auto& episode = story[e];
    // Counts entries by their place in the array, so the message points to the right one even when
    // EpisodeNumber is missing or wrong.
    const std::string where = "episode entry " + std::to_string(e);
    if (!episode.is_object()) {
      faults.push_back({file, where, "is not an object"});
      continue;
    }
    auto number = episode.find("EpisodeNumber");
    // The number must equal the entry's own index, which rules out gaps, repeats and a changed
    // order in one test.
    if (number == episode.end() || !number->is_number_integer() || number->get<long long>() != static_cast<long long>(e))
      faults.push_back({file, where, "EpisodeNumber must be " + std::to_string(e) + ": episodes are numbered 0, 1, 2, ..."});
    for (const char* key : {"Title", "Place", "Time"})
      if (auto text = episode.find(key); text == episode.end() || !text->is_string())
        faults.push_back({file, where, std::string("has no text ") + key});
    CheckEnum(episode, "BGM", where, file, faults);
    CheckEnum(episode, "Background", where, file, faults);
    auto dialogs = episode.find("Dialogs");
    // An episode without usable lines ends here, after its own fields have been checked.
    if (dialogs == episode.end() || !dialogs->is_array() || dialogs->empty()) {
      faults.push_back({file, where, "has no dialog lines"});
      continue;
    }
    for (size_t d = 0; d < dialogs->size(); ++d) {
      const auto& line = (*dialogs)[d];
      const std::string lineWhere = where + " line " + std::to_string(d);
      if (!line.is_object()) {
        faults.push_back({file, lineWhere, "is not an object"});
        continue;
      }
      if (auto text = line.find("Text"); text == line.end() || !text->is_string())
        faults.push_back({file, lineWhere, "has no Text"});
      // These four are required on every line; leaving one out is a fault and does not mean a
      // default.
      for (const char* key : {"SFX", "LMR", "Pos", "Character"}) CheckEnum(line, key, lineWhere, file, faults);
    }
  }
  return faults;
}

}  // namespace content
