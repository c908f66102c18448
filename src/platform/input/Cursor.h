#pragma once
// What the desktop mouse is for. Locked: the pointer hides and every movement turns the look axes
// ("Mouse X", "Mouse Y") with no button held, as in a match in play; None: it is a pointer for the
// UI, and a drag on the world looks. Game code asks; the window grants a lock only while it has
// the focus, and gives the pointer back at once when it loses it. Per engine; None at first.
enum class CursorLockMode { None, Locked };

class Cursor {
 public:
  static CursorLockMode lockState();
  static void SetLockState(CursorLockMode mode);
};
