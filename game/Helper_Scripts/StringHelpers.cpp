/*
 * Builds a random text by drawing one index per character into a fixed table of 62 characters.
 */
#include "Helper_Scripts/StringHelpers.h"

#include <string_view>

#include "engine/util/random.h"

namespace tarvix {

std::string StringHelpers::GenerateRandomAlphanumericString(int length) {
  static constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz";
  std::string text;
  // A length of zero or less gives an empty text.
  for (int i = 0; i < length; ++i)
    text += kCharacters[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(kCharacters.size())))];
  return text;
}

}  // namespace tarvix
