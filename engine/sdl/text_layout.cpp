/*
 * Places a label's words in two steps that share token indices. Tokenize cuts the runs into words,
 * spaces and breaks; LayOut measures each token once, groups tokens into unbreakable units, lets
 * RowBuilder fill rows with them and turns the rows into corner positions. Metrics are kept
 * parallel to the tokens, and rows hold only indices, so the token order must not change between
 * the steps. Spaces and breaks shape the rows, but only words come out placed.
 */
#include "engine/sdl/text_layout.h"

#include <algorithm>
#include <deque>

#include "engine/sdl/text_runs.h"
#include "engine/text/utf8.h"

namespace engine::sdl {
namespace {

using Kind = LayoutToken::Kind;

// The first font run takes the caller's glued flag and later ones are glued to it. The flag is
// left true, so a word going on in the next sized run joins this one; Tokenize clears it at a
// space or break. A word whose last two letters have another size thus gives two tokens, the
// second glued.
void AddWord(std::vector<LayoutToken>& tokens, std::u32string_view word, float fontSize,
             const std::function<bool(char32_t)>& faceHas, const std::function<bool(char32_t)>& emojiHas,
             bool& glued) {
  for (const FontRun& run : SplitFontRuns(word, faceHas, emojiHas)) {
    tokens.push_back({Kind::Word, EncodeUtf8(run.text), fontSize, run.emoji, glued});
    glued = true;
  }
}

// A unit never splits across rows: a space run, a break, or a word with its glued parts.
struct Unit {
  size_t first, last;  // token indices, inclusive
  Kind kind;
  float width = 0;
};

struct Row {
  std::deque<size_t> tokens;
  float width = 0;
  float ascent = 0;
  float height = 0;
  bool hasWord = false;
};

// Sums the widths of glued parts, so that the wrap test sees the whole word: parts of 30 and 15
// make one unit of 45.
std::vector<Unit> Units(const std::vector<LayoutToken>& tokens, const std::vector<TokenMetrics>& metrics) {
  std::vector<Unit> units;
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].glued && !units.empty() && units.back().kind == Kind::Word) {
      units.back().last = i;
    } else {
      units.push_back({i, i, tokens[i].kind});
    }
    units.back().width += metrics[i].width;
  }
  return units;
}

}  // namespace

std::vector<LayoutToken> Tokenize(const std::vector<TextRun>& runs,
                                  const std::function<bool(char32_t)>& faceHas,
                                  const std::function<bool(char32_t)>& emojiHas) {
  std::vector<LayoutToken> tokens;
  bool glued = false;  // a size tag may start inside a word
  for (const TextRun& run : runs) {
    const std::u32string points = DecodeUtf8(run.text);
    size_t i = 0;
    while (i < points.size()) {
      const char32_t point = points[i];
      if (point == U'\n') {
        // The break keeps its run's font size, because it is what gives an otherwise empty line
        // its height.
        tokens.push_back({Kind::Break, {}, run.fontSize});
        glued = false;
        ++i;
        continue;
      }
      const bool space = point == U' ' || point == U'\t';
      size_t end = i;
      // Takes the longest stretch of one class, space or not. The point at i always matches its
      // own class, so end passes i and the outer loop advances.
      while (end < points.size() && points[end] != U'\n' &&
             (points[end] == U' ' || points[end] == U'\t') == space) {
        ++end;
      }
      const std::u32string_view piece(points.data() + i, end - i);
      if (space) {
        tokens.push_back({Kind::Space, EncodeUtf8(piece), run.fontSize});
        glued = false;
      } else {
        AddWord(tokens, piece, run.fontSize, faceHas, emojiHas, glued);
      }
      i = end;
    }
  }
  return tokens;
}

namespace {

// Fills rows from each hard line's reading start (the right end for right-to-left text),
// breaking before a word that would pass the width.
class RowBuilder {
 public:
  RowBuilder(const std::vector<LayoutToken>& tokens, const std::vector<TokenMetrics>& metrics,
             const LayoutBox& box)
      : tokens_(tokens), metrics_(metrics), box_(box), wraps_(box.wrap && box.width > 0) {}

  std::vector<Row> Build(const std::vector<Unit>& units) {
    // Hard lines in order, each ended by its break unit (the last line by none).
    std::vector<std::vector<size_t>> lines(1);
    // A break closes its line and opens another, so text ending in a newline gets one more, empty
    // row, and no units at all still give one row.
    for (size_t k = 0; k < units.size(); ++k) {
      lines.back().push_back(k);
      if (units[k].kind == Kind::Break) lines.emplace_back();
    }
    for (const std::vector<size_t>& line : lines) AddLine(units, line);
    return std::move(rows_);
  }

