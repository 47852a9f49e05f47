// The letters of the word being traced on the wheel, with back-tracking.
#pragma once

#include <vector>

namespace tarvix {

// Letters are named by their index on the wheel.
class WordTrace {
 public:
  enum class Step { None, Added, Removed };

  bool isTracing() const { return tracing_; }
  const std::vector<int>& picked() const { return picked_; }

  // The finger goes down on a letter; ignored while a word is traced.
  bool Start(int letter);
  // The finger is over a letter: a new letter joins the word; the second-to-last letter undoes
  // the last step; any other picked letter changes nothing.
  Step Enter(int letter);
  // The finger is lifted: the picked letters, and the trace is over.
  std::vector<int> Finish();

 private:
  bool tracing_ = false;
  std::vector<int> picked_;
};

}  // namespace tarvix
