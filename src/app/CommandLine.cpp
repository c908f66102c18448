/*
 * Turns the command line into one AppOptions and hands it to the runner it asks for. A single
 * option table drives both the parsing and the help text: each entry carries a function that
 * checks its value and writes it into the options. Parsing takes the arguments one by one, then
 * checks the combinations that no single option can judge, and yields either the options or a
 * message. RunQuillfen prints such a message with the usage, or answers --help and --version
 * itself, before any runner starts.
 */
#include "app/CommandLine.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string_view>
#include <type_traits>

#include "ads/Adds.h"
#include "app/AdPreview.h"
#include "app/BakeNavMeshCommand.h"
#include "app/HeadlessFlow.h"
#include "app/HeadlessMatch.h"
#include "app/HeadlessRun.h"
#include "app/NumberText.h"
#include "app/PrefsCommand.h"
#include "app/Window.h"
#include "platform/core/Application.h"
#include "scenes/SceneList.h"

namespace {
// Stores an option's value; returns a message when the value is bad.
using Apply = std::function<std::string(AppOptions&, std::string_view value)>;

// One row of the table. Whether the value placeholder is empty decides the parsing too: a row with
// a placeholder must be given a value, a row without one refuses "--name=value".
struct Option {
  std::string_view name;
  std::string_view value;  // the value's placeholder in the help; empty for a switch
  std::string_view help;
  Apply apply;
  // Enforced only after all arguments are read, and shown as a "headless: " prefix in the help.
  // Rows that work in a window as well leave it out.
  bool headlessOnly = false;
};

// The member pointer is captured rather than a reference to a field, so the table can be built
// once and still write into whichever AppOptions the parser passes. The value is ignored because
// the parser has already refused one.
Apply Switch(bool AppOptions::*field) {
  return [field](AppOptions& o, std::string_view) {
    o.*field = true;
    return std::string();
  };
}

// Takes any text, an empty one included, so "--show=" is no error here. T may be any member type
// that a std::string can be assigned to.
template <class T>
Apply Text(T AppOptions::*field) {
  return [field](AppOptions& o, std::string_view v) {
    o.*field = std::string(v);
    return std::string();
  };
}

// A name (of a scene, of a file): an empty one is refused rather than read as "not given".
template <class T>
Apply Name(T AppOptions::*field, std::string_view what) {
  return [field, what](AppOptions& o, std::string_view v) {
    if (v.empty()) return "the " + std::string(what) + " must not be empty";
    o.*field = std::string(v);
    return std::string();
  };
}

// A folder: an empty name is refused rather than read as "not given".
Apply Folder(std::optional<std::filesystem::path> AppOptions::*field) {
  return [field](AppOptions& o, std::string_view v) {
    if (v.empty()) return std::string("the folder must not be empty");
    o.*field = std::filesystem::path(v);
    return std::string();
  };
}

// A number >= 0 (unsigned integer types refuse a minus sign by themselves).
template <class T>
Apply Number(std::optional<T> AppOptions::*field, std::string_view what) {
  return [field, what](AppOptions& o, std::string_view v) {
    auto n = ParseNumber<T>(v);
    bool ok = n.has_value();
    // Floating-point text can parse and still be infinite, NaN or negative, which are refused
    // here. The if constexpr leaves this test out for integer types.
    if constexpr (std::is_floating_point_v<T>) ok = ok && std::isfinite(*n) && *n >= 0;
    if (!ok) return "'" + std::string(v) + "' is not " + std::string(what);
    o.*field = *n;
    return std::string();
  };
}

// "runner" or "hunter", stored as the role number the store keeps under "Character".
Apply Role() {
  return [](AppOptions& o, std::string_view v) {
    if (v != "runner" && v != "hunter") return "'" + std::string(v) + "' is not runner or hunter";
    o.role = v == "runner" ? 0 : 1;
    return std::string();
  };
}

// The message derives its upper end from kArenaCount, so the check and the text stay in step when
// arenas are added.
Apply Arena() {
  return [](AppOptions& o, std::string_view v) {
    auto n = ParseNumber<int>(v);
    if (!n || *n < 0 || *n >= kArenaCount)
      return "'" + std::string(v) + "' is not an arena from 0 to " + std::to_string(kArenaCount - 1);
    o.arena = *n;
    return std::string();
  };
}

Apply Presses() {
  return [](AppOptions& o, std::string_view v) {
    auto presses = ParseButtonPresses(v);
    if (!presses) return "'" + std::string(v) + "' is not a list of NAME or NAME@SECONDS";
    // Replaces the whole list, so of several --press options the last one counts.
    o.presses = std::move(*presses);
    return std::string();
  };
}

// A comma-separated list of the ad formats AdPreview knows.
Apply AdFormats() {
  return [](AppOptions& o, std::string_view v) {
    // Starts afresh, so a repeated --show-ads replaces the earlier list. A bad format further on
    // leaves the list half filled, which does no harm because the parser drops the options on any
    // message.
    o.showAds.clear();
    while (!v.empty()) {
      const auto comma = v.find(',');
      const std::string format(v.substr(0, comma));
      if (!IsPreviewFormat(format)) return "'" + format + "' is not interstitial, rewarded, app_open, banner or mrec";
      o.showAds.push_back(format);
      // Steps past the comma, or empties the view after the last entry to end the loop.
      // "banner,mrec" gives "banner", then "mrec"; "banner," ends after "banner" without an error.
      v = comma == std::string_view::npos ? std::string_view() : v.substr(comma + 1);
    }
    return std::string();
  };
}

// "WxH", both from 1 to 16384 pixels.
Apply WindowSize() {
  return [](AppOptions& o, std::string_view v) {
    // The first 'x' splits the text: in "1920x1080" it is at index 4, so the width is read from
    // "1920" and the height from "1080". Without an 'x' both stay empty and the check below
    // refuses the value.
    const size_t x = v.find('x');
    const auto w = x == std::string_view::npos ? std::nullopt : ParseNumber<int>(v.substr(0, x));
    const auto h = x == std::string_view::npos ? std::nullopt : ParseNumber<int>(v.substr(x + 1));
    constexpr int kLargest = 16384;
    if (!w || !h || *w < 1 || *h < 1 || *w > kLargest || *h > kLargest)
      return "'" + std::string(v) + "' is not a size WxH in pixels, such as 1920x1080";
    // Both are written only after both have passed, so a width is not stored without its height.
    o.windowWidth = *w;
    o.windowHeight = *h;
    return std::string();
  };
}

// Lets the last column of a table row read as a word instead of a bare true.
constexpr bool kHeadless = true;

// Adding an option is one line here.
const std::vector<Option>& Options() {
  // Built on the first call and unchanged afterwards, so the pointers FindOption hands out stay
  // valid for the rest of the run.
  static const std::vector<Option> options = {
      {"--help", "", "print this help and exit", Switch(&AppOptions::help)},
      {"--version", "", "print the version and exit", Switch(&AppOptions::version)},
      {"--data-dir", "DIR", "keep the player's data in DIR", Folder(&AppOptions::dataDir)},
      {"--headless", "", "run without a window on a manual clock, 1/60 s per frame", Switch(&AppOptions::headless)},
      {"--seed", "S", "seed of the random numbers (default: from the system)",
       Number(&AppOptions::seed, "a seed from 0 to 4294967295")},
      {"--frames", "N", "run N frames (default 600)", Number(&AppOptions::frames, "a whole number of frames"),
       kHeadless},
      {"--seconds", "T", "run T seconds of game time, then quit", Number(&AppOptions::seconds, "a number of seconds")},
      {"--scene", "NAME", "load scene NAME first (default: the start-up scene)",
       Name(&AppOptions::scene, "scene name")},
      {"--screenshot", "FILE", "render --seconds of game time in a hidden window, save it as a PNG, quit",
       Text(&AppOptions::screenshot)},
      {"--show-ads", "LIST", "show these ads as soon as they load (interstitial,rewarded,app_open,banner,mrec)",
       AdFormats()},
      {"--press", "LIST", "press these buttons by name once shown (NAME or NAME@SECONDS, comma-separated)", Presses()},
      {"--size", "WxH", "the window's size in pixels (default 1280x720)", WindowSize()},
      {"--show", "NAME",
       "screenshot: press the button NAME, or end the match for WinPanel or LosePanel, or show the hidden object NAME",
       Text(&AppOptions::show)},
      {"--show-at", "T", "screenshot: do --show T seconds into the run (default: half a second before the shot)",
       Number(&AppOptions::showAt, "a number of seconds")},
      {"--memory-store", "", "keep preferences in memory only; the data folder is not touched",
       Switch(&AppOptions::memoryStore), kHeadless},
      {"--role", "ROLE", "runner or hunter: the role of the match (stored as \"Character\")", Role()},
      {"--arena", "N", "the arena of the match (stored as \"Env\")", Arena()},
      {"--match", "", "play one match to its result (throw-away preferences unless --data-dir)",
       Switch(&AppOptions::match), kHeadless},
      {"--autoplay", "", "match: the autopilot plays the player's monkey (else it stands still)",
       Switch(&AppOptions::autoplay), kHeadless},
      {"--tutorial", "", "match: play the role's tutorial if it is not done yet", Switch(&AppOptions::tutorial),
       kHeadless},
      {"--trace", "FILE", "match: write the match trace to FILE (JSON Lines)", Name(&AppOptions::trace, "file name"),
       kHeadless},
      {"--narrate", "", "match: print the clock, the scores and the events as they happen",
       Switch(&AppOptions::narrate), kHeadless},
      {"--keep-log", "", "keep the debug log on after the ads start (they switch it off)",
       Switch(&AppOptions::keepLog)},
      {"--offline", "", "read the network as unreachable (as QUILLFEN_OFFLINE=1 does)", Switch(&AppOptions::offline)},
      {"--flow", "", "press through the menus, play a match with the autopilot, check the store",
       Switch(&AppOptions::flow), kHeadless},
      {"--rounds", "N", "flow: go round the loop N times in one process, printing each round's peak memory",
       Number(&AppOptions::rounds, "a whole number of rounds"), kHeadless},
  };
  return options;
}

// Needs the full name with its dashes; abbreviations are not matched. Null when there is no such
// option.
const Option* FindOption(std::string_view name) {
  for (const auto& option : Options())
    if (option.name == name) return &option;
  return nullptr;
}
}  // namespace

