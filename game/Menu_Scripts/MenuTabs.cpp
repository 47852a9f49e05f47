/*
 * Decides where a swipe on the menu's three pages may go and where it ends, keeping no state of
 * its own. SwipeEndTab asks FlickTab first and falls back on NearestTab when the swipe was too
 * slow, too short or headed past an outer page.
 */
#include "Menu_Scripts/MenuTabs.h"

namespace tarvix {

engine::Vec2 TabPositions::Of(Tab tab) const {
  switch (tab) {
    case Tab::Leaderboard: return leaderboard;
    case Tab::Home: return home;
    case Tab::Shop: return shop;
  }
  return home;
}

bool SwipeMoves(Tab current, float d) {
  return !((d > 0 && current == Tab::Leaderboard) || (d < 0 && current == Tab::Shop));
}

// From Home, d = -0.6 in 0.1 seconds gives Shop. The same drag in 0.3 seconds gives nothing, nor
// does one of exactly 0.5 units.
std::optional<Tab> FlickTab(Tab current, float d, double seconds) {
  if (seconds >= kFlickSeconds) return std::nullopt;
  switch (current) {
    case Tab::Home:
      if (d < -kFlickDistance) return Tab::Shop;
      if (d > kFlickDistance) return Tab::Leaderboard;
      break;
    case Tab::Leaderboard:
      if (d < -kFlickDistance) return Tab::Home;
      break;
    case Tab::Shop:
      if (d > kFlickDistance) return Tab::Home;
      break;
  }
  return std::nullopt;
}

Tab NearestTab(engine::Vec2 camera, const TabPositions& positions) {
  const auto distance = [camera](engine::Vec2 at) {
    const float dx = at.x - camera.x, dy = at.y - camera.y;
    return dx * dx + dy * dy;
  };
  const float home = distance(positions.home), shop = distance(positions.shop), board = distance(positions.leaderboard);
  if (home < shop && home < board) return Tab::Home;
  if (shop < board) return Tab::Shop;
  return Tab::Leaderboard;
}

Tab SwipeEndTab(Tab current, float d, double seconds, engine::Vec2 camera, const TabPositions& positions) {
  if (const auto flicked = FlickTab(current, d, seconds)) return *flicked;
  return NearestTab(camera, positions);
}

}  // namespace tarvix
