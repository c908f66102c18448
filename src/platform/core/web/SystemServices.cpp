// The browser's answers: the page's own idea of the network, and links in a new tab.
#include "platform/core/SystemServices.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <string>

#include "platform/core/Debug.h"

namespace {
// With noopener the page gets no handle on the tab, so only a thrown refusal is seen as one.
EM_JS(int, OpenInNewTab, (const char* url), {
  try {
    window.open(UTF8ToString(url), "_blank", "noopener");
    return 1;
  } catch (e) {
    return 0;
  }
});

EM_JS(int, BrowserIsOnline, (), { return navigator.onLine ? 1 : 0; });

// navigator.deviceMemory: the device's memory in GB, rounded, where the browser says.
EM_JS(double, DeviceMemoryGigabytes, (), { return navigator.deviceMemory || 0; });

// A page's WebGL shares the GPU with the whole browser, so a page counts as at most a 3 GB
// device, which the game's memory rule starts at the Mid quality (the frame-time rule lowers it
// from there). A smaller device counts as what it is; one that does not say, as 3 GB.
constexpr int kMostAPageCountsOn = 3072;
}  // namespace

int MemoryFromOs() {
  const double gigabytes = DeviceMemoryGigabytes();
  if (gigabytes <= 0) return kMostAPageCountsOn;
  return std::min(kMostAPageCountsOn, static_cast<int>(gigabytes * 1024));
}

// A browser says only whether it has a network at all, with no kind: a local area network.
NetworkReachability ReachabilityFromOs() {
  return BrowserIsOnline() ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

bool OpenWithSystem(std::string_view url) {
  const bool opened = OpenInNewTab(std::string(url).c_str()) != 0;
  if (!opened) Debug::LogError("the browser did not open '" + std::string(url) + "'");
  return opened;
}

bool QuitOffered() { return false; }
