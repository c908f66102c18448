/*
 * Start looks up the clips and measures how far walking and running carry the model per cycle. On
 * each presented frame Advance takes a base pose from Base, lays carry, the one-shot and the
 * cross-fade over it in that order, and writes the result to the bones. The finished pose is kept
 * in pose_, because the next cross-fade starts from it. A clip the model lacks leaves its layer
 * out or lets the moving state stand in.
 */
#include "platform/models/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace {
enum BaseState { kMoving, kFalling, kHanging, kHeld };

// The check matters because fmod by zero gives NaN.
float Loop(float t, const AnimationClip& c) { return c.duration > 0 ? std::fmod(t, c.duration) : 0; }
float Smooth(float t) { return t * t * (3 - 2 * t); }
float SmoothStep(float lo, float hi, float x) { return Smooth(std::clamp((x - lo) / (hi - lo), 0.f, 1.f)); }
}  // namespace

float Animator::GroundSpeed(const ModelAsset& model, const AnimationClip& clip, const std::vector<int>& feet) {
  constexpr int kSamples = 120;
  constexpr float kPlanted = 0.005f;  // units above the foot's lowest point that still count as planted
  if (clip.duration <= 0 || feet.empty()) return 0;
  std::vector<std::vector<Vector3>> track(feet.size());
  for (int s = 0; s <= kSamples; ++s) {
    std::vector<JointPose> pose = RestPose(model);
    SampleClip(clip, clip.duration * static_cast<float>(s) / kSamples, pose);
    const std::vector<Matrix4x4> m = ModelSpace(model, pose);
    // Column 3 of the joint's matrix holds its position.
    for (std::size_t f = 0; f < feet.size(); ++f) track[f].push_back(Vector3(m[static_cast<std::size_t>(feet[f])][3]));
  }
  const float dt = clip.duration / kSamples;
  float sum = 0;
  int count = 0;
  for (const auto& t : track) {
    float low = t.front().y;
    for (const Vector3& p : t) low = std::min(low, p.y);
    for (std::size_t s = 0; s + 1 < t.size(); ++s)
      if (t[s].y < low + kPlanted && t[s + 1].y < low + kPlanted) {
        sum += (t[s].z - t[s + 1].z) / dt;
        ++count;
      }
  }
  // Feet that never stay down for two samples, or that slide forward on average, give 0. Start
  // then stores a stride of 0, which keeps the gait from being used.
  return count ? std::max(sum / static_cast<float>(count), 0.f) : 0;
}

const AnimationClip* Animator::Find(std::string_view name) const { return model ? model->Clip(name) : nullptr; }

void Animator::Start() {
  if (!model) return;
  idle_ = Find("Idle");
  fall_ = Find("Fall");
  hang_ = Find("Hang");
  carry_ = Find("Carry");
  std::vector<int> feet;
  for (const char* f : {"foot.L", "foot.R"})
    if (auto j = model->Joint(f)) feet.push_back(*j);
  for (auto [moving, name] : {std::pair{&walk_, "Walk"}, std::pair{&run_, "Run"}}) {
    moving->clip = Find(name);
    // Speed times duration is the distance per cycle: 2 units per second over 1.2 s gives 2.4
    // units.
    if (moving->clip) moving->stride = GroundSpeed(*model, *moving->clip, feet) * moving->clip->duration;
  }
  pose_ = RestPose(*model);
}

void Animator::LateUpdate() {
  if (Engine::Current().presenting()) Advance(Time::deltaTime());
}

void Animator::Play(std::string_view clip) {
  // An unknown name yields null and so ends a one-shot that is still playing.
  oneShot_ = Find(clip);
  oneShotTime_ = 0;
}

void Animator::Hold(std::string_view clip) {
  const AnimationClip* c = clip.empty() ? nullptr : Find(clip);
  // Asking again for the clip already held does not restart it, so this may be called every frame.
  if (c == held_) return;
  held_ = c;
  heldTime_ = 0;
}

void Animator::StartFade() {
  // Taken from the pose last shown, so a change in the middle of another fade goes on from the
  // blended pose without a jump.
  fadeFrom_ = pose_;
  fade_ = 0;
}

