/*
 * Keeps the application's settings in one ApplicationState, fetched from the current engine on
 * each call, so they last as long as that engine. Reachability is settled in order: an override
 * wins outright, then the cached answer while it is fresh, then the probe or the OS. A link is
 * checked before it reaches either the installed opener or the system's. Quitting only passes a
 * request to the engine.
 */
#include "platform/core/Application.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/SystemServices.h"
#include "platform/core/Time.h"

namespace {
struct ApplicationState {
  int targetFrameRate = -1;
  std::optional<NetworkReachability> reachabilityOverride;
  Application::ReachabilityProbe probe;
  // The OS is asked again only once this much real time has passed since the last answer.
  std::optional<float> probedAt;
  NetworkReachability probed = NetworkReachability::NotReachable;
  // ... and as much time on the wall: a headless run's real time runs far ahead of the wall's, and
  // each question to the OS is a netlink dump of every interface.
  std::optional<std::chrono::steady_clock::time_point> osAskedAt;
  Application::UrlOpener opener;
  std::string identifier;
};

ApplicationState& State() { return Engine::Current().Service<ApplicationState>(); }

bool IsOpenableUrl(std::string_view url) {
  auto colon = url.find(':');
  if (colon == std::string_view::npos || colon + 1 == url.size()) return false;
  std::string scheme(url.substr(0, colon));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  if (scheme != "http" && scheme != "https" && scheme != "mailto") return false;
  return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}
}  // namespace

int Application::targetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }

bool Application::isDevelopmentBuild() { return Debug::isDebugBuild(); }

NetworkReachability Application::internetReachability() {
  ApplicationState& s = State();
  if (s.reachabilityOverride) return *s.reachabilityOverride;
  const float now = Time::realtimeSinceStartup();
  if (!s.probedAt || now - *s.probedAt >= kReachabilityRecheckSeconds) {
    s.probedAt = now;
    if (s.probe) {
      s.probed = s.probe();
    } else {
      const auto wall = std::chrono::steady_clock::now();
      // The wall-clock gate applies only to the OS, so a probe answers at the real-time pace
      // alone. If ten frames step real time by 1 s each within 50 ms of wall time, the first asks
      // the OS and the other nine keep its answer.
      if (!s.osAskedAt || wall - *s.osAskedAt >= std::chrono::duration<float>(kReachabilityRecheckSeconds)) {
        s.probed = ReachabilityFromOs();
        s.osAskedAt = wall;
      }
    }
  }
  return s.probed;
}

void Application::SetReachabilityProbe(ReachabilityProbe probe) {
  ApplicationState& s = State();
  s.probe = std::move(probe);
  // Without these resets the previous source's answer could be returned for up to another second.
  s.probedAt.reset();
  s.osAskedAt.reset();
}

void Application::SetInternetReachabilityOverride(std::optional<NetworkReachability> reachability) {
  State().reachabilityOverride = reachability;
}

bool Application::OpenURL(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    Debug::LogError("refused to open '" + std::string(url) + "': only http, https and mailto links are opened");
    return false;
  }
  auto& opener = State().opener;
  if (!opener) return OpenWithSystem(url);
  const bool started = opener({"xdg-open", std::string(url)});
  if (!started) Debug::LogError("could not start xdg-open for '" + std::string(url) + "'");
  return started;
}

void Application::SetUrlOpener(UrlOpener opener) { State().opener = std::move(opener); }

void Application::Quit() { Engine::Current().RequestQuit(); }

const std::string& Application::identifier() { return State().identifier; }

void Application::SetIdentifier(std::string id) { State().identifier = std::move(id); }

bool Application::canQuit() { return QuitOffered(); }
