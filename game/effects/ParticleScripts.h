// The screen's named particle bursts, played by name.
#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

namespace tarvix {

class ParticleBurst;

enum class particleNames { fireworkOrange, MagicPoof, Confetti, Confetti_vertical };

class ParticleScripts : public engine::Component, public engine::SingleInstance<ParticleScripts> {
 public:
  std::array<ParticleBurst*, 4> particles{};  // indexed by particleNames; a screen fills those it uses

  void SimulateParticle(particleNames particleName);

  void Awake() override { ClaimInstance(this); }
  void OnDestroy() override { ReleaseInstance(); }
};

// Adds the holder with the four bursts (an orange firework, confetti thrown up, confetti falling
// from the top edge and a magic puff), centred on `parent`.
ParticleScripts& BuildParticles(engine::Node& parent);

}  // namespace tarvix
