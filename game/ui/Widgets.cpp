/*
 * Builds interface nodes from a few layers: a placed node gets an image or a text, and buttons,
 * dimming layers and cards are put together from those. Each builder attaches its node to the
 * given parent and returns a reference to the node or to one of its components. Label text goes
 * through SetText, which picks the Persian conversion or plain English.
 */
#include "ui/Widgets.h"

#include "engine/text/persian.h"
#include "engine/ui/camera.h"
#include "engine/ui/screen.h"

namespace tarvix::ui {

using engine::Color;
using engine::Node;
using engine::Vec2;

namespace {

Node& Placed(Node& parent, std::string name, Vec2 size, Vec2 position) {
  Node& node = parent.AddChild(std::move(name));
  node.size = size;
  node.localPosition = {position.x, position.y, 0};
  return node;
}

}  // namespace

engine::Image& Picture(Node& parent, std::string name, std::string picture, Vec2 size, Vec2 position,
                       Color tint) {
  auto& image = Placed(parent, std::move(name), size, position).AddComponent<engine::Image>(std::move(picture));
  image.color = tint;
  return image;
}

void SetText(engine::Text& label, std::string_view text, Writing writing) {
  // This branch leaves the direction alone, so a label that has shown English must be set back to
  // right to left first, as the EditionText overload does.
  if (writing == Writing::Persian) {
    label.text = engine::PersianDisplay(text);
    return;
  }
  label.rightToLeft = false;
  label.text = std::string(text);
}

void SetText(engine::Text& label, const EditionText& text, bool english) {
  if (english && !text.english.empty()) {
    SetText(label, text.english, Writing::English);
    return;
  }
  label.rightToLeft = true;  // the same label may have shown an English text before
  SetText(label, text.persian, Writing::Persian);
}

engine::Text& Label(Node& parent, std::string name, std::string_view text, Vec2 size, Vec2 position,
                    float fontSize, Color color, bool bold, Writing writing) {
  auto& label = Placed(parent, std::move(name), size, position).AddComponent<engine::Text>();
  label.fontSize = fontSize;
  label.color = color;
  // Must come before SetText, which turns it off again for English; set afterwards, it would lay
  // English out from the right.
  label.rightToLeft = true;
  if (bold) label.font = "Vazirmatn-Bold";
  SetText(label, text, writing);
  return label;
}

engine::Button& PushButton(Node& parent, std::string name, std::string picture, Vec2 size, Vec2 position,
                           Color tint, std::string_view caption, std::function<void()> onClick, Writing writing) {
  engine::Image& face = Picture(parent, std::move(name), std::move(picture), size, position, tint);
  face.raycastTarget = true;
  Node& node = face.node();
  // The caption scales with the button: a height of 100 gives a font size of 42. An empty caption
  // adds no child node at all.
  if (!caption.empty())
    Label(node, "Caption", caption, size, {0, 4}, size.y * 0.42f, Color::White(), true, writing);
  auto& button = node.AddComponent<engine::Button>();
  if (onClick) button.AddListener(std::move(onClick));
  return button;
}

// Call it only for a button that was given a caption; the lookup is dereferenced without a check.
engine::Text& CaptionOf(engine::Button& button) { return *button.node().Find("Caption")->GetComponent<engine::Text>(); }

Node& DimLayer(Node& parent, std::string name) {
  auto& dim = Picture(parent, std::move(name), "", {engine::kDesignWidth, engine::kDesignHeight}, {0, 0},
                      palette::kDim);
  dim.raycastTarget = true;
  dim.node().AddComponent<engine::ScreenCover>();  // wider screens are dimmed to their edges
  return dim.node();
}

// The card is a sibling of the dimming layer, not its child, so content added to the card belongs
// to the card alone.
Node& PopupCard(Node& popup, Vec2 size) {
  DimLayer(popup, "Dim");
  return Picture(popup, "Card", "panel_small", size, {0, 0}).node();
}

Node& Card(Node& parent, std::string name, Vec2 size, Vec2 position, Color fill, Color edge) {
  Node& card = Picture(parent, std::move(name), "", size, position, edge).node();
  // The fill is 24 units smaller each way and centred, which leaves a 12 unit edge: a 600 x 400
  // card has a 576 x 376 fill. The outer node is returned, so its children use the full size.
  Picture(card, "Fill", "", {size.x - 24, size.y - 24}, {0, 0}, fill);
  return card;
}

}  // namespace tarvix::ui
