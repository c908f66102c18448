#pragma once
// The rich-text markup UI texts may carry: <b>, <i>, <size=N> and <color=V>, each closed by its
// </tag>. V is a colour name ("green", "red", with or without quotes) or #RRGGBB / #RRGGBBAA.
// Anything else in angle brackets, and an unknown colour, stays in the text as written.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

struct TextRun {
  std::string text;
  std::optional<Color> color;  // empty: the widget's colour
  bool bold = false;
  bool italic = false;
  int size = 0;  // 0: the widget's font size
};

// Splits `text` into runs of equal style, tags removed. Without richText the whole text is one
// plain run.
std::vector<TextRun> ParseRichText(std::string_view text, bool richText = true);
// A colour name of the markup or a # code; empty when not understood.
std::optional<Color> ParseRichTextColor(std::string_view value);
