// Which crossword letter the word-connect letter hint uncovers next, and the word it belongs to.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cookie/CrosswordBoard.h"

namespace tarvix {

struct HintTarget {
  int cellNumber = 0;
  int answerIndex = -1;  // the first acceptable answer through the cell
  bool operator==(const HintTarget&) const = default;
};

// The first hidden tile in hint order; none when every listed tile is shown.
std::optional<HintTarget> ChooseHintTarget(const CrosswordBoard& board,
                                           const std::vector<std::string>& allAcceptableAnswersCellNumbers);

}  // namespace tarvix
