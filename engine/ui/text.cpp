/*
 * Splits text with size tags into runs of one font size each. Tokenize cuts the source into plain
 * pieces and tags, DemoteUnmatched turns unpaired tags back into plain text, and ParseSizeTags
 * replays the tokens on a stack of sizes. Tokens only view the caller's text, while runs own
 * copies.
 */
#include "engine/ui/text.h"

#include <charconv>
#include <optional>

namespace engine {

namespace {
struct Token {
  enum class Kind { Plain, Open, Close } kind;
  std::string_view text;  // the source characters
  float size = 0;         // Open: the requested size
};

// "<size=70>" -> 70; anything else is not a size tag.
std::optional<float> OpeningSize(std::string_view tag) {
  constexpr std::string_view prefix = "<size=";
  // At least one character must stand between the prefix and the closing bracket, so "<size=>" is
  // refused.
  if (tag.size() <= prefix.size() + 1 || tag.substr(0, prefix.size()) != prefix) return std::nullopt;
  std::string_view number = tag.substr(prefix.size(), tag.size() - prefix.size() - 1);
  float value = 0;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // The number must fill the whole tag: "<size=70px>" stays plain, as do zero and negative sizes.
  if (error != std::errc() || end != number.data() + number.size() || value <= 0) return std::nullopt;
  return value;
}

std::vector<Token> Tokenize(std::string_view text) {
  std::vector<Token> tokens;
  std::size_t plainStart = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '<') continue;
    std::size_t close = text.find('>', i);
    if (close == std::string_view::npos) break;
    std::string_view tag = text.substr(i, close - i + 1);
    Token token{Token::Kind::Plain, tag};
    if (tag == "</size>") {
      token.kind = Token::Kind::Close;
    } else if (auto size = OpeningSize(tag)) {
      token = {Token::Kind::Open, tag, *size};
    } else {
      // Scanning resumes at the next character, not after the bracket, so "<b<size=70>" still
      // yields the inner tag.
      continue;
    }
    if (i > plainStart) tokens.push_back({Token::Kind::Plain, text.substr(plainStart, i - plainStart)});
    tokens.push_back(token);
    plainStart = close + 1;
    i = close;
  }
  if (plainStart < text.size()) tokens.push_back({Token::Kind::Plain, text.substr(plainStart)});
  return tokens;
}

// Tags without a partner become plain text.
void DemoteUnmatched(std::vector<Token>& tokens) {
  // Indices of open tags awaiting a partner. A close pairs with the latest one: in
  // "<size=70>A<size=30>B</size>" the 30 is matched and the 70 is shown literally.
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind == Token::Kind::Open) {
      open.push_back(i);
    } else if (tokens[i].kind == Token::Kind::Close) {
      if (open.empty()) {
        tokens[i].kind = Token::Kind::Plain;
      } else {
        open.pop_back();
      }
    }
  }
  for (std::size_t i : open) tokens[i].kind = Token::Kind::Plain;
}
}  // namespace

std::vector<TextRun> ParseSizeTags(std::string_view text, float baseSize) {
  auto tokens = Tokenize(text);
  // Must precede the loop: with pairs matched, pop_back cannot remove baseSize, and sizes.back()
  // stays valid.
  DemoteUnmatched(tokens);
  std::vector<TextRun> runs;
  std::vector<float> sizes{baseSize};
  for (const Token& token : tokens) {
    if (token.kind == Token::Kind::Open) {
      sizes.push_back(token.size);
    } else if (token.kind == Token::Kind::Close) {
      sizes.pop_back();
    } else if (!runs.empty() && runs.back().fontSize == sizes.back()) {
      // Joins neighbours of equal size, including demoted tags, so "x<size=70></size>y" becomes
      // the single run "xy".
      runs.back().text += token.text;
    } else {
      runs.push_back({std::string(token.text), sizes.back()});
    }
  }
  return runs;
}

}  // namespace engine
