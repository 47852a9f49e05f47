// The story file's enumerations. In the file each one may be written as the member's name or as
// its integer value; both are read, and a name or number outside the enumeration is an error.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/json/record.h"

namespace tarvix {

// The value of a member is its index into the matching name table below, so both lists must keep
// the same order; LMR also indexes the three speaker slots of StoryTeller.
enum class LMR { l, m, r };
enum class Pos { Normal, Thoughtful, Sad, Happy, Shy, Surprised, Angry, Love, Special1, Special2, Special3 };
enum class Character {
  maziyar, ostad, mandana, atoosa, piremard, hajzabih, amoo, narator, pirezan, customer,
  singerA, singerB, singerC, bahador
};
// `none` comes last with value 24, so a zero in the story file means cafe1 and not silence.
enum class SFX {
  cafe1, class1, dang, doorbell, night, nightmare, scream, street, uncle, honk, tobe, alley,
  honk2, phone, plate, tagh, underground, wood1, wood2, wood3, bahador, fight, wscream,
  doorbell2, none
};
enum class BGM { none };
enum class Background { none };

namespace dialog_detail {

inline constexpr std::array<std::string_view, 3> kLMR{"l", "m", "r"};
inline constexpr std::array<std::string_view, 11> kPos{
    "Normal", "Thoughtful", "Sad", "Happy", "Shy", "Surprised", "Angry", "Love",
    "Special1", "Special2", "Special3"};
inline constexpr std::array<std::string_view, 14> kCharacter{
    "maziyar", "ostad", "mandana", "atoosa", "piremard", "hajzabih", "amoo", "narator",
    "pirezan", "customer", "singerA", "singerB", "singerC", "bahador"};
inline constexpr std::array<std::string_view, 25> kSFX{
    "cafe1", "class1", "dang", "doorbell", "night", "nightmare", "scream", "street", "uncle",
    "honk", "tobe", "alley", "honk2", "phone", "plate", "tagh", "underground", "wood1", "wood2",
    "wood3", "bahador", "fight", "wscream", "doorbell2", "none"};
// Shared by BGM and Background while `none` is the one member of each; a new member in either
// needs a table of its own.
inline constexpr std::array<std::string_view, 1> kNone{"none"};

// The index of the member named `name`, or -1.
int IndexOfName(std::string_view name, const std::string_view* names, int count);

// Turns both spellings into an index into `names`: for Pos, 2 and "Sad" both give Sad. The index
// stays -1 for an unknown name, a number out of range or another JSON type such as null or 2.0,
// and `value` is assigned after that check, so a failed read leaves it unchanged.
template <class J, class E, std::size_t N>
void Read(const J& j, E& value, const std::array<std::string_view, N>& names, const char* type) {
  int index = -1;
  if (j.is_number_integer()) {
    const auto number = j.template get<long long>();
    // Compared as long long before narrowing, so 4294967296 is rejected instead of wrapping to 0.
    if (number >= 0 && number < static_cast<long long>(N)) index = static_cast<int>(number);
  } else if (j.is_string()) {
    index = IndexOfName(j.template get_ref<const std::string&>(), names.data(), static_cast<int>(N));
  }
  if (index < 0)
    throw nlohmann::json::type_error::create(302, std::string(type) + " has no member " + j.dump(), &j);
  value = static_cast<E>(index);
}

// Writes the name even if the value was read as a number. The table access is unchecked, so
// `value` must be a real member.
template <class J, class E, std::size_t N>
void Write(J& j, E value, const std::array<std::string_view, N>& names) {
  j = std::string(names[static_cast<std::size_t>(value)]);
}

}  // namespace dialog_detail

// The functions must be in the namespace of the enumerations, where the JSON library finds them by
// argument-dependent lookup.
#define TARVIX_DIALOG_ENUM_JSON(Enum, names)                                             \
  template <class J>                                                                     \
  void from_json(const J& j, Enum& v) { dialog_detail::Read(j, v, dialog_detail::names, #Enum); } \
  template <class J>                                                                     \
  void to_json(J& j, Enum v) { dialog_detail::Write(j, v, dialog_detail::names); }

TARVIX_DIALOG_ENUM_JSON(LMR, kLMR)
TARVIX_DIALOG_ENUM_JSON(Pos, kPos)
TARVIX_DIALOG_ENUM_JSON(Character, kCharacter)
TARVIX_DIALOG_ENUM_JSON(SFX, kSFX)
TARVIX_DIALOG_ENUM_JSON(BGM, kNone)
TARVIX_DIALOG_ENUM_JSON(Background, kNone)

#undef TARVIX_DIALOG_ENUM_JSON

}  // namespace tarvix
