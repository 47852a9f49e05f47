/*
 * Plays the flight of one thrown sticker as soon as its node is enabled. isAuto and image are read
 * at that moment, so whoever creates the sticker must set both before activating the node.
 */
#include "online/SentSticker.h"

#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tweens.h"
#include "engine/util/random.h"

namespace tarvix {

float StickerLandingX(bool isAuto) {
  // The upper bound is excluded. A player's k of -8 lands at -160, an opponent's k of 7 at 140.
  const int k = isAuto ? engine::Random::Range(5, 10) : engine::Random::Range(-10, -5);
  return 20.f * static_cast<float>(k);
}

void SentSticker::OnEnable() {
  engine::Node& flying = node();
  engine::Sequence flight = engine::NewSequence();
  // The steps run one after another: 1.5 s of slide, 0.4 s of fade, then removal after 1.9 s.
  // Without an image the node is removed right after the slide.
  flight.Append(engine::LocalMoveTo(flying, engine::Axis::X, StickerLandingX(isAuto), 1.5f));
  if (image) flight.Append(engine::FadeTo(*image, 0, 0.4f));
  flight.AppendCallback([&flying] { engine::Destroy(flying); });
  flight.SetTarget(flying);
}

}  // namespace tarvix