std::string UsageText() {
  std::string text =
      "usage: quillfen [options]                      play in a window\n"
      "       quillfen --headless [options]           run the engine without a window\n"
      "       quillfen --headless --match --role runner|hunter --arena N [--seed S] [--autoplay]\n"
      "                [--trace FILE] [--tutorial]    play one match to its result and sum it up\n"
      "       quillfen --headless --flow [--seed S] [--trace FILE]\n"
      "                                               play the menus and a match as a player would\n"
      "       quillfen [--data-dir DIR] prefs list | get KEY | set KEY VALUE\n"
      "                                               show or change the player's stored values\n"
      "       quillfen bake-navmesh                   bake every arena's navmesh into assets/navmesh/\n"
      "\n"
      "The player's data lives in --data-dir, else $QUILLFEN_DATA_DIR, else $XDG_DATA_HOME/quillfen,\n"
      "else ~/.local/share/quillfen (file prefs.db).\n"
      "\n"
      "options:\n";
  for (const auto& option : Options()) {
    std::string left = "  " + std::string(option.name);
    if (!option.value.empty()) left += " " + std::string(option.value);
    // Pads to column 22 so the help texts line up: "  --seed S" has 10 characters and gets 12
    // spaces. A left side of 22 or more still gets one space. The explicit size_t is needed
    // because std::max cannot deduce one type from a size and an int.
    left.resize(std::max<size_t>(left.size() + 1, 22), ' ');
    text += left + (option.headlessOnly ? "headless: " : "") + std::string(option.help) + "\n";
  }
  return text;
}

