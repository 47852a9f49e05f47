/*
 * Builds the runs in one pass, appending each point to the last run or opening a new one when the
 * font changes, so the texts joined give the line back.
 */
#include "engine/sdl/text_runs.h"

namespace engine::sdl {
namespace {

bool IsEmojiModifier(char32_t point) {
  return point == 0x200D                             // zero-width joiner
         || point == 0xFE0F || point == 0xFE0E       // variation selectors
         || point == 0x20E3                          // combining keycap
         || (point >= 0x1F3FB && point <= 0x1F3FF)   // skin tones
         || (point >= 0xE0020 && point <= 0xE007F);  // tag sequences (flags)
}

}  // namespace

std::vector<FontRun> SplitFontRuns(std::u32string_view line, const std::function<bool(char32_t)>& faceHas,
                                   const std::function<bool(char32_t)>& emojiHas) {
  std::vector<FontRun> runs;
  for (const char32_t point : line) {
    // A modifier is held only by an emoji run; after face text it is judged like other points.
    // What neither font has stays with the face.
    const bool emoji = (!runs.empty() && runs.back().emoji && IsEmojiModifier(point)) ||
                       (!faceHas(point) && emojiHas(point));
    if (runs.empty() || runs.back().emoji != emoji) runs.push_back({{}, emoji});
    runs.back().text += point;
  }
  return runs;
}

}  // namespace engine::sdl
