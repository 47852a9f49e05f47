// The match's countdown: set to the match length each time its view shows, read at a glance,
// with the voice line under 30 s and the tick-tock under 9 s; under 0 the match ends.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tarvix {

class TimerScript : public engine::Component {
 public:
  double timerr = 0;  // seconds left
  bool tiktak = false;
  bool zabihtalk = false;
  engine::Node* finishLoading = nullptr;  // the sending-result overlay
  engine::Node* finishPopup = nullptr;
  engine::Text* timerText = nullptr;
  engine::Image* timerFill = nullptr;  // the ring of time left

  void OnEnable() override;
  void Update() override;
  void ResetCues() { tiktak = zabihtalk = false; }
};

// The match length from the online configuration.
double GameTime();

}  // namespace tarvix
