// A text field as the game's forms draw it: a light plate, the typed text (Persian joined and
// right to left, or English left to right) and a grey placeholder while it is empty.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "engine/ui/input_field.h"
#include "ui/Widgets.h"

namespace tarvix::ui {

enum class FieldKind { Plain, Secret };  // a secret shows one dot per character

engine::InputField& TextField(engine::Node& parent, std::string name, std::string_view placeholder,
                              engine::Vec2 size, engine::Vec2 position, FieldKind kind = FieldKind::Plain,
                              Writing writing = Writing::Persian);

// Characters (code points) of a UTF-8 text, as a player counts them.
std::size_t CharacterCount(std::string_view utf8);

}  // namespace tarvix::ui
