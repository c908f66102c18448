#include "platform/core/Application.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Process.h"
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

bool HasRoutableAddress(const ifaddrs& entry) {
  if (!entry.ifa_addr || !(entry.ifa_flags & IFF_UP) || (entry.ifa_flags & IFF_LOOPBACK)) return false;
  if (entry.ifa_addr->sa_family == AF_INET) return true;
  if (entry.ifa_addr->sa_family == AF_INET6) {
    // Every IPv6 interface has a link-local address, connected or not.
    const auto& address = reinterpret_cast<const sockaddr_in6*>(entry.ifa_addr)->sin6_addr;
    return !IN6_IS_ADDR_LINKLOCAL(&address);
  }
  return false;
}

NetworkReachability ReachabilityFromOs() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
  bool reachable = false;
  for (ifaddrs* entry = list; entry && !reachable; entry = entry->ifa_next) reachable = HasRoutableAddress(*entry);
  freeifaddrs(list);
  return reachable ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

// xdg-open needs a graphical session to hand the link to; without one it only fails.
bool HasDesktopSession() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* value = std::getenv(name); value && *value) return true;
  return false;
}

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
  std::vector<std::string> argv{"xdg-open", std::string(url)};
  auto& opener = State().opener;
  if (!opener && !HasDesktopSession()) {
    Debug::LogError("no desktop session to open '" + std::string(url) + "' in");
    return false;
  }
  bool started = opener ? opener(argv) : SpawnDetached(argv);
  if (!started) Debug::LogError("could not start xdg-open for '" + std::string(url) + "'");
  return started;
}

void Application::SetUrlOpener(UrlOpener opener) { State().opener = std::move(opener); }

void Application::Quit() { Engine::Current().RequestQuit(); }

const std::string& Application::identifier() { return State().identifier; }

void Application::SetIdentifier(std::string id) { State().identifier = std::move(id); }

bool Application::canQuit() {
#ifdef __EMSCRIPTEN__
  return false;
#else
  return true;
#endif
}
