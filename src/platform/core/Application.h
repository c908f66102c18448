#pragma once
// The running application: frame-rate request, build kind, network reachability, opening web
// and mail links with the system, quitting. State is per engine (a test's overrides end with
// its engine).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Application {
 public:
  // Frames per second the window should aim for; -1 (the default) = the platform's own pace.
  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  static bool isDevelopmentBuild();

  // From the OS: reachable when a non-loopback network interface is up with an address (desktop
  // machines have no carrier network). Says nothing about whether a server answers. The OS is
  // asked at most once per kReachabilityRecheckSeconds of real time, and of the wall clock too (a
  // headless run's real time runs far ahead); calls in between get the last answer, so a
  // per-frame check costs nothing.
  static NetworkReachability internetReachability();
  static void SetInternetReachabilityOverride(std::optional<NetworkReachability> reachability);
  static constexpr float kReachabilityRecheckSeconds = 1;
  // Replaces how the OS is asked (tests count the questions); an empty probe restores the OS.
  using ReachabilityProbe = std::function<NetworkReachability()>;
  static void SetReachabilityProbe(ReachabilityProbe probe);

  // Receives the program and its arguments ({"xdg-open", url}); true when it was started.
  using UrlOpener = std::function<bool(const std::vector<std::string>& argv)>;
  // Hands an http, https or mailto URL to the system's opener (xdg-open, started directly with
  // posix_spawn: no shell ever sees the URL). Other schemes, and URLs with spaces or control
  // characters, are refused with an error, and so is any link when there is no desktop session
  // (no DISPLAY or WAYLAND_DISPLAY) or xdg-open cannot be started. Does not wait for the opener;
  // true when it started, so a caller can offer the address another way when it is false.
  static bool OpenURL(std::string_view url);
  // Replaces how the URL is opened (tests record); an empty opener restores xdg-open.
  static void SetUrlOpener(UrlOpener opener);

  // The running app's identifier in its store (the package name), the one identity every store
  // link names; the app sets it from its deployment at start. Empty until then.
  static const std::string& identifier();
  static void SetIdentifier(std::string id);

  // Asks the engine loop to stop after this frame.
  static void Quit();
  // The player can leave the game from its own menus: true on a desktop; a browser tab is left
  // by closing it.
  static bool canQuit();
};
