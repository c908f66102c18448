#pragma once
// Who holds the game frozen (time scale 0): a pause menu, a result panel, a dialog. Each holds
// the freeze under an object of its own, and time runs again (scale 1) only when the last holder
// lets go. A destroyed holder holds nothing, so a freeze never outlives its scene. A timed panel
// that gives time back when it hides (DisableAfterTime) releases without having held: it resumes
// the game only when nobody else froze it.
class Object;

class TimeFreeze {
 public:
  // Sets the time scale to 0; a null holder freezes without holding.
  static void Hold(Object* holder);
  // Drops `holder` (if it held) and sets the time scale to 1 when no holder is left.
  static void Release(Object* holder);
  // Leaving a scene: every hold ends and time runs again.
  static void ReleaseAll();
  // Somebody holds the freeze.
  static bool Held();
};
