/*
 * Cleans a reported name, writes it to the debug log and passes it to the listeners. The static
 * Log goes through the shared instance and drops the name when there is none; LogScreen does the
 * work.
 */
#include "services/KelmorAnalytics.h"

#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

Ref<KelmorAnalytics> KelmorAnalytics::_Instance;

namespace {
// Kept as an engine service rather than in the component, so listeners can be added before any
// logger exists.
struct ScreenListeners {
  std::vector<KelmorAnalytics::ScreenListener> listeners;
};

constexpr std::string_view kLeading = ".0123456789 ";

bool IsSafe(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }
}  // namespace

void KelmorAnalytics::Awake() {
  if (!_Instance) _Instance = this;
}

std::string KelmorAnalytics::Filter(std::string_view str) {
  const auto start = str.find_first_not_of(kLeading);
  // A text of nothing but leading characters, such as "42.", becomes empty.
  str = start == std::string_view::npos ? std::string_view() : str.substr(start);
  std::string out;
  bool inRun = false;  // inside a run of unsafe characters, already written as one "_"
  for (char c : str) {
    // A space turns into a safe character, so spaces do not merge: "a  b" gives "a__b", but "a!?b"
    // gives "a_b".
    if (c == ' ') c = '_';
    if (IsSafe(c)) {
      out += c;
      inRun = false;
    } else if (!inRun) {
      out += '_';
      inRun = true;
    }
  }
  return out;
}

void KelmorAnalytics::LogScreen(std::string_view str) {
  const std::string name = Filter(str);
  Debug::Log(name);
  if (auto* s = Engine::Current().FindService<ScreenListeners>())
    for (const auto& listener : s->listeners) listener(name);
}

void KelmorAnalytics::AddScreenListener(ScreenListener listener) {
  Engine::Current().Service<ScreenListeners>().listeners.push_back(std::move(listener));
}

void KelmorAnalytics::Log(std::string_view name) {
  if (KelmorAnalytics* logger = Instance()) logger->LogScreen(name);
}
