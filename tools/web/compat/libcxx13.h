#pragma once
#include <version>
// The browser edition's standard library (libc++ 13, Debian's emscripten) has std::ranges itself
// but none of its algorithms, and std::from_chars and std::to_chars only for integers. This fills in what the game
// calls, with the same meaning, and only there: the build includes it ahead of every file. A newer
// libc++ has them all.
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <ranges>
#include <string>
#include <system_error>

namespace std::ranges {

struct identity_projection {
  template <class T>
  constexpr T&& operator()(T&& value) const noexcept { return std::forward<T>(value); }
};

template <class R, class T, class Proj = identity_projection>
constexpr auto find(R&& r, const T& value, Proj proj = {}) {
  return std::find_if(ranges::begin(r), ranges::end(r), [&](auto&& e) { return std::invoke(proj, e) == value; });
}

template <class R, class Pred>
constexpr auto find_if(R&& r, Pred pred) {
  return std::find_if(ranges::begin(r), ranges::end(r), std::ref(pred));
}

template <class R, class Pred>
constexpr bool any_of(R&& r, Pred pred) {
  return std::any_of(ranges::begin(r), ranges::end(r), std::ref(pred));
}

template <class R, class Pred>
constexpr bool all_of(R&& r, Pred pred) {
  return std::all_of(ranges::begin(r), ranges::end(r), std::ref(pred));
}

template <class R, class Pred>
constexpr auto count_if(R&& r, Pred pred) {
  return std::count_if(ranges::begin(r), ranges::end(r), std::ref(pred));
}

template <class R1, class R2, class Pred = std::equal_to<>>
constexpr bool equal(R1&& a, R2&& b, Pred pred = {}) {
  return std::equal(ranges::begin(a), ranges::end(a), ranges::begin(b), ranges::end(b), std::ref(pred));
}

template <class R, class T>
constexpr void replace(R&& r, const T& from, const T& to) {
  std::replace(ranges::begin(r), ranges::end(r), from, to);
}

template <class R>
constexpr auto min(R&& r) {
  return *std::min_element(ranges::begin(r), ranges::end(r));
}

template <class R, class Comp = ranges::less, class Proj = identity_projection>
void stable_sort(R&& r, Comp comp = {}, Proj proj = {}) {
  std::stable_sort(ranges::begin(r), ranges::end(r),
                   [&](auto&& x, auto&& y) { return std::invoke(comp, std::invoke(proj, x), std::invoke(proj, y)); });
}

}  // namespace std::ranges

namespace std {

// Decimal text as from_chars reads it (no leading space or plus, no hexadecimal), through strtod
// in the C locale the game never leaves.
template <class F, class Parse>
from_chars_result from_chars_floating(const char* first, const char* last, F& value, Parse parse) {
  const string text(first, last);
  if (text.empty() || text.front() == '+' || isspace(static_cast<unsigned char>(text.front())) ||
      text.find_first_of("xX") != string::npos) {
    return {first, errc::invalid_argument};
  }
  char* end = nullptr;
  errno = 0;
  const F parsed = parse(text.c_str(), &end);
  if (end == text.c_str()) return {first, errc::invalid_argument};
  const char* stop = first + (end - text.c_str());
  if (errno == ERANGE && isinf(parsed)) return {stop, errc::result_out_of_range};
  value = parsed;
  return {stop, errc{}};
}

inline from_chars_result from_chars(const char* first, const char* last, float& value) {
  return from_chars_floating(first, last, value, [](const char* s, char** e) { return strtof(s, e); });
}

inline from_chars_result from_chars(const char* first, const char* last, double& value) {
  return from_chars_floating(first, last, value, [](const char* s, char** e) { return strtod(s, e); });
}

// The shortest text that reads back as the same double, as to_chars writes it.
inline to_chars_result to_chars(char* first, char* last, double value) {
  char text[32];
  int length = 0;
  for (int precision = 1; precision <= 17; ++precision) {
    length = snprintf(text, sizeof text, "%.*g", precision, value);
    if (strtod(text, nullptr) == value) break;
  }
  if (length > last - first) return {last, errc::value_too_large};
  copy(text, text + length, first);
  return {first + length, errc{}};
}

}  // namespace std

#endif
