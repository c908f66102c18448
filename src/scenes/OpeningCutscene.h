#pragma once
// The arena's opening fly-over: moves its virtual camera through the arena's camera keyframes (a
// Catmull-Rom curve through the positions, the aim point blended linearly) on game time, then ends
// the cut-scene once through SceneSetupController::EndCutscene. Restarts from the first keyframe
// each time its object is shown.
#include <optional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenPath.h"
#include "scenes/arena/ArenaData.h"

class SceneSetupController;
class Transform;

class OpeningCutscene : public Behaviour {
 public:
  // At least one keyframe, times ascending from 0.
  void SetPath(std::vector<CameraKeyframe> keyframes);
  Ref<Transform> cameraRig;
  Ref<SceneSetupController> setup;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Place(float time);

  std::vector<CameraKeyframe> keyframes_;
  std::optional<TweenPath> curve_;  // through the keyframes' positions
  float elapsed_ = 0;
  bool ended_ = false;
};
