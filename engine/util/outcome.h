// A value or a readable reason why there is none: how the engine reports failures that callers
// are expected to handle (a missing resource, an unreadable file) without exceptions.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

template <class T>
class Outcome {
 public:
  static Outcome Success(T value) { return Outcome(std::move(value), {}); }  // holds a value
  static Outcome Failure(std::string error) { return Outcome(std::nullopt, std::move(error)); }  // holds a reason

  bool ok() const { return value_.has_value(); }                       // true when a value is held
  explicit operator bool() const { return ok(); }
  const T& value() const& { return *value_; }                           // only when ok()
  T& value() & { return *value_; }
  T&& value() && { return std::move(*value_); }
  const std::string& error() const { return error_; }                   // empty when ok()

 private:
  Outcome(std::optional<T> value, std::string error) : value_(std::move(value)), error_(std::move(error)) {}
  std::optional<T> value_;
  std::string error_;
};

}  // namespace engine
