/*
 * Records where each node of a block was built, then works out its place again from that record
 * whenever the screen changes. Because the current positions are not read back, turning the screen
 * repeatedly does not add up errors. Blocks must be added while the nodes still stand in their
 * portrait places.
 */
#include "ui/LandscapeLayout.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace tarvix::ui {

void LandscapeLayout::AddBlock(const engine::Node& parent, std::initializer_list<std::string_view> paths,
                               engine::Vec2 centre, engine::Vec2 size, std::function<Spot(engine::Vec2 screen)> spot) {
  Block block{{}, centre, size, std::move(spot)};
  for (std::string_view path : paths) {
    engine::Node* node = parent.Find(path);
    if (!node) throw std::logic_error("no node " + std::string(path) + " to lay out under " + parent.name);
    block.nodes.push_back({node, node->localPosition, node->localScale});
  }
  blocks_.push_back(std::move(block));
}

void LandscapeLayout::Arrange(engine::Vec2 screen) const {
  const bool landscape = screen.x > screen.y;
  for (const Block& block : blocks_) {
    // A square screen counts as portrait, where the ratio is 1 and the offsets restore the built
    // places. In landscape the tighter side decides: a 1000 x 400 block in a 500 x 400 room gets
    // min(0.5, 1) = 0.5 and fills 500 x 200. Block sizes must not be zero.
    const Spot spot = landscape ? block.spot(screen) : Spot{block.centre, block.size};
    const float scale = std::min(spot.room.x / block.size.x, spot.room.y / block.size.y);
    for (const Built& built : block.nodes) {
      const engine::Vec2 offset = (built.position.xy() - block.centre) * scale;
      built.node->localPosition = {spot.centre.x + offset.x, spot.centre.y + offset.y, built.position.z};
      built.node->localScale = {built.scale.x * scale, built.scale.y * scale, built.scale.z};
    }
  }
}

engine::ScreenLayout& LayOutForLandscape(engine::Node& owner, LandscapeLayout layout, std::function<void()> then) {
  auto& screenLayout = owner.AddComponent<engine::ScreenLayout>();
  screenLayout.arrange = [layout = std::move(layout), then = std::move(then)](engine::Vec2 screen) {
    layout.Arrange(screen);
    if (then) then();
  };
  return screenLayout;
}

}  // namespace tarvix::ui
