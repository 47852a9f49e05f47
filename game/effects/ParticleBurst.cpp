/*
 * Play adds child nodes with random size, angle, colour and launch speed; Update moves, spins and
 * fades them until their lifetime is over. Play only appends to pieces_, so a new burst can
 * overlap an older one.
 */
#include "effects/ParticleBurst.h"

#include <cmath>

#include "engine/runtime/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/image.h"
#include "engine/util/random.h"

namespace tarvix {

void ParticleBurst::Play() {
  for (int i = 0; i < count; ++i) {
    engine::Node& piece = node().AddChild("Piece");
    piece.size = {pieceSize, pieceSize * engine::Random::Range(0.5f, 1.0f)};
    piece.rotationZ = engine::Random::Range(0.0f, 360.0f);
    auto& image = piece.AddComponent<engine::Image>(picture);
    // colors must hold at least one entry, or there is no valid index to draw.
    image.color = colors[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(colors.size())))];
    // 90 degrees is straight up; a spread of 70 gives angles from 55 to 125.
    const float angle = (90 + engine::Random::Range(-spreadDegrees / 2, spreadDegrees / 2)) * engine::kPi / 180;
    const float launch = speed * engine::Random::Range(0.35f, 1.0f);
    pieces_.push_back({&piece, {std::cos(angle) * launch, std::sin(angle) * launch}, 0});
  }
}

void ParticleBurst::Update() {
  const float dt = engine::Time().deltaTime;
  std::erase_if(pieces_, [&](Piece& piece) {
    piece.age += dt;
    if (piece.age >= lifetime) {
      // The node is destroyed and its entry erased in the same step, so no pointer to it stays in
      // pieces_.
      engine::Destroy(*piece.node);
      return true;
    }
    piece.velocity.y -= gravity * dt;
    piece.node->localPosition = piece.node->localPosition + engine::Vec3{piece.velocity.x * dt, piece.velocity.y * dt, 0};
    piece.node->rotationZ += 240 * dt;
    piece.node->GetComponent<engine::Image>()->color.a = 1 - piece.age / lifetime;
    return false;
  });
}

}  // namespace tarvix
