/*
 * Turns enum values into their declared names by indexing a table written in the same order, so a
 * member added or moved in the enum needs the same change in its table here.
 */
#include "Helper_Scripts/EnumHelpers.h"

#include <iterator>

namespace tarvix {
namespace {

template <size_t N>
std::string_view NameAt(const std::string_view (&names)[N], int index) {
  // A Lang holding 2, for instance, fails the N = 2 test and gives an empty view.
  return index >= 0 && static_cast<size_t>(index) < N ? names[index] : std::string_view();
}

}  // namespace

std::string_view ToString(GameplayModes mode) {
  static constexpr std::string_view names[] = {"DonutMode_1", "DonutMode_2", "BonzaMode", "CookieMode", "JellyMode"};
  return NameAt(names, static_cast<int>(mode));
}

std::string_view ToString(Lang lang) {
  static constexpr std::string_view names[] = {"Fa", "En"};
  return NameAt(names, static_cast<int>(lang));
}

std::string_view ToString(HintTypes hint) {
  static constexpr std::string_view names[] = {"LetterHint", "WordHint", "MeaningHint", "ShuffleHint"};
  return NameAt(names, static_cast<int>(hint));
}

}  // namespace tarvix
