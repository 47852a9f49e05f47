#pragma once
// Persian display conversion: what every Persian text goes through before a text view draws it.

#include <string>
#include <string_view>

namespace engine {

// UTF-8 in, UTF-8 out. Each "\n"-separated line gets its Arabic letters joined into their
// contextual presentation forms and is put into visual order for a right-to-left line (so a
// renderer can draw it left to right); then ASCII digits 0-9 become U+06F0..U+06F9.
// Markup is text to it: put `<size=N>` tags around converted parts, never through it.
std::string PersianDisplay(std::string_view text);

}  // namespace engine
