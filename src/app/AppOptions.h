#pragma once
// What the command line asked for; filled by ParseCommandLine (CommandLine.h).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/ButtonPress.h"

struct AppOptions {
  bool help = false;
  bool version = false;
  bool headless = false;
  bool memoryStore = false;  // headless: preferences in memory only, the data folder untouched
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::uint32_t> seed;
  std::optional<std::uint64_t> frames;
  std::optional<double> seconds;                    // game seconds, >= 0
  std::string scene;                                // empty: the start-up scene
  std::optional<int> role;                          // 0 Runner, 1 Hunter: the "Character" of a match
  std::optional<int> arena;                         // 0 .. kArenaCount - 1: the "Env" of a match
  bool match = false;                               // headless: play one match to its result
  bool autoplay = false;                            // match: the autopilot plays the player's monkey
  bool tutorial = false;                            // match: keep the role's tutorial (it is marked done otherwise)
  std::optional<std::filesystem::path> trace;       // match: write the match trace here
  bool narrate = false;                             // match: print the clock, scores and events as they happen
  bool keepLog = false;                             // the debug log stays on after the ads start (diagnosis)
  bool offline = false;                             // the network reads as unreachable
  bool flow = false;                                // headless: press through the menus and a match (HeadlessFlow.h)
  std::optional<std::uint64_t> rounds;              // flow: times round the loop in one process (default 1)
  std::optional<std::filesystem::path> screenshot;  // window: render --seconds hidden, save this PNG, quit
  std::vector<ButtonPress> presses;                 // window: buttons to press by name (ButtonPresses.h)
  std::vector<std::string> showAds;                 // window: ad formats to show as soon as they load (AdPreview.h)
  std::optional<int> windowWidth, windowHeight;     // window: its size in pixels (--size WxH)
  std::string show;              // screenshot: the button pressed, result panel reached or hidden object shown
  std::optional<double> showAt;  // screenshot: seconds into the run for `show` (default: half a second before the shot)
  std::vector<std::string> command;  // the words that are not options: "prefs", "get", KEY, ...
};
