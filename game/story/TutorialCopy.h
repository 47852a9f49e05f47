// Look-alike copies of on-screen widgets, placed over the tutorial's dimming panel so that the
// player sees (and can press) only them. A copied text keeps showing what its original shows.
#pragma once

#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/text.h"

namespace tarvix {

// Keeps a text equal to another one (a counting total goes on counting on its copy).
class TextMirror : public engine::Component {
 public:
  engine::Ref<engine::Text> source;
  void LateUpdate() override;
};

// Copies `source` with its active children, pictures and texts, under `parent` at the same place
// on screen and the same size. The copy has no behaviour of its own.
engine::Node& CopyLook(const engine::Node& source, engine::Node& parent);

}  // namespace tarvix
