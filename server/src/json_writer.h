// Answer records written straight to JSON text, without building a JSON tree first: on a quick
// read, building and dumping the tree took more CPU than the store did. The text is the one
// engine::Json(record).dump() gives, member for member and byte for byte.
#pragma once

#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/json/record.h"

namespace tarvix::server {

class JsonWriter {
 public:
  explicit JsonWriter(std::string& out) : out_(out) {}

  // Called by the records' WriteJson (engine/json/record.h).
  void BeginObject() {
    Separate();
    out_ += '{';
  }
  void EndObject() { out_ += '}'; }
  template <class T>
  void Field(std::string_view name, const T& value) {
    Separate();
    String(name);
    out_ += ':';
    Value(value);
  }

  template <class T>
  void Value(const T& value) {
    if constexpr (requires { value.has_value(); *value; }) {  // std::optional
      if (value) Value(*value);
      else Raw("null");
    } else if constexpr (requires { WriteJson(*this, value); }) {
      WriteJson(*this, value);
    } else {
      Separate();
      Scalar(value);
    }
  }

 private:
  // A comma before every value but the first of its object or list, and none after a name.
  void Separate() {
    if (!out_.empty() && out_.back() != '{' && out_.back() != '[' && out_.back() != ':') out_ += ',';
  }
  void Raw(std::string_view text) {
    Separate();
    out_ += text;
  }

  // Throws engine::Json::type_error 316 for text that is not UTF-8, as dump() does.
  void String(std::string_view text);

  void Scalar(bool value) { out_ += value ? "true" : "false"; }
  void Scalar(const std::string& text) { String(text); }
  void Scalar(const engine::Json& value) { out_ += value.dump(); }
  template <class T>
    requires std::is_integral_v<T>
  void Scalar(T value) {
    char digits[24];
    out_.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
  }
  template <class T>
    requires std::is_floating_point_v<T>
  void Scalar(T value) {
    out_ += engine::Json(value).dump();  // the tree's own shortest form; numbers like this are rare in answers
  }
  template <class T>
  void Scalar(const std::vector<T>& items) {
    out_ += '[';
    for (const T& item : items) Value(item);
    out_ += ']';
  }
  template <class V>
  void Scalar(const std::map<int, V>& map) {
    out_ += '{';
    for (const auto& [key, value] : map) Field(std::to_string(key), value);
    out_ += '}';
  }

  std::string& out_;
};

// The record as JSON text.
template <class Record>
std::string WriteJsonText(const Record& record) {
  std::string out;
  out.reserve(1024);
  JsonWriter(out).Value(record);
  return out;
}

}  // namespace tarvix::server
