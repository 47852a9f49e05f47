/*
 * Finds a name by exact, case-sensitive linear search; the first match wins.
 */
#include "story/DialogEnums.h"

namespace tarvix::dialog_detail {

int IndexOfName(std::string_view name, const std::string_view* names, int count) {
  for (int i = 0; i < count; ++i)
    if (names[i] == name) return i;
  return -1;
}

}  // namespace tarvix::dialog_detail
