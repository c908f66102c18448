#pragma once
// Asks for the desktop mouse to look (Cursor locked) exactly while the match is in play: game time
// runs, the player's controls are on (no cut-scene, no tour), no popup or full-screen ad is up,
// and the way back on top is one of `inPlay` (the HUD's pause, a hint card that leaves play
// running). Pause, a panel, the result, a loading cover or an ad put something else on top, and
// the pointer comes back; when they go, the look is taken again. Checked every LateUpdate, so a
// change made during a frame shows by its end. The window adds focus (GameWindow.h).
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class GameObject;

class MouseLookGate : public Behaviour {
 public:
  std::vector<Ref<GameObject>> inPlay;

  // Whether the match is in play now, by the rules above.
  bool InPlay() const;

 protected:
  void LateUpdate() override;
  void OnDisable() override;
};
