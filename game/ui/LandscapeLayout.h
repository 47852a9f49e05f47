// Turns a screen built for portrait into a landscape one: its nodes are taken in blocks, and on a
// landscape screen each block keeps its own arrangement, scaled and moved as one into the room
// its spot gives it. On a portrait screen every node goes back to where it was built.
#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "engine/ui/screen.h"

namespace tarvix::ui {

// Where a block goes on a landscape screen (canvas units, origin at the centre, y up): the centre
// of its room and the room's size. It is scaled to fill the room without leaving it.
struct Spot {
  engine::Vec2 centre;
  engine::Vec2 room;
};

class LandscapeLayout {
 public:
  // The nodes at `paths` under `parent`, as built for portrait, and the portrait rectangle they
  // fill (centre and size). Throws std::logic_error naming a path that finds no node.
  void AddBlock(const engine::Node& parent, std::initializer_list<std::string_view> paths, engine::Vec2 centre,
                engine::Vec2 size, std::function<Spot(engine::Vec2 screen)> spot);
  void Arrange(engine::Vec2 screen) const;

 private:
  struct Built {
    engine::Node* node;
    engine::Vec3 position, scale;
  };
  struct Block {
    std::vector<Built> nodes;
    engine::Vec2 centre, size;
    std::function<Spot(engine::Vec2)> spot;
  };
  std::vector<Block> blocks_;
};

// The ScreenLayout on `owner` that arranges `layout` whenever the screen changes, then calls
// `then` (for what follows from where the nodes now are).
engine::ScreenLayout& LayOutForLandscape(engine::Node& owner, LandscapeLayout layout, std::function<void()> then = {});

}  // namespace tarvix::ui
