/*
 * Answers for the desktop by asking the operating system afresh on each call: sysconf for memory,
 * the interface list for the network, and an xdg-open process for links. A query that fails ends
 * in a plain value (0, NotReachable or false) that callers can test.
 */
#include "platform/core/SystemServices.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Process.h"

namespace {
bool HasRoutableAddress(const ifaddrs& entry) {
  // An interface may be listed without an address, so the null test must come before sa_family is
  // read.
  if (!entry.ifa_addr || !(entry.ifa_flags & IFF_UP) || (entry.ifa_flags & IFF_LOOPBACK)) return false;
  if (entry.ifa_addr->sa_family == AF_INET) return true;
  if (entry.ifa_addr->sa_family == AF_INET6) {
    // Every IPv6 interface has a link-local address, connected or not.
    const auto& address = reinterpret_cast<const sockaddr_in6*>(entry.ifa_addr)->sin6_addr;
    return !IN6_IS_ADDR_LINKLOCAL(&address);
  }
  return false;
}

// xdg-open needs a graphical session to hand the link to; without one it only fails.
bool HasDesktopSession() {
  // A variable set to an empty string counts as unset.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* value = std::getenv(name); value && *value) return true;
  return false;
}
}  // namespace

int MemoryFromOs() {
  long pages = sysconf(_SC_PHYS_PAGES);
  long pageSize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  // Widened before multiplying, so a 32-bit long cannot overflow: 4194304 pages of 4096 bytes give
  // 16384.
  return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

NetworkReachability ReachabilityFromOs() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
  bool reachable = false;
  // Stops at the first match; the list is freed from its head afterwards, either way.
  for (ifaddrs* entry = list; entry && !reachable; entry = entry->ifa_next) reachable = HasRoutableAddress(*entry);
  freeifaddrs(list);
  return reachable ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

bool OpenWithSystem(std::string_view url) {
  if (!HasDesktopSession()) {
    Debug::LogError("no desktop session to open '" + std::string(url) + "' in");
    return false;
  }
  // True means only that xdg-open started, not that the link opened.
  const bool started = SpawnDetached({"xdg-open", std::string(url)});
  if (!started) Debug::LogError("could not start xdg-open for '" + std::string(url) + "'");
  return started;
}

bool QuitOffered() { return true; }
