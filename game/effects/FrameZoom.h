// A picture frame that opens an enlarged copy of itself over a dimmed panel, and closes it again.
// The bonza mode has no frame: there the component hides its own widget.
#pragma once

#include "engine/scene/component.h"

namespace tarvix {

class FrameZoom : public engine::Component {
 public:
  engine::Node* ZoomedFrame = nullptr;
  engine::Node* transparentPanel = nullptr;

  void Start() override;
  void ZoomFrame();  // bound to the frame
  void ExitZoom();   // bound to the dimmed panel
};

}  // namespace tarvix
