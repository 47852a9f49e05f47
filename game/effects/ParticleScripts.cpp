/*
 * Builds four differently tuned bursts under one holder and plays them on request. BuildParticles
 * stores each burst in the slot of its particleNames value, and SimulateParticle looks it up
 * there. A new name needs a larger array as well as a slot filled here.
 */
#include "effects/ParticleScripts.h"

#include "effects/ParticleBurst.h"

namespace tarvix {

void ParticleScripts::SimulateParticle(particleNames particleName) {
  ParticleBurst* burst = particles[static_cast<std::size_t>(particleName)];
  // A screen may leave a slot empty; asking for that burst then does nothing.
  if (burst == nullptr) return;
  // Activated first, so a burst whose node was switched off shows when it plays.
  burst->node().SetActive(true);
  burst->Play();
}

ParticleScripts& BuildParticles(engine::Node& parent) {
  engine::Node& holder = parent.AddChild("Particles");
  holder.drawOrder = 100;  // over the popups
  auto& scripts = holder.AddComponent<ParticleScripts>();

  auto& firework = holder.AddChild("FireworkOrange").AddComponent<ParticleBurst>();
  firework.colors = {engine::Color::Bytes(255, 140, 30), engine::Color::Bytes(255, 200, 60),
                     engine::Color::Bytes(255, 90, 40)};
  firework.count = 60;
  firework.speed = 900;
  firework.node().localPosition = {0, 200, 0};
  scripts.particles[static_cast<std::size_t>(particleNames::fireworkOrange)] = &firework;

  auto& confetti = holder.AddChild("Confetti").AddComponent<ParticleBurst>();
  confetti.colors = {engine::Color::Bytes(255, 90, 120), engine::Color::Bytes(80, 200, 255),
                     engine::Color::Bytes(255, 220, 60), engine::Color::Bytes(120, 220, 100),
                     engine::Color::Bytes(190, 120, 255)};
  confetti.count = 90;
  confetti.speed = 1300;
  confetti.spreadDegrees = 70;
  confetti.lifetime = 2.2f;
  // Starts low because the pieces fly up: at most 1300 against the default gravity of 900, a piece
  // climbs about 940 in 1.4 s, then falls for the rest of its 2.2 s.
  confetti.node().localPosition = {0, -700, 0};
  scripts.particles[static_cast<std::size_t>(particleNames::Confetti)] = &confetti;

  // A shower straight down from the top edge, for prizes taken.
  auto& rain = holder.AddChild("ConfettiVertical").AddComponent<ParticleBurst>();
  rain.colors = confetti.colors;
  rain.count = 80;
  rain.speed = 250;
  rain.spreadDegrees = 40;
  rain.lifetime = 2.6f;
  rain.node().localPosition = {0, 980, 0};
  // Turned upside down, the burst launches its pieces downwards, and its gravity turns too.
  rain.node().rotationZ = 180;
  // The node's own y axis now points down the screen, so negative gravity speeds the fall: a piece
  // launched at 250 or less gains 500 each second.
  rain.gravity = -500;
  scripts.particles[static_cast<std::size_t>(particleNames::Confetti_vertical)] = &rain;

  // A soft puff of pale pieces that barely travel.
  auto& poof = holder.AddChild("MagicPoof").AddComponent<ParticleBurst>();
  poof.picture = "particle_glow";
  poof.colors = {engine::Color::Bytes(255, 255, 255), engine::Color::Bytes(220, 200, 255)};
  poof.count = 24;
  poof.speed = 260;
  poof.pieceSize = 60;
  // Negative gravity in an upright node makes the pieces drift upwards.
  poof.gravity = -80;
  poof.lifetime = 0.8f;
  scripts.particles[static_cast<std::size_t>(particleNames::MagicPoof)] = &poof;
  return scripts;
}

}  // namespace tarvix