// Picks one state in order of priority: held, hanging, falling, moving. Hanging or falling without
// its clip drops through to the next choice.
std::vector<JointPose> Animator::Base(float dt) {
  std::vector<JointPose> p = RestPose(*model);
  int state = kMoving;
  const AnimationClip* loop = nullptr;
  if (held_) {
    state = kHeld;
    heldTime_ += dt;
    SampleClip(*held_, Loop(heldTime_, *held_), p);
  } else if (hanging && hang_) {
    state = kHanging;
    loop = hang_;
  } else if (!grounded && fall_) {
    state = kFalling;
    loop = fall_;
  }
  if (loop) {
    loopTime_ += dt;
    SampleClip(*loop, Loop(loopTime_, *loop), p);
  }
  if (state == kMoving) {
    idleTime_ += dt;
    if (idle_) SampleClip(*idle_, Loop(idleTime_, *idle_), p);
    // The clips' strides are in the model's units; the monkey may be drawn larger or smaller
    // (and one scaled to nothing must not divide by zero).
    const float scale = std::max(transform().lossyScale().z, 0.01f);
    // The blend from idle to moving is complete at 0.45 units per second and stands at one half at
    // 0.225.
    moveWeight_ = walk_.clip && walk_.stride > 0 ? SmoothStep(0, kIdleSpeed * 3, speed) : 0;
    ChooseGait(speed / scale, dt);
    if (moveWeight_ > 0) {
      const float run = Smooth(runWeight_);
      const float stride = (walk_.stride + (run_.stride - walk_.stride) * run) * scale;
      // The phase advances by distance covered over stride: at speed 1.2 with stride 2.4, a dt of
      // 0.02 adds 0.01. Walk and run share this phase, so their cycles stay aligned during the
      // change. The stride cannot be 0 here, as a gait without one gets no weight.
      phase_ = std::fmod(phase_ + dt * speed / stride, 1.f);
      std::vector<JointPose> moving = RestPose(*model);
      SampleClip(*walk_.clip, phase_ * walk_.clip->duration, moving);
      if (run > 0) {
        std::vector<JointPose> running = RestPose(*model);
        SampleClip(*run_.clip, phase_ * run_.clip->duration, running);
        BlendPose(moving, running, run);
      }
      BlendPose(p, moving, moveWeight_);
    }
  }
  if (state != baseState_) {
    // The initial state is -1, so the first pose appears without a fade.
    if (baseState_ >= 0) StartFade();
    baseState_ = state;
    loopTime_ = 0;
  }
  return p;
}

// At a steady speed one gait plays alone: walk and run lift their feet at different points of the
// cycle, so a lasting blend of the two would drag the planted foot. The run takes over where both
// clips would play equally far from their own rate, with a margin against flicking to and fro,
// and a cross-fade covers the change.
void Animator::ChooseGait(float modelSpeed, float dt) {
  if (!run_.clip || run_.stride <= 0) {
    runWeight_ = 0;
    return;
  }
  // The geometric mean makes both clips equally far from their own rate: with paces 1 and 4 the
  // change is at 2, where walk plays at double and run at half speed. The margin puts the switch
  // to running above 2.1 and the one back below 1.9.
  const float change = std::sqrt(Pace(walk_) * Pace(run_));
  if (running_ ? modelSpeed < change * (1 - kGaitMargin) : modelSpeed > change * (1 + kGaitMargin))
    running_ = !running_;
  runWeight_ = Mathf::MoveTowards(runWeight_, running_ ? 1.f : 0.f, dt / kFadeSeconds);
}

void Animator::Advance(float dt) {
  // Bones and joints are matched by index, so nothing is posed unless the counts agree.
  if (!model || bones.size() != model->joints.size()) return;
  std::vector<JointPose> p = Base(dt);
  carryWeight_ = Mathf::MoveTowards(carryWeight_, carrying && carry_ ? 1.f : 0.f, dt / kFadeSeconds);
  if (carryWeight_ > 0) {
    std::vector<JointPose> c = p;
    // Idle time runs only in the moving state and loop time only while hanging or falling, so the
    // sum advances in all three.
    SampleClip(*carry_, Loop(idleTime_ + loopTime_, *carry_), c);
    BlendPose(p, c, Smooth(carryWeight_), carry_);
  }
  if (oneShot_) {
    oneShotTime_ += dt;
    const float left = oneShot_->duration - oneShotTime_;
    if (left <= 0) {
      oneShot_ = nullptr;
    } else {
      std::vector<JointPose> o = p;
      SampleClip(*oneShot_, oneShotTime_, o);
      // Weight rises over the first 0.06 s and falls over the last 0.1 s: a clip of 1 s has weight
      // 0.5 at 0.03 s and again at 0.95 s.
      BlendPose(p, o, std::min({1.f, oneShotTime_ / 0.06f, left / 0.1f}));
    }
  }
  if (fade_ < 1) {
    fade_ = std::min(1.f, fade_ + dt / kFadeSeconds);
    // BlendPose changes its first argument, so a copy is blended and fadeFrom_ stays intact for
    // the rest of the fade.
    std::vector<JointPose> from = fadeFrom_;
    BlendPose(from, p, Smooth(fade_));
    p = std::move(from);
  }
  pose_ = std::move(p);
  for (std::size_t i = 0; i < bones.size(); ++i)
    if (Transform* b = bones[i].get()) {
      b->SetLocalPosition(pose_[i].position);
      b->SetLocalRotation(pose_[i].rotation);
      b->SetLocalScale(pose_[i].scale);
    }
}