std::variant<AppOptions, std::string> ParseCommandLine(const std::vector<std::string>& args) {
  AppOptions options;
  // The last headless-only option seen. The check waits until after the loop so that --headless
  // may stand anywhere, also behind the options that need it.
  const Option* needsHeadless = nullptr;
  bool optionsEnded = false;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    // Words without two leading dashes form the command, wherever they stand among the options;
    // "-5" is such a word, so a negative number can be given to prefs set.
    if (optionsEnded || !arg.starts_with("--")) {
      options.command.emplace_back(arg);
      continue;
    }
    // Everything after a bare "--" is a command word, even if it starts with dashes. A second "--"
    // is caught by the test above and kept as a word.
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    // "--name=value" and "--name value" both work.
    auto equals = arg.find('=');
    // Only the first '=' splits, so "--trace=a=b" names the file "a=b". Without one, equals is
    // npos and substr takes the whole argument.
    std::string_view name = arg.substr(0, equals);
    const Option* option = FindOption(name);
    if (!option) return "unknown option '" + std::string(name) + "'";
    std::string_view value;
    // The attached form wins; otherwise the next argument is consumed as the value whatever it
    // looks like, and ++i keeps the loop from reading it again.
    if (!option->value.empty()) {
      if (equals != std::string_view::npos)
        value = arg.substr(equals + 1);
      else if (i + 1 < args.size())
        value = args[++i];
      else
        return std::string(name) + " needs a value " + std::string(option->value);
    } else if (equals != std::string_view::npos) {
      return std::string(name) + " takes no value";
    }
    // The first bad value ends the parse, with the option's name put in front: "--role: 'x' is not
    // runner or hunter".
    if (std::string error = option->apply(options, value); !error.empty()) return std::string(name) + ": " + error;
    if (option->headlessOnly) needsHeadless = option;
  }
  if (needsHeadless && !options.headless) return std::string(needsHeadless->name) + " needs --headless";
  if (options.frames && options.seconds) return "give --frames or --seconds, not both";
  if (options.match && options.flow) return "give --match or --flow, not both";
  // Zero is refused because the flow counts its rounds from 1 and would play none.
  if (options.rounds && (!options.flow || *options.rounds == 0)) return "--rounds needs --flow and at least 1";
  // A trace goes with --match or --flow, while the other three need --match. When several are
  // given, the message names the first in the order tested below.
  if (!options.match && (options.autoplay || options.tutorial || options.narrate || (options.trace && !options.flow)))
    return std::string(options.autoplay   ? "--autoplay"
                       : options.tutorial ? "--tutorial"
                       : options.narrate  ? "--narrate"
                                          : "--trace") +
           " needs --match";
  if (options.match && (options.frames || !options.scene.empty()))
    return "--match plays the match scene to its result; it takes no --frames or --scene";
  // Only the first word is judged here; the words after it are left to the command.
  if (!options.command.empty()) {
    const std::string& command = options.command.front();
    if (command != "prefs" && command != "bake-navmesh") return "unknown command '" + command + "'";
    if (options.headless) return command + " cannot be combined with --headless";
  }
  return options;
}

