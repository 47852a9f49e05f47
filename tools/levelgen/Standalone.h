// Which dictionary entries a player would call words of their own. The Persian spelling
// dictionary lists most nouns again with each pronoun ending and plural joined on; the
// English word list holds abbreviations and Roman numerals that WordNet does not know.
#pragma once

#include <set>
#include <string>

#include "tools/levelgen/WordNet.h"

namespace content {

// True when the word is another dictionary word of three letters or more with a pronoun
// ending ("کتابم", "دستشان") or a plural ("کتابها", "درختان") joined on, or a word ending in
// ی with the indefinite ending misspelt as a second ی ("بازیی").
bool PersianInflected(const std::string& word, const std::set<std::string>& dictionary);

// True when WordNet knows the word or its dictionary form by WordNet's own endings rules
// ("cats", "taken"), and it is neither an abbreviation without vowels nor an uncommon Roman numeral.
bool EnglishStandalone(const std::string& word, const WordNetIndex& index);

}  // namespace content
