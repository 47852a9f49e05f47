/*
 * Drifts clouds sideways and sends those that touch an edge area back to a fixed x. Each
 * CloudDrift moves its own node, while the CloudScript on the edge node scans its parent's
 * children every frame. The edge and the clouds must therefore be siblings, and a cloud needs the
 * "Cloud" tag to be sent back.
 */
#include "effects/CloudScript.h"

#include <cmath>

#include "engine/core/current.h"
#include "engine/scene/node.h"
#include "engine/ui/camera.h"
#include "ui/Widgets.h"

namespace tarvix {

void CloudDrift::Update() { node().localPosition.x += speed * engine::Time().deltaTime; }

// Compares twice the distance of the centres with the sum of the full sizes, which saves halving
// both. At scale 1, widths of 40 and 420 overlap in x when the centres are less than 230 apart.
// Rotation is not considered.
bool CloudScript::Overlaps(const engine::Node& cloud) const {
  const engine::Vec3 a = node().worldPosition();
  const engine::Vec3 b = cloud.worldPosition();
  const engine::Vec3 as = node().lossyScale();
  const engine::Vec3 bs = cloud.lossyScale();
  return std::abs(a.x - b.x) * 2 < node().size.x * as.x + cloud.size.x * bs.x &&
         std::abs(a.y - b.y) * 2 < node().size.y * as.y + cloud.size.y * bs.y;
}

void CloudScript::Update() {
  if (node().parent() == nullptr) return;
  for (const auto& sibling : node().parent()->children()) {
    engine::Node& cloud = *sibling;
    if (cloud.tag != "Cloud" || !cloud.activeSelf() || !Overlaps(cloud)) continue;
    const engine::Vec3 at = cloud.worldPosition();
    // The target x must lie outside this area, or the cloud would be put back on every frame.
    cloud.SetWorldPosition({cloudSpawnerPosition.x, at.y, kCloudDepth});
  }
}

void BuildClouds(engine::Node& parent) {
  engine::Node& sky = parent.AddChild("Clouds");
  struct Cloud { const char* picture; engine::Vec2 size; engine::Vec2 at; float speed; };
  for (const Cloud& c : {Cloud{"cloud_1", {420, 200}, {120, 700}, -30}, Cloud{"cloud_2", {320, 150}, {-260, 560}, -18}}) {
    engine::Node& cloud = ui::Picture(sky, "Cloud", c.picture, c.size, c.at, engine::Color::Bytes(255, 255, 255, 210)).node();
    cloud.tag = "Cloud";
    cloud.AddComponent<CloudDrift>().speed = c.speed;
  }
  // Past the left edge, out of sight, a cloud goes round to just beyond the right edge.
  engine::Node& edge = sky.AddChild("LeftEdge");
  edge.size = {40, engine::kDesignHeight};
  edge.localPosition = {-engine::kDesignWidth / 2 - 260, 0, 0};
  edge.AddComponent<CloudScript>().cloudSpawnerPosition = {engine::kDesignWidth / 2 + 240, 0, 0};
}

}  // namespace tarvix
