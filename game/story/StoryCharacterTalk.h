// The pop of a speaker each time its view is shown: up to a peak scale, then down to rest, both
// with an out-bounce ease.
#pragma once

#include "engine/scene/component.h"

namespace tarvix {

class StoryCharacterTalk : public engine::Component {
 public:
  StoryCharacterTalk() = default;
  StoryCharacterTalk(float peakScale, float restScale) : peak(peakScale), rest(restScale) {}
  float peak = 1.1f;
  float rest = 1;
  void OnEnable() override;
};

// The same pop for the smaller guide character.
class CharacterTalk : public StoryCharacterTalk {
 public:
  CharacterTalk() : StoryCharacterTalk(0.6f, 0.5f) {}
};

}  // namespace tarvix
