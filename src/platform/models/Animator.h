#pragma once
// Plays a model's clips on its bones (one Transform per joint), blended by what the game sets:
// on the ground Idle, then Walk or Run by speed, each played at the rate that keeps its feet
// still on the ground at the monkey's drawn size (see GroundSpeed); in the air Fall, on a wall
// Hang; Carry over the arms while carrying. Play() puts a one-shot clip (Jump, Land, Caught,
// Released) over that; Hold() a looping clip (Cheer, Slump) in place of it. Changes cross-fade
// over kFadeSeconds.
//
// Presentation only: the pose is written in LateUpdate on frames that are shown, and nothing the
// game reads depends on it. Bones the arm rigs drive are posed first, so the rigs (created
// after this component) bend them on top of the clip.
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/models/ModelAsset.h"
#include "platform/models/Pose.h"

class Animator : public Behaviour {
 public:
  static constexpr float kFadeSeconds = 0.2f;
  static constexpr float kIdleSpeed = 0.15f;   // units/s: below, the monkey stands
  static constexpr float kGaitMargin = 0.05f;  // share of the speed that changes gait, either way

  ModelPtr model;
  std::vector<Ref<Transform>> bones;  // one per model joint, in the model's order

  // Set by the game each frame.
  float speed = 0;  // over the ground, units/s
  bool grounded = true;
  bool hanging = false;
  bool carrying = false;

  void Play(std::string_view clip);
  void Hold(std::string_view clip);  // "" goes back to moving

  // The speed over the ground at which `clip` played at its own rate keeps the planted foot
  // still: the mean backward speed of the lower of `feet` over the cycle. 0 when it cannot be
  // told.
  static float GroundSpeed(const ModelAsset& model, const AnimationClip& clip, const std::vector<int>& feet);
  // Where the cycle of the moving clips stands (0..1) and how far the change from Walk to Run has
  // gone (0 walking, 1 running).
  float cyclePhase() const { return phase_; }
  float runWeight() const { return runWeight_; }
  const std::vector<JointPose>& pose() const { return pose_; }

  // Advances by dt seconds and poses the bones; LateUpdate calls it with the frame's time.
  void Advance(float dt);

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  struct Moving {
    const AnimationClip* clip = nullptr;
    float stride = 0;  // the model's units per cycle
  };
  // The speed the clip keeps the feet still at when played at its own rate, in the model's units.
  static float Pace(const Moving& m) { return m.clip && m.clip->duration > 0 ? m.stride / m.clip->duration : 0; }
  const AnimationClip* Find(std::string_view name) const;
  std::vector<JointPose> Base(float dt);
  void ChooseGait(float modelSpeed, float dt);
  void StartFade();

  const AnimationClip *idle_ = nullptr, *fall_ = nullptr, *hang_ = nullptr, *carry_ = nullptr;
  Moving walk_, run_;
  const AnimationClip* oneShot_ = nullptr;
  const AnimationClip* held_ = nullptr;
  float oneShotTime_ = 0, heldTime_ = 0, idleTime_ = 0, loopTime_ = 0;
  float phase_ = 0, runWeight_ = 0, moveWeight_ = 0, carryWeight_ = 0;
  bool running_ = false;
  int baseState_ = -1;
  std::vector<JointPose> pose_, fadeFrom_;
  float fade_ = 1;  // 0..1 through a cross-fade
};
