// The page's entry: the same command line (page.js takes it from ?args=), and a run that ends in
// failure tells the page, which shows why instead of leaving the player a still canvas. A live
// game returns 0 at once and goes on in the browser's frames.
#include <emscripten/emscripten.h>

#include "app/CommandLine.h"

EM_JS(void, TellThePageItFailed, (int code), { Module.onFailure(code); });

int main(int argc, char** argv) {
  const int code = RunQuillfen(argc, argv);
  if (code != 0) TellThePageItFailed(code);
  return code;
}
