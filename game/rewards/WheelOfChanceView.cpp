// The wheel overlay's nodes: dimmed backdrop, turning light, wheel with labelled segments, lamps,
// pointer and spin button.
#include <cmath>

#include "rewards/WheelOfChance.h"
#include "ui/Widgets.h"

namespace tarvix {

namespace {

// The light, wheel, lamps and pointer are all placed from this centre, so changing it moves them
// together.
constexpr engine::Vec2 kWheelCentre{0, 120};
constexpr float kWheelSize = 820;

// Angles run counter-clockwise from the right: 0 gives (radius, 0) and 90 gives (0, radius).
// Callers subtract from 90 to go clockwise from the top.
engine::Vec2 OnCircle(float degrees, float radius) {
  const float radians = degrees * engine::kPi / 180;
  return {std::cos(radians) * radius, std::sin(radians) * radius};
}

}  // namespace

WheelOfChance& BuildWheelOfChance(engine::Node& parent) {
  engine::Node& holder = parent.AddChild("WheelOfChance");
  holder.drawOrder = 50;  // over the level-finish popup
  // The component sits on the holder, not on the container, so hiding the container leaves it
  // active. ShowPrize needs that, as it carries on after HideWheel.
  auto& wheelOfChance = holder.AddComponent<WheelOfChance>();

  engine::Node& container = holder.AddChild("WheelContainer");
  wheelOfChance.wheelContainer = &container;
  ui::DimLayer(container, "Dim");
  ui::Label(container, "Title", "گردونه شانس", {900, 140}, {0, 720}, 96, ui::palette::kGold, true);

  auto& light = ui::Picture(container, "BGLight", "wheel_bg_light", {1040, 1040}, kWheelCentre);
  light.color.a = 0.8f;
  light.node().AddComponent<WheelBGLight>();

  engine::Node& wheel = ui::Picture(container, "Wheel", "wheel_chance", {kWheelSize, kWheelSize}, kWheelCentre).node();
  wheelOfChance.wheel = &wheel;
  for (int i = 0; i < kWheelSegmentCount; ++i) {
    // Each segment picture has the wheel's full size and centre, so the pictures line up without
    // offsets. As children of the wheel, they and the labels turn with it.
    wheelOfChance.buttonBGs.push_back(&ui::Picture(wheel, "Segment" + std::to_string(i),
                                                   "wheel_chance_segment_" + std::to_string(i),
                                                   {kWheelSize, kWheelSize}, {0, 0}));
    // Segment i spans the clockwise angles 60i..60i+60 from the top; its label sits in the middle.
    const float degrees = 90.f - (60.f * static_cast<float>(i) + 30.f);
    // Segment 0 gets 60 degrees, which puts its label at about (125, 217) from the wheel's centre;
    // segment 1 gets 0 degrees, directly to the right.
    engine::Text& label = ui::Label(wheel, "Prize" + std::to_string(i), "", {240, 110},
                                    OnCircle(degrees, 250), 68, engine::Color::White(), true);
    // Tilts the label so that its top faces outward: -30 for segment 0, -90 for segment 1.
    label.node().rotationZ = degrees - 90;
    label.rightToLeft = false;
    wheelOfChance.prizeText.push_back(&label);
  }
  ui::Picture(wheel, "Hub", "coin", {120, 120}, {0, 0});

  // Lamps sit 30 degrees apart, clockwise from the top, and this order is the order in which they
  // light. Their radius of 440 is 30 beyond the wheel's edge, and they hang on the container, so
  // they stay still during a spin.
  for (int i = 0; i < 12; ++i)
    wheelOfChance.frameLights.push_back(&ui::Picture(container, "Lamp" + std::to_string(i), "wheel_lamp_off",
                                                     {54, 54}, kWheelCentre + OnCircle(90.f - 30.f * static_cast<float>(i), 440)));
  // Centred at height 120 + 410 + 20 = 550, just above the wheel's top edge, which is where the
  // stop angle is read.
  ui::Picture(container, "Pointer", "wheel_pointer", {110, 144},
              {kWheelCentre.x, kWheelCentre.y + kWheelSize / 2 + 20});  // its tip points down at the wheel

  wheelOfChance.rotateButton = &ui::PushButton(container, "RotateButton", "button_orange", {508, 190},
                                               {0, -470}, engine::Color::White(), "بچرخون!",
                                               [&wheelOfChance] { wheelOfChance.RotateWheel(); });
  wheelOfChance.wonText =
      &ui::Label(container, "Won", "", {900, 120}, {0, -650}, 72, ui::palette::kGold, true);
  container.SetActive(false);
  return wheelOfChance;
}

}  // namespace tarvix
