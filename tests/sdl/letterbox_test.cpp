#include "engine/sdl/letterbox.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;
using engine::sdl::FitDesign;

TEST(Letterbox, FitsTheDesignCanvasAndCentresIt) {
  const struct {
    int width, height;
    float scale;
    Vec2 offset;
  } cases[] = {
      {540, 960, 0.5f, {0, 0}},             // same aspect ratio: no bars
      {1080, 1080, 0.5625f, {236.25f, 0}},  // square: bars left and right
      {1920, 1080, 0.5625f, {236.25f + 420, 0}},
      {1080, 2400, 1, {0, 240}},  // taller than the design: bars above and below
      {0, 600, 1, {0, 0}},        // minimised
  };
  for (const auto& c : cases) {
    const auto box = FitDesign(c.width, c.height);
    EXPECT_FLOAT_EQ(box.scale, c.scale) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(box.offset.x, c.offset.x) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(box.offset.y, c.offset.y) << c.width << "x" << c.height;
  }
}

TEST(Letterbox, WindowPointsMapBackToDesignPoints) {
  const auto box = FitDesign(1000, 1000);
  const Vec2 corner = box.ToDesign(box.offset);
  EXPECT_NEAR(corner.x, 0, 1e-3);
  EXPECT_NEAR(corner.y, 0, 1e-3);
  const Vec2 centre = box.ToDesign({500, 500});
  EXPECT_NEAR(centre.x, 540, 1e-3);
  EXPECT_NEAR(centre.y, 960, 1e-3);
  // A click on the left bar lies left of the canvas, never clamped onto it.
  EXPECT_LT(box.ToDesign({10, 500}).x, 0);
  const Vec2 back = box.ToDesign(box.ToWindow({123, 1700}));
  EXPECT_NEAR(back.x, 123, 1e-3);
  EXPECT_NEAR(back.y, 1700, 1e-3);
}

}  // namespace