 private:
  void AddLine(const std::vector<Unit>& units, const std::vector<size_t>& line) {
    const bool ended = !line.empty() && units[line.back()].kind == Kind::Break;
    const size_t count = line.size() - (ended ? 1 : 0);
    Row row;
    bool wrapped = false;
    for (size_t k = 0; k < count; ++k) {
      // Right-to-left text is in visual order, so its reading start is the last unit; taking units
      // from the end puts the first words read on the first row.
      const Unit& unit = units[line[box_.rightToLeft ? count - 1 - k : k]];
      // Spaces that would open a wrapped row are skipped, while those opening a hard line count as
      // indentation and stay.
      if (unit.kind == Kind::Space && wrapped && !row.hasWord) continue;
      // Needing a word already in the row lets a word wider than the box stand alone instead of
      // leaving an empty row before it. With width 100, a word of 60, a space of 10 and a word of
      // 40 make 110, so the last one wraps and the row shrinks back to 60; a sum of exactly 100
      // still fits.
      if (wraps_ && unit.kind == Kind::Word && row.hasWord && row.width + unit.width > box_.width) {
        DropEdgeSpaces(row);
        rows_.push_back(std::move(row));
        row = Row{};
        wrapped = true;
      }
      Add(row, unit);
    }
    // The break gives an empty line its height; an empty last line takes the break before it.
    if (ended) {
      Add(row, units[line.back()]);
    } else if (count == 0 && !rows_.empty()) {
      row.height = rows_.back().height;
    }
    rows_.push_back(std::move(row));
  }

  void Add(Row& row, const Unit& unit) const {
    for (size_t i = unit.first; i <= unit.last; ++i) {
      row.ascent = std::max(row.ascent, metrics_[i].ascent);
      row.height = std::max(row.height, metrics_[i].lineHeight * box_.lineSpacing);
    }
    if (box_.rightToLeft) {
      // Pushing to the front reverses order, so the unit goes in from its last token: 4, 3, 2
      // leaves 2, 3, 4, and a row always reads left to right. The decrement inside the test keeps
      // the unsigned index from wrapping when first is 0.
      for (size_t i = unit.last + 1; i-- > unit.first;) row.tokens.push_front(i);
    } else {
      for (size_t i = unit.first; i <= unit.last; ++i) row.tokens.push_back(i);
    }
    row.width += unit.width;
    row.hasWord = row.hasWord || unit.kind == Kind::Word;
  }

  // A wrapped row loses the spaces at the edge where it broke.
  void DropEdgeSpaces(Row& row) const {
    while (!row.tokens.empty()) {
      const size_t edge = box_.rightToLeft ? row.tokens.front() : row.tokens.back();
      if (tokens_[edge].kind != Kind::Space) break;
      row.width -= metrics_[edge].width;
      box_.rightToLeft ? row.tokens.pop_front() : row.tokens.pop_back();
    }
  }

  const std::vector<LayoutToken>& tokens_;
  const std::vector<TokenMetrics>& metrics_;
  const LayoutBox& box_;
  const bool wraps_;
  std::vector<Row> rows_;
};

}  // namespace

std::vector<PlacedToken> LayOut(const std::vector<LayoutToken>& tokens,
                                const std::function<TokenMetrics(const LayoutToken&)>& measure,
                                const LayoutBox& box) {
  std::vector<TokenMetrics> metrics;
  metrics.reserve(tokens.size());
  for (const LayoutToken& token : tokens) metrics.push_back(measure(token));
  const std::vector<Row> rows = RowBuilder(tokens, metrics, box).Build(Units(tokens, metrics));

  float total = 0;
  for (const Row& row : rows) total += row.height;
  // Measured from the box centre with y down. For a height of 100 and rows totalling 40, top
  // starts at -50, bottom at 10 and middle at -20. Rows taller than the box overflow it.
  float top = box.vertical == VerticalAlign::Top      ? -box.height / 2
              : box.vertical == VerticalAlign::Bottom ? box.height / 2 - total
                                                      : -total / 2;
  std::vector<PlacedToken> placed;
  for (const Row& row : rows) {
    float x = box.horizontal == HorizontalAlign::Left    ? -box.width / 2
              : box.horizontal == HorizontalAlign::Right ? box.width / 2 - row.width
                                                         : -row.width / 2;
    for (const size_t i : row.tokens) {
      // Tokens of different sizes share the row's baseline: with a row ascent of 20, a token of
      // ascent 12 starts 8 lower.
      if (tokens[i].kind == Kind::Word) placed.push_back({i, x, top + row.ascent - metrics[i].ascent});
      x += metrics[i].width;
    }
    top += row.height;
  }
  return placed;
}

}  // namespace engine::sdl
