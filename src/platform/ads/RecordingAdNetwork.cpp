/*
 * Turns calls into text lines in `calls` and shows nothing itself. Loading or showing a unit has
 * no effect on its readiness and queues no event: a test sets the first with SetReady and the
 * second with Raise, so it decides the outcome and the order.
 */
#include "platform/ads/RecordingAdNetwork.h"

#include <cmath>

namespace {
// Tests match these lines as text, so the word order and single spaces must stay.
std::string Call(std::string_view verb, AdFormat format, const std::string& unit) {
  return std::string(verb) + " " + std::string(AdFormatName(format)) + " " + unit;
}
}  // namespace

void RecordingAdNetwork::SetReady(const std::string& unit, bool ready) {
  if (ready)
    ready_.insert(unit);
  else
    ready_.erase(unit);
}

void RecordingAdNetwork::Raise(AdFormat stream, AdEventKind kind, const std::string& unit, std::int64_t latencyMillis,
                               std::string error) {
  AdEvent e;
  e.stream = stream;
  e.kind = kind;
  e.adUnitId = unit;
  // The same latency goes into both the info and the error, whatever the kind of event.
  e.info = {unit, "recording", latencyMillis};
  e.error = {std::move(error), latencyMillis};
  Queue(std::move(e));
}

// The match is on plain characters: "show" also finds the "show-view" lines, while "show " with a
// space finds only full-screen shows.
std::vector<std::string> RecordingAdNetwork::CallsStartingWith(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const auto& c : calls)
    if (c.starts_with(prefix)) out.push_back(c);
  return out;
}

// The key itself is kept for the test to compare, never written into the call list.
void RecordingAdNetwork::SetSdkKey(const std::string& key) {
  sdkKey = key;
  calls.push_back("sdk key");
}

void RecordingAdNetwork::Load(AdFormat format, const std::string& unit) { calls.push_back(Call("load", format, unit)); }

// Asking leaves no line in `calls`, so polling does not disturb the recorded order.
bool RecordingAdNetwork::IsReady(AdFormat /*format*/, const std::string& unit) const { return ready_.contains(unit); }

void RecordingAdNetwork::Show(AdFormat format, const std::string& unit) { calls.push_back(Call("show", format, unit)); }

void RecordingAdNetwork::CreateView(AdFormat format, const std::string& unit, AdViewPosition position) {
  calls.push_back(Call("create", format, unit) +
                  (position == AdViewPosition::TopCenter ? " top-centre" : " centre-left"));
}

void RecordingAdNetwork::SetViewWidth(const std::string& unit, float width) {
  // Rounded to a whole number, halves away from zero: 467.5 is written as 468.
  calls.push_back("width " + unit + " " + std::to_string(std::lround(width)));
}

void RecordingAdNetwork::SetViewExtraParameter(const std::string& unit, const std::string& key,
                                               const std::string& value) {
  calls.push_back("extra " + unit + " " + key + "=" + value);
}

void RecordingAdNetwork::ShowView(AdFormat format, const std::string& unit) {
  calls.push_back(Call("show-view", format, unit));
}

void RecordingAdNetwork::HideView(AdFormat format, const std::string& unit) {
  calls.push_back(Call("hide-view", format, unit));
}
