#include "app/Window.h"

#include <iostream>

int RunWindow(const AppOptions&) {
  std::cerr << "quillfen: this build has no window yet; run it with --headless (see --help)\n";
  return 1;
}
