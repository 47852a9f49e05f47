/*
 * Builds a column's tiles from its letters and works out which of them stands on the reading line.
 * A tile keeps its step within the column, and sliding moves only the column's own node, so the
 * active tile follows from the offset alone. SetOffset leaves activeTile as it was; GetActiveTile
 * has to be called once the column has come to rest.
 */
#include "jelly/JellyColumn.h"

#include <cmath>

#include "cookie/CookiePictures.h"
#include "engine/scene/scene_manager.h"
#include "jelly/JellyRules.h"

namespace tarvix {

namespace {

constexpr engine::Vec2 kTileSize{140, 140};

}  // namespace

void JellyColumn::SetCharacters() {
  for (JellyTile* tile : allTiles) engine::Destroy(tile->node());
  allTiles.clear();
  // Four letters start at step -2 and take steps -2 to 1, which puts the tiles at y -300 to 150.
  const int first = jelly::FirstStep(static_cast<int>(CharList.size()));
  for (std::size_t i = 0; i < CharList.size(); ++i) {
    const int step = first + static_cast<int>(i);
    engine::Node& node = this->node().AddChild("JellyTile");
    node.localPosition = {0, static_cast<float>(step) * kStep, 0};
    node.size = kTileSize;
    auto& tile = node.AddComponent<JellyTile>();
    tile.picture = &AddPicture(node, "Picture", "jelly_tile", engine::Color::Bytes(250, 170, 220), kTileSize);
    engine::Node& label = node.AddChild("Letter");
    label.size = kTileSize;
    label.localPosition = {0, 6, 0};
    tile.TileText = &label.AddComponent<engine::Text>();
    tile.TileText->font = "Vazirmatn-Bold";
    tile.TileText->fontSize = 80;
    tile.TileText->color = engine::Color::Bytes(110, 30, 80);
    tile.TileText->wrap = false;
    tile.Index = step;
    tile.SetLetter(CharList[i]);
    allTiles.push_back(&tile);
  }
  // One step past the last tile. With four letters the arrows stand at steps -3 and 2, that is y
  // -450 and 300.
  const float last = static_cast<float>(first + static_cast<int>(CharList.size()));
  if (upArrow) upArrow->localPosition.y = static_cast<float>(first - 1) * kStep;
  if (downArrow) downArrow->localPosition.y = last * kStep;
  GetActiveTile();
}

void JellyColumn::GetActiveTile() {
  const float offset = Offset();
  int key = 0;
  // The small tolerance absorbs rounding from the division by kStep. An offset between two rows
  // leaves key at 0, so the column should be settled before this runs.
  for (int k = jelly::kLowestKey; k <= jelly::kHighestKey; ++k)
    if (std::abs(offset - static_cast<float>(k)) < 1e-4f) key = k;
  activeTile = nullptr;
  // A tile is on the line when its step and the column's offset add up to 0: at offset 1 it is the
  // tile of step -1.
  for (JellyTile* tile : allTiles)
    if (tile->Index == -key) activeTile = tile;
}

float JellyColumn::Offset() const { return node().localPosition.y / kStep; }

void JellyColumn::SetOffset(float steps) { node().localPosition.y = steps * kStep; }

}  // namespace tarvix
