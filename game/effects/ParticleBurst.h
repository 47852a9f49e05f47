// A burst of small pieces thrown out from the node's centre that fall and fade: fireworks and
// confetti drawn with plain tinted shapes or a small picture.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tarvix {

class ParticleBurst : public engine::Component {
 public:
  std::string picture;                    // empty: plain tinted squares
  std::vector<engine::Color> colors{engine::Color::White()};
  int count = 40;
  float speed = 700;                      // design pixels per second at launch
  float pieceSize = 22;
  float lifetime = 1.2f;
  float spreadDegrees = 360;              // around straight up
  float gravity = 900;

  void Play();
  void Update() override;

 private:
  struct Piece {
    engine::Node* node;
    engine::Vec2 velocity;
    float age;
  };
  std::vector<Piece> pieces_;
};

}  // namespace tarvix
