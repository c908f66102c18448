#pragma once
// std::from_chars and std::to_chars for every arithmetic type. The browser build's libc++ (13)
// has only the integer ones; there the floating-point ones go through strtod and snprintf (the C
// locale is the only one a page has), keeping from_chars' rules: no leading space or '+', no hex,
// and to_chars' shortest text that reads back as the same value.
#include <charconv>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <type_traits>

#if !defined(__cpp_lib_to_chars)
namespace charconv_detail {
template <class T>
T Parse(const char* text, char** end) {
  if constexpr (std::is_same_v<T, float>) return std::strtof(text, end);
  else if constexpr (std::is_same_v<T, double>) return std::strtod(text, end);
  else return std::strtold(text, end);
}
}  // namespace charconv_detail
#endif

template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
#if !defined(__cpp_lib_to_chars)
  if constexpr (std::is_floating_point_v<T>) {
    char text[128];
    const auto n = static_cast<std::size_t>(last - first);
    if (n == 0 || n >= sizeof text || *first == '+' || std::strchr(" \t\n\r\f\v", *first) ||
        std::memchr(first, 'x', n) || std::memchr(first, 'X', n))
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
  } else
#endif
    return std::from_chars(first, last, value);
}

template <class T>
std::to_chars_result ToChars(char* first, char* last, T value) {
#if !defined(__cpp_lib_to_chars)
  if constexpr (std::is_floating_point_v<T>) {
    char text[64];
    int n = 0;
    for (int digits = 1; digits <= 21; ++digits) {
      n = std::snprintf(text, sizeof text, "%.*Lg", digits, static_cast<long double>(value));
      char* end = nullptr;
      if (charconv_detail::Parse<T>(text, &end) == value) break;
    }
    if (n < 0 || n > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, text, static_cast<std::size_t>(n));
    return {first + n, std::errc()};
  } else
#endif
    return std::to_chars(first, last, value);
}
