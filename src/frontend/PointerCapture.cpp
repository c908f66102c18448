#include "frontend/PointerCapture.h"

// The desktop's window keeps the mouse while a button is held.
void CapturePointerForLook(bool) {}
