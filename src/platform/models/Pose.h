#pragma once
// Poses of a model's skeleton: one JointPose per joint, local to its parent, sampled from clips
// and blended. Pure functions of the clip and the time, so they never depend on the frame rate.
#include <vector>

#include "platform/models/ModelAsset.h"

// The model's rest pose.
std::vector<JointPose> RestPose(const ModelAsset& model);
// Writes the joints `clip` animates at `time` (clamped to 0..duration) into `pose`; the others
// keep what they had.
void SampleClip(const AnimationClip& clip, float time, std::vector<JointPose>& pose);
JointPose Blend(const JointPose& a, const JointPose& b, float t);
// Blends `pose` toward `other` by t (0 keeps pose); with `only` set, just the joints it animates.
void BlendPose(std::vector<JointPose>& pose, const std::vector<JointPose>& other, float t,
               const AnimationClip* only = nullptr);
// Each joint's matrix in model space (parents before children, as ModelAsset keeps them).
std::vector<Matrix4x4> ModelSpace(const ModelAsset& model, const std::vector<JointPose>& pose);
