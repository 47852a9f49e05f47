/*
 * Assembles a text field from a plate, an input component and two labels, and selects how the
 * typed text is displayed. The conversion affects display only: the field's own text stays as
 * typed for whoever reads it.
 */
#include "Popup_Scripts/FormWidgets.h"

#include "engine/text/persian.h"
#include "engine/text/utf8.h"
#include "ui/Widgets.h"

namespace tarvix::ui {

// Counts code points, not bytes: a two-byte Persian letter counts as one, while a combining mark
// counts separately.
std::size_t CharacterCount(std::string_view utf8) { return engine::CountCodePoints(utf8); }

engine::InputField& TextField(engine::Node& parent, std::string name, std::string_view placeholder, engine::Vec2 size,
                              engine::Vec2 position, FieldKind kind, Writing writing) {
  engine::Image& face = Picture(parent, std::move(name), "input_field", size, position);
  face.raycastTarget = true;
  engine::Node& plate = face.node();
  auto& field = plate.AddComponent<engine::InputField>();
  const bool persian = writing == Writing::Persian;
  field.rightToLeft = persian;
  field.placeholder = persian ? engine::PersianDisplay(placeholder) : std::string(placeholder);
  // A 760 by 120 field leaves 700 by 96 for the labels.
  const engine::Vec2 inner{size.x - 60, size.y - 24};
  field.textLabel = &Label(plate, "Text", "", inner, {0, 0}, size.y * 0.42f, palette::kInk);
  field.placeholderLabel = &Label(plate, "Placeholder", "", inner, {0, 0}, size.y * 0.38f,
                                  engine::Color::Bytes(160, 150, 140));
  field.placeholderLabel->rightToLeft = persian;
  // Tested before the language, so a Persian password is masked as well, with one asterisk per
  // code point.
  if (kind == FieldKind::Secret)
    field.displayText = [](const std::string& text) { return std::string(CharacterCount(text), '*'); };
  else if (persian)  // an English field shows the typed text as it is
    field.displayText = [](const std::string& text) { return engine::PersianDisplay(text); };
  return field;
}

}  // namespace tarvix::ui
