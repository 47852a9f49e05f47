/*
 * Checks the comma-separated text that stores discovered cells, both adding to it and reading it
 * back.
 */
#include "cookie/CookieProgress.h"

#include <gtest/gtest.h>

namespace tarvix {
namespace {

using tarvix::cookie_progress::AppendDiscoveredCell;
using tarvix::cookie_progress::ParseDiscoveredCells;

TEST(SavedDiscovered, EachCellIsListedOnceByWholeEntry) {
  EXPECT_EQ(AppendDiscoveredCell("", 5), "5");
  EXPECT_EQ(AppendDiscoveredCell("5", 5), "5");
  EXPECT_EQ(AppendDiscoveredCell("5,12", 1), "5,12,1");  // "1" is not "12"
  EXPECT_EQ(AppendDiscoveredCell("5,12", 12), "5,12");
  EXPECT_EQ(ParseDiscoveredCells("5,12,1"), (std::vector<int>{5, 12, 1}));
  EXPECT_EQ(ParseDiscoveredCells(""), (std::vector<int>{}));
  // Entries that are empty or not numbers are skipped, and the cells after them are still read.
  EXPECT_EQ(ParseDiscoveredCells("3,x,,4"), (std::vector<int>{3, 4}));
}

}  // namespace
}  // namespace tarvix
