#pragma once
// A model as the game uses it, read from a glTF file (GltfModel.h): its parts (one mesh and
// material colour each), the skeleton its skinned parts bend with, and its animation clips.
// Everything is in the game's axes (+X right, +Y up, +Z forward); a character faces +Z with its
// pivot at the feet. Models are shared assets, held by shared pointer and never changed.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

struct JointPose {
  Vector3 position{0};
  Quaternion rotation = Quat::identity;
  Vector3 scale{1};
};

struct ModelJoint {
  std::string name;
  int parent = -1;  // an earlier joint, or -1 for a root
  JointPose rest;   // local to the parent
};

// One animated property of one joint: keyframe times (seconds, rising) and values, linearly
// interpolated (rotations by shortest-path slerp).
struct ClipChannel {
  enum class Property { Position, Rotation, Scale };
  int joint = 0;
  Property property = Property::Rotation;
  std::vector<float> times;
  std::vector<Vector4> values;  // xyz, or a quaternion as x, y, z, w
};

struct AnimationClip {
  std::string name;
  float duration = 0;  // seconds, the last keyframe
  std::vector<ClipChannel> channels;

  bool Animates(int joint) const;
};

struct ModelPart {
  std::string name;      // the node's name
  std::string material;  // the material's name
  Color color;           // its base colour
  MeshPtr mesh;
};

struct ModelAsset {
  std::string file;  // where it was read from, for messages
  std::vector<ModelPart> parts;
  std::vector<ModelJoint> joints;  // parents before children
  std::vector<AnimationClip> clips;

  const AnimationClip* Clip(std::string_view name) const;  // nullptr when absent
  std::optional<int> Joint(std::string_view name) const;
  std::vector<const ModelPart*> PartsOf(std::string_view node) const;  // in file order
};

using ModelPtr = std::shared_ptr<const ModelAsset>;