void ApplyOfflineOption(const AppOptions& options) {
  const char* env = std::getenv("QUILLFEN_OFFLINE");
  // getenv gives null for an unset variable, so that is tested before the text is read.
  const bool fromEnv = env && *env && std::string_view(env) != "0";
  if (options.offline || fromEnv) Application::SetInternetReachabilityOverride(NetworkReachability::NotReachable);
}

int RunQuillfen(int argc, char** argv) {
  // argc may be 0, in which case there is no program name to skip and the list is empty.
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  auto parsed = ParseCommandLine(args);
  if (auto* error = std::get_if<std::string>(&parsed)) {
    std::cerr << "quillfen: " << *error << "\n\n" << UsageText();
    return 2;
  }
  const auto& options = std::get<AppOptions>(parsed);
  // Reached only when the whole line parsed, so "--help" beside an unknown option still exits 2.
  // Both this and --version come before the commands and win over them.
  if (options.help) {
    std::cout << UsageText();
    return 0;
  }
  if (options.version) {
    std::cout << "quillfen " << QUILLFEN_VERSION << "\n";
    return 0;
  }
  Adds::KeepDebugLog = options.keepLog;
  if (!options.command.empty() && options.command.front() == "bake-navmesh")
    return RunBakeNavMeshCommand(options, std::cout, std::cerr);
  // The parser lets only two commands through and bake-navmesh is handled above, so what remains
  // is prefs.
  if (!options.command.empty()) return RunPrefsCommand(options, std::cout, std::cerr);
  // The parser refuses --match together with --flow, so the order of these two does not matter,
  // but the plain headless run must come after both.
  if (options.headless && options.match) return RunHeadlessMatch(options, std::cout, std::cerr);
  if (options.headless && options.flow) return RunHeadlessFlow(options, std::cout, std::cerr);
  if (options.headless) return RunHeadless(options, std::cout, std::cerr);
  return RunWindow(options);
}
