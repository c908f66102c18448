/*
 * Turns trace lines, each a JSON object, into short sentences for a reader. NarrateMatch registers
 * a sink that passes each line through NarrationOf and prints the result unless it is empty.
 */
#include "app/MatchNarration.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <ostream>

#include "game/MatchTrace.h"

std::string NarrationOf(const std::string& traceLine) {
  // With exceptions turned off, a malformed line yields a discarded value and is skipped.
  const auto j = nlohmann::json::parse(traceLine, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return {};
  const std::string ev = j.value("ev", "");
  auto text = [&](const char* key) { return j.contains(key) ? j[key].dump() : std::string("?"); };
  // For string fields; numbers go through the helper above, which dumps any JSON type, while this
  // one throws on a non-string value.
  auto name = [&](const char* key) { return j.value(key, std::string("?")); };
  std::string what;
  if (ev == "clock")
    what = "clock " + name("text") + (j.value("red", false) ? " (red)" : "");
  else if (ev == "score")
    what = "score: runners " + text("runner") + ", hunters " + text("hunter");
  else if (ev == "spawn")
    what = name("who") + " enters at spawn point " + text("point");
  else if (ev == "pick")
    what = name("who") + " picks up banana " + text("banana");
  else if (ev == "deliver")
    what = name("who") + " delivers banana " + text("banana");
  else if (ev == "caught")
    what = name("by") + " catches " + name("who");
  else if (ev == "release")
    what = name("who") + " is out of jail at spawn point " + text("point");
  else if (ev == "result")
    what = "result: " + name("outcome") + (name("text").empty() ? "" : " (" + name("text") + ")") + ", coins " +
           text("coins");
  else
    return {};
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "[%7.2f s] ", j.value("t", 0.0));
  return stamp + what;
}

void NarrateMatch(std::ostream& out) {
  // The sink keeps a reference to the stream, so the stream must outlive it.
  MatchTrace::Get().AddSink([&out](const std::string& line) {
    if (std::string told = NarrationOf(line); !told.empty()) out << told << '\n' << std::flush;
  });
}
