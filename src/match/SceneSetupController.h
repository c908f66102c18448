#pragma once
// An arena scene's hand-over to the match: on its first frame it gives the live GameController
// the arena's spawn points (the same list object, not a copy), jail point, bananas and match
// length, fades the screen in over 0.75 s of real time and plays the opening cut-scene, whose end
// calls EndCutscene. Without a live controller (an arena opened on its own) it does nothing.
// A full-screen ad shown on the way in (the arena choice's interstitial) is let close first, so
// the fade, the fly-over and the match start in front of the player.
#include <memory>
#include <vector>

#include "match/GameController.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class SceneSetupController : public Behaviour {
 public:
  TransformList SpawnPos = std::make_shared<std::vector<Ref<Transform>>>();  // in scene order
  int Timer_ = 0;                                                            // match length, whole seconds
  Ref<Transform> JailPos;
  std::vector<Ref<PickObj>> pickableObjects;
  Ref<GameObject> StartCutscene;

  // The cut-scene has ended: fade out, cameras and controls back, start the match.
  void EndCutscene();

 protected:
  void Start() override;

 private:
  void Begin();
  Routine BeginAfterAd();
};
