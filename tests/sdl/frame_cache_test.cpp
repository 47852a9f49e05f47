#include "engine/sdl/frame_cache.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FrameCache, KeepsWhatFramesUseAndDropsWhatTheyStopUsing) {
  engine::sdl::FrameCache<std::string, int> cache(2);
  int made = 0;
  const auto make = [&] { return ++made; };
  EXPECT_EQ(cache.Get("title", make), 1);
  EXPECT_EQ(cache.Get("coins", make), 2);
  for (int frame = 0; frame < 5; ++frame) {
    EXPECT_EQ(cache.Get("title", make), 1);  // used every frame: never made again
    cache.EndFrame();
  }
  EXPECT_EQ(cache.size(), 1u);  // "coins" went unused for more than two frames
  EXPECT_EQ(cache.Get("coins", make), 3);
}

}  // namespace
