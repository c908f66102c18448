#pragma once
// std::from_chars and std::to_chars for every arithmetic type (FromChars, ToChars). The browser
// build's libc++ (13) has only the integer ones; there the floating-point ones are
// FloatFromChars and FloatToChars, made of strtod and snprintf (a page has only the C locale),
// keeping the standard's results: from_chars takes no leading space, '+' or hex; to_chars writes
// the shortest text that reads back as the same value, fixed when that is no longer than
// scientific. Both are compiled on every target so their tests run on the desktop.
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <type_traits>

namespace charconv_detail {
template <class T>
T Parse(const char* text, char** end) {
  if constexpr (std::is_same_v<T, float>)
    return std::strtof(text, end);
  else if constexpr (std::is_same_v<T, double>)
    return std::strtod(text, end);
  else
    return std::strtold(text, end);
}

// The first of `format` at precisions 0, 1, ... that reads back as `value`; its length, or -1.
template <class T>
int ShortestRoundTrip(char (&text)[64], const char* format, T value, int firstPrecision) {
  for (int precision = firstPrecision; precision <= 40; ++precision) {
    const int n = std::snprintf(text, sizeof text, format, precision, static_cast<long double>(value));
    if (n < 0 || n >= static_cast<int>(sizeof text)) return -1;
    char* end = nullptr;
    if (Parse<T>(text, &end) == value) return n;
  }
  return -1;
}
}  // namespace charconv_detail

template <class T>
std::from_chars_result FloatFromChars(const char* first, const char* last, T& value) {
  char text[128];
  // Hex is not read: "0x1p3" is the number 0 followed by other text.
  auto n = static_cast<std::size_t>(last - first);
  for (const char x : {'x', 'X'})
    if (const void* at = std::memchr(first, x, n)) n = static_cast<std::size_t>(static_cast<const char*>(at) - first);
  if (n == 0 || n >= sizeof text || *first == '+' || std::strchr(" \t\n\r\f\v", *first))
    return {first, std::errc::invalid_argument};
  std::memcpy(text, first, n);
  text[n] = '\0';
  char* end = nullptr;
  errno = 0;
  const T parsed = charconv_detail::Parse<T>(text, &end);
  if (end == text) return {first, std::errc::invalid_argument};
  if (errno == ERANGE) return {first + (end - text), std::errc::result_out_of_range};
  value = parsed;
  return {first + (end - text), std::errc()};
}

template <class T>
std::to_chars_result FloatToChars(char* first, char* last, T value) {
  char fixed[64], scientific[64];
  if (std::isnan(value) || std::isinf(value)) {
    const char* word = std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
    const auto n = static_cast<std::ptrdiff_t>(std::strlen(word));
    if (n > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, word, static_cast<std::size_t>(n));
    return {first + n, std::errc()};
  }
  const int f = charconv_detail::ShortestRoundTrip(fixed, "%.*Lf", value, 0);
  const int s = charconv_detail::ShortestRoundTrip(scientific, "%.*Le", value, 0);
  const bool useFixed = f >= 0 && (s < 0 || f <= s);
  const char* text = useFixed ? fixed : scientific;
  const int n = useFixed ? f : s;
  if (n < 0 || n > last - first) return {last, std::errc::value_too_large};
  std::memcpy(first, text, static_cast<std::size_t>(n));
  return {first + n, std::errc()};
}

template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
#if !defined(__cpp_lib_to_chars)
  if constexpr (std::is_floating_point_v<T>)
    return FloatFromChars(first, last, value);
  else
#endif
    return std::from_chars(first, last, value);
}

template <class T>
std::to_chars_result ToChars(char* first, char* last, T value) {
#if !defined(__cpp_lib_to_chars)
  if constexpr (std::is_floating_point_v<T>)
    return FloatToChars(first, last, value);
  else
#endif
    return std::to_chars(first, last, value);
}
