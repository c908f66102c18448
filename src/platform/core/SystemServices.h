#pragma once
// What Application asks of the system it runs on; each target has its own (the desktop's here,
// the browser's in web/).
#include <string_view>

#include "platform/core/Application.h"

// Megabytes of memory; 0 when unknown. The desktop: the machine's. The browser: what the page
// may count on (below).
int MemoryFromOs();
// The desktop: from the network interfaces. The browser: navigator.onLine.
NetworkReachability ReachabilityFromOs();
// Opens a checked http, https or mailto link; false, with an error logged, when it cannot. The
// desktop: xdg-open in the graphical session. The browser: a new tab.
bool OpenWithSystem(std::string_view url);
// Whether the game offers to quit. The desktop: yes. The browser: no, a page is left by its tab.
bool QuitOffered();
