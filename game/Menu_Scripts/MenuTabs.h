// The main menu's three pages and the rules that pick one at the end of a swipe. Positions are
// the camera's, in world units (kPixelsPerUnit design pixels each): the leaderboard page lies
// left of home, the shop page right of it.
#pragma once

#include <optional>

#include "engine/core/math.h"

namespace tarvix {

enum class Tab { Leaderboard = 0, Home = 1, Shop = 2 };

inline constexpr float kPixelsPerUnit = 192;      // 10 units span the screen's height
inline constexpr float kPageWidthUnits = 1080 / kPixelsPerUnit;
inline constexpr float kFlickSeconds = 0.2f;      // a shorter swipe is a flick
inline constexpr float kFlickDistance = 0.5f;     // units a flick must cover

struct TabPositions {
  engine::Vec2 leaderboard{-kPageWidthUnits, 0};
  engine::Vec2 home{0, 0};
  engine::Vec2 shop{kPageWidthUnits, 0};

  engine::Vec2 Of(Tab tab) const;
};

// Whether a drag of d units (positive: the finger moved right) may move the camera: never past
// the outer pages.
bool SwipeMoves(Tab current, float d);

// The tab a flick goes to, if the flick counts.
std::optional<Tab> FlickTab(Tab current, float d, double seconds);

// The tab whose position is nearest to the camera; ties go to Home, then Shop.
Tab NearestTab(engine::Vec2 camera, const TabPositions& positions);

// Where a swipe ends: the flick's tab, or else the nearest one.
Tab SwipeEndTab(Tab current, float d, double seconds, engine::Vec2 camera, const TabPositions& positions);

}  // namespace tarvix
