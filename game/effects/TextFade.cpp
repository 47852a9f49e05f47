/*
 * Fades the node's text in and, during a story, out again. Both methods need a Text on the node
 * and kill its running tweens first.
 */
#include "effects/TextFade.h"

#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "story/StoryTeller.h"

namespace tarvix {

namespace {

bool StoryOnScreen() { return StoryTeller::instance && StoryTeller::instance->isActive; }

}  // namespace

void TextFade::FadeIn() {
  auto& text = *GetComponent<engine::Text>();
  engine::KillTweens(node());
  engine::FadeTo(text, 1, 2).SetDelay(delay).SetTarget(node()).OnComplete([this, &text] {
    // The story is checked when the fade-in ends, not when FadeIn is called.
    if (StoryOnScreen()) engine::FadeTo(text, 0, 2).SetDelay(4).SetTarget(node());
  });
}

void TextFade::DisappearText() {
  engine::KillTweens(node());
  engine::FadeTo(*GetComponent<engine::Text>(), 0, 0.01f).SetTarget(node());
}

}  // namespace tarvix
