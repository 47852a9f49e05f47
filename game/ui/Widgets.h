// Small builders for the nodes of the progression screens: panels, pictures, labels and buttons
// laid out in canvas units (1080 x 1920, origin at the centre, y up).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tarvix::ui {

// The game's palette, shared by every screen so they read as one game.
namespace palette {
inline constexpr engine::Color kDim = engine::Color::Bytes(20, 12, 40, 190);
inline constexpr engine::Color kCard = engine::Color::Bytes(255, 248, 236);
inline constexpr engine::Color kCardEdge = engine::Color::Bytes(233, 170, 90);
inline constexpr engine::Color kTitle = engine::Color::Bytes(120, 52, 20);
inline constexpr engine::Color kInk = engine::Color::Bytes(70, 40, 30);
inline constexpr engine::Color kGold = engine::Color::Bytes(255, 196, 40);
inline constexpr engine::Color kGreen = engine::Color::Bytes(76, 186, 90);
inline constexpr engine::Color kOrange = engine::Color::Bytes(255, 120, 40);
inline constexpr engine::Color kBlue = engine::Color::Bytes(70, 140, 230);
inline constexpr engine::Color kRed = engine::Color::Bytes(230, 80, 80);
inline constexpr engine::Color kPurple = engine::Color::Bytes(120, 70, 190);
}  // namespace palette

// A node with an Image: `picture` from content/Pictures, or a plain tinted rectangle when empty.
engine::Image& Picture(engine::Node& parent, std::string name, std::string picture, engine::Vec2 size,
                       engine::Vec2 position, engine::Color tint = engine::Color::White());

// How a text is written: Persian goes through the display conversion (joined, right to left,
// Persian digits); English is drawn as written, left to right, with Latin digits.
enum class Writing { Persian, English };

inline Writing WritingOf(bool english) { return english ? Writing::English : Writing::Persian; }

// A label written in `writing`.
engine::Text& Label(engine::Node& parent, std::string name, std::string_view text, engine::Vec2 size,
                    engine::Vec2 position, float fontSize, engine::Color color = palette::kInk,
                    bool bold = false, Writing writing = Writing::Persian);

// Sets a label's text; an English text also lays its lines out from the left.
void SetText(engine::Text& label, std::string_view text, Writing writing = Writing::Persian);

// A text in each edition's language.
struct EditionText {
  std::string_view persian;
  std::string_view english;
};

// Sets a label to the English text in the English edition, written as English, and to the
// Persian text otherwise; a text with no English wording shows its Persian one there too.
void SetText(engine::Text& label, const EditionText& text, bool english);

// A button drawn as a picture (or a rounded tinted block) with an optional caption.
engine::Button& PushButton(engine::Node& parent, std::string name, std::string picture, engine::Vec2 size,
                           engine::Vec2 position, engine::Color tint, std::string_view caption,
                           std::function<void()> onClick, Writing writing = Writing::Persian);

// The caption label of a button built by PushButton with a caption.
engine::Text& CaptionOf(engine::Button& button);

// A full-screen dimming layer that swallows touches, as under every popup.
engine::Node& DimLayer(engine::Node& parent, std::string name);

// The body of a popup: the dimming layer and, in the middle of the screen, the small panel picture
// that carries the popup's content (returned).
engine::Node& PopupCard(engine::Node& popup, engine::Vec2 size);

// A panel with a soft edge: an outer block in `edge` and an inner block in `fill`.
engine::Node& Card(engine::Node& parent, std::string name, engine::Vec2 size, engine::Vec2 position,
                   engine::Color fill = palette::kCard, engine::Color edge = palette::kCardEdge);

}  // namespace tarvix::ui
