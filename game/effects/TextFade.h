// A caption that fades in after its delay and, while a story episode is on screen, out again
// 4 s after it is fully shown. The story's title card and the season caption use it.
#pragma once

#include "engine/scene/component.h"

namespace tarvix {

class TextFade : public engine::Component {
 public:
  float delay = 0;

  void FadeIn();         // after `delay` s, to full opacity in 2 s
  void DisappearText();  // stops a pending fade and clears the caption at once
};

}  // namespace tarvix
