#pragma once
// Numbers to and from text for the command line, exact and locale-free.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/CharConv.h"

// The whole text as a T (an integer or floating-point type); nullopt when any of it is not part
// of the number or the number does not fit. No leading '+' or spaces.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  auto [end, ec] = FromChars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The shortest text that reads back as exactly this value ("0.1", "1", "-2.5e-07").
template <class T>
std::string FormatNumber(T value) {
  char text[64];
  auto [end, ec] = ToChars(text, text + sizeof text, value);
  return ec == std::errc() ? std::string(text, end) : std::string();
}
