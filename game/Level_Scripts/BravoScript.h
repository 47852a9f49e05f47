// Praise pictures shown when a word is found, and warnings for a word given twice.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/single_instance.h"

namespace tarvix {

// One praise picture: pops from a fifth of its size, holds, and removes itself.
class BravoAnimation : public engine::Component {
 public:
  float scaleMultiplier = 1;
  void OnEnable() override;

 private:
  engine::Routine PopAndVanish();
};

class BravoScript : public engine::Component, public engine::SingleInstance<BravoScript> {
 public:
  std::vector<std::string> bravoSpriteList;    // by number of words found
  std::vector<std::string> warningSpriteList;  // index −1 is the first
  engine::Vec2 bravoSize{520, 260};            // the template's size
  engine::Vec3 bravoScale{1, 1, 1};            // the template's scale

  // index: the number of answers found before this one, or negative for a warning.
  void CreateBravo(int index);

  void Awake() override { ClaimInstance(this); }
  void OnDestroy() override { ReleaseInstance(); }

  engine::Node* current() const { return current_.get(); }

 private:
  engine::Ref<engine::Node> current_;
};

}  // namespace tarvix
