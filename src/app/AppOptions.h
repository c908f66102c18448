#pragma once
// What the command line asked for; filled by ParseCommandLine (CommandLine.h).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct AppOptions {
  bool help = false;
  bool version = false;
  bool headless = false;
  bool memoryStore = false;  // headless: preferences in memory only, the data folder untouched
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::uint32_t> seed;
  std::optional<std::uint64_t> frames;
  std::optional<double> seconds;  // game seconds, >= 0
  std::string scene;              // empty: the start-up scene
  std::vector<std::string> command;  // the words that are not options: "prefs", "get", KEY, ...
};
