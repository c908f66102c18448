/*
 * Works out joint transforms for a moment in a clip. A pose usually starts as the rest pose, which
 * gives it one entry per joint; sampling then overwrites the animated joints, blending mixes two
 * poses, and the last step chains local transforms into model space.
 */
#include "platform/models/Pose.h"

#include <algorithm>

namespace {
Quaternion AsQuat(const Vector4& v) { return {v.w, v.x, v.y, v.z}; }

Quaternion Slerp(Quaternion a, Quaternion b, float t) {
  // q and -q are the same rotation, so flipping one sign changes only the path taken.
  if (glm::dot(a, b) < 0) b = -b;  // the short way round
  return glm::normalize(glm::slerp(a, b, t));
}

// The channel's value at `time`, between the keys around it.
Vector4 ValueAt(const ClipChannel& c, float time, bool rotation) {
  // The channel needs at least one key. Times outside the keys hold the first or last value.
  const auto& t = c.times;
  if (time <= t.front()) return c.values.front();
  if (time >= t.back()) return c.values.back();
  // With keys at 0, 1 and 3 and time 2, upper_bound finds key 2, so lo is 1 and f is (2 - 1) / 2 =
  // 0.5. The early returns keep both indices in range.
  const auto hi = static_cast<std::size_t>(std::upper_bound(t.begin(), t.end(), time) - t.begin());
  const std::size_t lo = hi - 1;
  const float span = t[hi] - t[lo];
  const float f = span > 0 ? (time - t[lo]) / span : 0;
  if (!rotation) return glm::mix(c.values[lo], c.values[hi], f);
  Quaternion q = Slerp(AsQuat(c.values[lo]), AsQuat(c.values[hi]), f);
  return {q.x, q.y, q.z, q.w};
}
}  // namespace

std::vector<JointPose> RestPose(const ModelAsset& model) {
  std::vector<JointPose> pose;
  pose.reserve(model.joints.size());
  for (const ModelJoint& j : model.joints) pose.push_back(j.rest);
  return pose;
}

void SampleClip(const AnimationClip& clip, float time, std::vector<JointPose>& pose) {
  time = std::clamp(time, 0.f, clip.duration);
  for (const ClipChannel& c : clip.channels) {
    // The pose is never resized, so channels for joints beyond its end are skipped.
    if (c.joint < 0 || static_cast<std::size_t>(c.joint) >= pose.size()) continue;
    JointPose& j = pose[static_cast<std::size_t>(c.joint)];
    switch (c.property) {
      case ClipChannel::Property::Position:
        j.position = Vector3(ValueAt(c, time, false));
        break;
      case ClipChannel::Property::Scale:
        j.scale = Vector3(ValueAt(c, time, false));
        break;
      case ClipChannel::Property::Rotation:
        j.rotation = AsQuat(ValueAt(c, time, true));
        break;
    }
  }
}

JointPose Blend(const JointPose& a, const JointPose& b, float t) {
  return {glm::mix(a.position, b.position, t), Slerp(a.rotation, b.rotation, t), glm::mix(a.scale, b.scale, t)};
}

void BlendPose(std::vector<JointPose>& pose, const std::vector<JointPose>& other, float t, const AnimationClip* only) {
  const std::size_t n = std::min(pose.size(), other.size());
  for (std::size_t i = 0; i < n; ++i)
    if (!only || only->Animates(static_cast<int>(i))) pose[i] = Blend(pose[i], other[i], t);
}

std::vector<Matrix4x4> ModelSpace(const ModelAsset& model, const std::vector<JointPose>& pose) {
  std::vector<Matrix4x4> out(pose.size(), Matrix4x4(1));
  for (std::size_t i = 0; i < pose.size() && i < model.joints.size(); ++i) {
    const JointPose& p = pose[i];
    // Applied to a point from right to left: scale, then rotation, then translation.
    Matrix4x4 local =
        glm::translate(Matrix4x4(1), p.position) * glm::mat4_cast(p.rotation) * glm::scale(Matrix4x4(1), p.scale);
    const int parent = model.joints[i].parent;
    // Reads the parent's finished matrix, which works because a parent's index is always lower
    // than its child's.
    out[i] = parent >= 0 ? out[static_cast<std::size_t>(parent)] * local : local;
  }
  return out;
}
