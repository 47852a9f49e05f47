// The online wheel's nodes: a dimmed backdrop, the game word's letter tiles, the next-letter
// chance and the match's league-currency prize, the eight-segment wheel with its labels and icons,
// the pointer, the spin button with its fee and the accept button with the prize won.
#include <cmath>

#include "engine/scene/node.h"
#include "online/OnlineWheelOfChance.h"
#include "online/OnlineWheelRules.h"
#include "rewards/WheelOfChance.h"
#include "ui/Widgets.h"

namespace tarvix {

namespace {

namespace palette = ui::palette;

constexpr engine::Vec2 kWheelCentre{0, 60};
constexpr float kWheelSize = 820;

// Turns an angle into an offset from the wheel's centre, counted counter-clockwise from the right:
// 0 is right, 90 is the top.
engine::Vec2 OnCircle(float degrees, float radius) {
  const float radians = degrees * engine::kPi / 180;
  return {std::cos(radians) * radius, std::sin(radians) * radius};
}

void BuildSegments(engine::Node& wheel, OnlineWheelOfChance& online) {
  for (int i = 0; i < kOnlineWheelSegmentCount; ++i) {
    // Segment i spans the clockwise angles 45i..45i+45 from the top.
    const float degrees = 90.f - (kOnlineWheelSegmentDegrees * (static_cast<float>(i) + 0.5f));
    // For segment 0 the angle is 90 - 22.5 = 67.5, the middle of the first segment right of the
    // top, which puts the label near (109, 263). As children of the wheel, label and icon turn
    // with it.
    engine::Text& label = ui::Label(wheel, "Prize" + std::to_string(i), "", {200, 90}, OnCircle(degrees, 285), 58,
                                    palette::kInk, true);
    // Text at the top needs no turn, hence the 90 taken off: segment 0 is tilted by -22.5 degrees,
    // so each label stands along its own radius.
    label.node().rotationZ = degrees - 90;
    label.rightToLeft = false;
    // Position in this list is the segment number. ShowSegments pairs labels, icons and package
    // items by the same index, so both lists must be filled in this order.
    online.segmentLabels.push_back(&label);
    engine::Image& icon = ui::Picture(wheel, "Icon" + std::to_string(i), "", {80, 80}, OnCircle(degrees, 180));
    icon.node().rotationZ = degrees - 90;
    icon.node().SetActive(false);  // shown with the picture of its prize
    online.segmentIcons.push_back(&icon);
  }
}

// The caption and amount start empty: Prepare writes the first caption, and OfferRespin the later
// one with its price.
void BuildSpinButton(engine::Node& container, OnlineWheelOfChance& online) {
  online.spinButton = &ui::PushButton(container, "SpinButton", "button_orange", {508, 180}, {0, -480},
                                      engine::Color::White(), "", [&online] { online.RequestRotate(); });
  engine::Node& button = online.spinButton->node();
  online.spinText = &ui::Label(button, "Caption", "", {480, 150}, {0, 6}, 72, engine::Color::White(), true);
  // A child of the button, so hiding the button hides the fee too. Prepare switches it off, as the
  // first spin costs nothing.
  engine::Node& fee = ui::Picture(button, "Fee", "counter_plate", {260, 80}, {0, -128}, palette::kDim).node();
  ui::Picture(fee, "Coin", "coin_small", {56, 56}, {-85, 0}, palette::kGold);
  online.feeText = &ui::Label(fee, "Amount", "", {170, 70}, {25, 0}, 42, engine::Color::White(), true);
  online.feeView = &fee;
}

// The button carries two displays in the same place, picture with amount or a letter tile, and
// ShowWonPrize switches between them.
void BuildAcceptButton(engine::Node& container, OnlineWheelOfChance& online) {
  online.acceptButton = &ui::PushButton(container, "AcceptButton", "button_green", {560, 170}, {0, -740},
                                        engine::Color::White(), "", [&online] { online.RedeemPrize(); });
  engine::Node& button = online.acceptButton->node();
  ui::Label(button, "Caption", "دریافت", {260, 140}, {120, 6}, 66, engine::Color::White(), true);
  online.acceptPicture = &ui::Picture(button, "Prize", "coin", {90, 90}, {-190, 0});
  online.acceptAmountText = &ui::Label(button, "Amount", "", {170, 110}, {-70, 4}, 58, engine::Color::White(), true);
  engine::Node& letter = ui::Picture(button, "Letter", "letter_prize_active", {110, 110}, {-110, 0}).node();
  online.letterText = &ui::Label(letter, "Text", "", {110, 110}, {0, 4}, 64, engine::Color::Black(), true);
  online.letterView = &letter;
  letter.SetActive(false);
  // Stays hidden until OnStopped has a result to accept.
  button.SetActive(false);
}

void BuildTopRow(engine::Node& container, OnlineWheelOfChance& online) {
  // Left empty here; BuildLetterTiles fills it on each opening, centring the tiles on this node.
  online.letterContainer = &container.AddChild("Letters");
  online.letterContainer->localPosition = {0, 700, 0};

  engine::Node& chance = ui::Card(container, "NextLetterChance", {480, 110}, {230, 560});
  ui::Label(chance, "Caption", "شانس حرف:", {260, 90}, {90, 0}, 40, palette::kTitle, true);
  online.nextLetterChanceText = &ui::Label(chance, "Percent", "", {200, 90}, {-130, 0}, 44, palette::kTitle, true);
  online.nextLetterChanceView = &chance;
  // Shown by OnStopped in a VIP match while letters are still to be collected. The prize card
  // below has no such switch and is visible whenever the wheel is.
  chance.SetActive(false);

  engine::Node& zerandi = ui::Card(container, "ZerandiPrize", {300, 110}, {-340, 560});
  ui::Picture(zerandi, "Zerandi", "zerandi", {80, 80}, {80, 0}, palette::kGold);
  online.zerandiPrizeText = &ui::Label(zerandi, "Amount", "", {170, 90}, {-45, 0}, 48, palette::kTitle, true);
}

}  // namespace

engine::Node& BuildOnlineWheel(engine::Node& parent) {
  engine::Node& holder = parent.AddChild("OnlineWheel");
  holder.drawOrder = 60;  // over the result screen, under the popups
  // The component is added before the widgets because the helpers store their pointers in it and
  // the button callbacks hold a reference to it.
  auto& online = holder.AddComponent<OnlineWheelOfChance>();
  ui::DimLayer(holder, "Dim");
  ui::Label(holder, "Title", "گردونه جایزه", {900, 130}, {0, 840}, 88, palette::kGold, true);
  BuildTopRow(holder, online);

  auto& light = ui::Picture(holder, "BGLight", "wheel_bg_light", {1040, 1040}, kWheelCentre);
  light.color.a = 0.8f;
  light.node().AddComponent<WheelBGLight>();
  online.wheel = &ui::Picture(holder, "Wheel", "wheel_fortune", {kWheelSize, kWheelSize}, kWheelCentre).node();
  BuildSegments(*online.wheel, online);
  ui::Picture(*online.wheel, "Hub", "coin", {110, 110}, {0, 0});
  // Hangs from the holder and not from the wheel, so it stands still during a spin. Its centre is
  // at 60 + 410 + 20 = 490, just above the wheel's upper edge.
  ui::Picture(holder, "Pointer", "wheel_pointer", {110, 144}, {kWheelCentre.x, kWheelCentre.y + kWheelSize / 2 + 20});

  BuildSpinButton(holder, online);
  BuildAcceptButton(holder, online);
  // Hidden only once everything is wired, so the next activation runs Prepare with the widgets in
  // place.
  holder.SetActive(false);
  return holder;
}

}  // namespace tarvix
