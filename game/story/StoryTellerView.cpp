// The story overlay's nodes: backdrop, title card, three speaker slots, speech bubble, the
// invisible full-screen next button and the skip button.
#include "effects/TextFade.h"
#include "engine/ui/camera.h"
#include "engine/ui/screen.h"
#include "story/StoryCharacterTalk.h"
#include "story/StoryTeller.h"
#include "ui/Widgets.h"

namespace tarvix {

StoryTeller& BuildStoryTeller(engine::Node& parent) {
  engine::Node& holder = parent.AddChild("StoryTeller");
  holder.drawOrder = 80;  // over the board and its popups
  auto& teller = holder.AddComponent<StoryTeller>();
  teller.storySound = &holder.AddComponent<engine::AudioSource>();

  engine::Node& overlay = holder.AddChild("Overlay");
  teller.overlay = &overlay;
  engine::Image& backdrop = ui::Picture(overlay, "Backdrop", "bg_story", {engine::kDesignWidth, engine::kDesignHeight}, {0, 0});
  backdrop.raycastTarget = true;
  backdrop.node().AddComponent<engine::ScreenCover>();

  teller.titleText = &ui::Label(overlay, "Title", "", {960, 260}, {0, 560}, 92, engine::Color::White(), true);
  teller.placeText = &ui::Label(overlay, "Place", "", {900, 100}, {0, 400}, 58, ui::palette::kGold);
  teller.timeText = &ui::Label(overlay, "Time", "", {900, 90}, {0, 310}, 50, engine::Color::Bytes(230, 220, 255));
  // The title card's texts come in one after another.
  teller.placeText->node().AddComponent<TextFade>().delay = 0.5f;
  teller.timeText->node().AddComponent<TextFade>().delay = 1.0f;
  teller.titleText->node().AddComponent<TextFade>();

  const float slotX[3] = {-290, 0, 290};  // l, m, r
  for (std::size_t i = 0; i < 3; ++i) {
    engine::Node& slot = overlay.AddChild("Slot" + std::to_string(i));
    slot.localPosition = {slotX[i], -120, 0};
    slot.AddComponent<StoryCharacterTalk>();
    teller.slotImages[i] = &ui::Picture(slot, "Portrait", "", {440, 440}, {0, 0});
    ui::Picture(slot, "NamePlate", "button_small_purple", {330, 110}, {0, 270});
    teller.slotNames[i] = &ui::Label(slot, "Name", "", {300, 90}, {0, 276}, 46, engine::Color::White(), true);
    slot.SetActive(false);
  }

  engine::Node& bubble = ui::Picture(overlay, "Bubble", "bubble", {1000, 455}, {0, -600}).node();
  teller.speechBubble = &bubble;
  // Below the tail, with a margin under the bubble's top edge as at its bottom.
  teller.bubbleText = &ui::Label(bubble, "Text", "", {840, 300}, {0, -12}, 50, ui::palette::kInk);

  auto& next = ui::Picture(overlay, "Next", "", {engine::kDesignWidth, engine::kDesignHeight}, {0, 0},
                           engine::Color::Clear());
  next.raycastTarget = true;
  next.node().AddComponent<engine::ScreenCover>();  // a tap anywhere goes on
  teller.nextButton = &next.node().AddComponent<engine::Button>();
  teller.skipButton = &ui::PushButton(overlay, "Skip", "button_small_purple", {260, 120}, {380, 860},
                                      engine::Color::White(), "رد کردن", [&teller] { teller.HideStory(); })
                           .node();
  overlay.SetActive(false);
  return teller;
}

}  // namespace tarvix
