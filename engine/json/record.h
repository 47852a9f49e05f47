// JSON records by property name.
//
//   struct Level { int LevelNumber = 0; std::string LevelId; TARVIX_RECORD(Level, LevelNumber, LevelId) };
//
// Writing emits one member per listed field, named and ordered as listed; WriteJson gives the
// same members to any writer with BeginObject, Field(name, value) and EndObject. Reading matches
// keys without regard to letter case (server answers are not consistent about it), ignores
// unknown keys and leaves a field at its default when its key is missing or null. A value of the
// wrong type throws nlohmann::json::exception; callers that read outside input catch it.
#pragma once

#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Member order matters for stored records, so the game writes ordered objects.
using Json = nlohmann::ordered_json;

namespace json_detail {

bool KeyEqualsIgnoringCase(std::string_view a, std::string_view b);

// The value stored under `name` (any letter case), or nullptr.
template <class J>
const J* FindMember(const J& object, std::string_view name) {
  if (!object.is_object()) return nullptr;
  if (auto exact = object.find(std::string(name)); exact != object.end()) return &*exact;
  for (auto it = object.begin(); it != object.end(); ++it)
    if (KeyEqualsIgnoringCase(it.key(), name)) return &it.value();
  return nullptr;
}

template <class J, class T>
void ReadMember(const J& object, std::string_view name, T& field) {
  const J* value = FindMember(object, name);
  if (value == nullptr) return;
  if (value->is_null()) {
    if constexpr (requires { field = std::nullopt; }) field = std::nullopt;
    return;
  }
  value->get_to(field);
}

}  // namespace json_detail
}  // namespace engine

#define TARVIX_JSON_WRITE_MEMBER(m) j[#m] = r.m;
#define TARVIX_JSON_READ_MEMBER(m) ::engine::json_detail::ReadMember(j, #m, r.m);
#define TARVIX_JSON_WRITER_FIELD(m) writer.Field(#m, r.m);

// Declares to_json, from_json and WriteJson for a record; place it inside the struct, listing
// its members.
#define TARVIX_RECORD(Type, ...)                                                          \
  template <class TarvixJson>                                                             \
  friend void to_json(TarvixJson& j, const Type& r) {                                     \
    j = TarvixJson::object();                                                             \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(TARVIX_JSON_WRITE_MEMBER, __VA_ARGS__))      \
  }                                                                                       \
  template <class TarvixJson>                                                             \
  friend void from_json(const TarvixJson& j, Type& r) {                                   \
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, #Type " must be an object", &j); \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(TARVIX_JSON_READ_MEMBER, __VA_ARGS__))       \
  }                                                                                       \
  template <class TarvixWriter>                                                           \
  friend void WriteJson(TarvixWriter& writer, const Type& r) {                            \
    writer.BeginObject();                                                                 \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(TARVIX_JSON_WRITER_FIELD, __VA_ARGS__))     \
    writer.EndObject();                                                                   \
  }                                                                                       \
  [[maybe_unused]] friend bool operator==(const Type&, const Type&) = default;  /* records local to a file may never compare */

namespace nlohmann {

// A field that may be null, as the game's records allow for strings and lists.
template <class T>
struct adl_serializer<std::optional<T>> {
  template <class J>
  static void to_json(J& j, const std::optional<T>& value) {
    if (value) j = *value; else j = nullptr;
  }
  template <class J>
  static void from_json(const J& j, std::optional<T>& value) {
    if (j.is_null()) value.reset(); else value = j.template get<T>();
  }
};

// Maps keyed by an integer are objects whose member names are the decimal keys.
template <class V>
struct adl_serializer<std::map<int, V>> {
  template <class J>
  static void to_json(J& j, const std::map<int, V>& map) {
    j = J::object();
    for (const auto& [key, value] : map) j[std::to_string(key)] = value;
  }
  template <class J>
  static void from_json(const J& j, std::map<int, V>& map) {
    if (!j.is_object()) throw json::type_error::create(302, "an integer-keyed map must be an object", &j);
    map.clear();
    for (auto it = j.begin(); it != j.end(); ++it) {
      int key = 0;
      const std::string& text = it.key();
      auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
      if (error != std::errc{} || end != text.data() + text.size())
        throw json::type_error::create(302, "map key is not an integer: " + text, &j);
      map[key] = it.value().template get<V>();
    }
  }
};

}  // namespace nlohmann
