#pragma once
// One entry of `--press`: a button's object name and the game time from which it is pressed.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ButtonPress {
  std::string name;
  float atSeconds = 0;
};

// LIST is comma-separated entries NAME or NAME@SECONDS. None when an entry has no name or its time
// is not a number >= 0.
std::optional<std::vector<ButtonPress>> ParseButtonPresses(std::string_view list);
