// The drag began with a press a frame ago, still within the browser's user activation, which
// pointer lock needs. SDL reads the locked pointer's movement as the motion's relative part.
#include "frontend/PointerCapture.h"

#include <emscripten/emscripten.h>

namespace {
EM_JS(void, LockPointer, (int on), {
  const canvas = Module.canvas;
  if (on && document.pointerLockElement !== canvas && canvas.requestPointerLock) {
    const asked = canvas.requestPointerLock();
    if (asked && asked.catch) asked.catch(() => {});  // refused: the drag still looks, unlocked
  } else if (!on && document.pointerLockElement === canvas) {
    document.exitPointerLock();
  }
});
}  // namespace

void CapturePointerForLook(bool on) { LockPointer(on ? 1 : 0); }
