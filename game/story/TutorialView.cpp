// The tutorial's nodes: the dimming panel, the container of copies above it, the guide with the
// speech bubble, the invisible full-screen next button and the hand, all hidden at first.
#include "engine/ui/camera.h"
#include "engine/ui/screen.h"
#include "story/TutorialHand.h"
#include "story/TutorialScript.h"
#include "ui/Widgets.h"

namespace tarvix {

TutorialScript& BuildTutorial(engine::Node& parent) {
  engine::Node& holder = parent.AddChild("Tutorial");
  holder.drawOrder = 91;  // over the board and the result popup; under level select and the story
  auto& tutorial = holder.AddComponent<TutorialScript>();

  tutorial.panel = &ui::DimLayer(holder, "Panel");
  tutorial.container = &holder.AddChild("Copies");

  engine::Node& guide = holder.AddChild("Guide");
  ui::Picture(guide, "Character", "story_ostad_Happy", {400, 400}, {-300, -240});
  engine::Node& bubble = ui::Picture(guide, "Bubble", "bubble_l", {1000, 455}, {0, -640}).node();
  tutorial.bubbleText = &ui::Label(bubble, "Text", "", {880, 320}, {0, -14}, 46, ui::palette::kInk);
  tutorial.guide = &guide;

  auto& next = ui::Picture(holder, "Next", "", {engine::kDesignWidth, engine::kDesignHeight}, {0, 0},
                           engine::Color::Clear());
  next.raycastTarget = true;
  next.node().AddComponent<engine::ScreenCover>();
  tutorial.nextButton = &next.node().AddComponent<engine::Button>();

  engine::Node& hand = ui::Picture(holder, "Hand", "icon_hand", {470, 560}, {0, 0}).node();
  hand.drawOrder = 10;
  hand.localScale = {TutorialHand::kRestScale, TutorialHand::kRestScale, 1};
  tutorial.hand = &hand.AddComponent<TutorialHand>();

  tutorial.panel->SetActive(false);
  guide.SetActive(false);
  next.node().SetActive(false);
  hand.SetActive(false);
  return tutorial;
}

}  // namespace tarvix
