// Index search over any range.
#pragma once

#include <iterator>

namespace tarvix {

class IEnumerableExtension {
 public:
  // Zero-based position of the first element for which predicate holds, or -1.
  template <class Range, class Predicate>
  static int IndexOf(const Range& collection, Predicate predicate) {
    int index = 0;
    for (const auto& element : collection) {
      if (predicate(element)) return index;
      ++index;
    }
    return -1;
  }
};

}  // namespace tarvix
