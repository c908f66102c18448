#include "scenes/templates/MonkeyModelBody.h"

#include <map>
#include <optional>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/limbs/LimbReach.h"
#include "platform/models/Animator.h"
#include "platform/models/ModelInstance.h"
#include "platform/models/ModelLibrary.h"
#include "platform/models/Pose.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "scenes/templates/MonkeyParts.h"

namespace {
const char* const kNeededJoints[] = {"head",      "upper_arm.L", "forearm.L",   "hand.L",      "upper_arm.R",
                                     "forearm.R", "hand.R",      "socket.head", "socket.eyes", "socket.body"};

// The joints the body's parts hang on. A drawn monkey has an object per joint, bent by its clips;
// a monkey nobody will ever see gets a bare stand-in at the joint's rest place, on the body, for
// each joint asked for, and no bones, clips or drawn parts at all.
class Joints {
 public:
  Joints(const ModelAsset& model, Transform& body, std::optional<ModelInstance> drawn)
      : model_(model), body_(body), drawn_(std::move(drawn)), rest_(ModelSpace(model, RestPose(model))) {}

  Transform& operator()(const std::string& name) {
    const auto index = static_cast<std::size_t>(*model_.Joint(name));
    if (drawn_) return *drawn_->bones[index];
    auto [it, made] = standIns_.try_emplace(name, nullptr);
    if (made) {
      it->second = &MonkeyPart(body_, name, RestPosition(name));
      it->second->SetLocalRotation(glm::normalize(glm::quat_cast(rest_[index])));
    }
    return *it->second;
  }
  // Where the joint is at rest, in the body's frame.
  Vector3 RestPosition(const std::string& name) const {
    return Vector3(rest_[static_cast<std::size_t>(*model_.Joint(name))][3]);
  }

 private:
  const ModelAsset& model_;
  Transform& body_;
  std::optional<ModelInstance> drawn_;
  std::vector<Matrix4x4> rest_;
  std::map<std::string, Transform*> standIns_;
};

// An item frame on a socket bone: the socket's axes are the items' axes.
Transform& Socket(Transform& bone, const std::string& name, const Vector3& scale) {
  Transform& t = MonkeyPart(bone, name, Vec3::zero);
  t.SetLocalScale(scale);
  return t;
}

void Dress(const ModelInstance& inst, MonkeyBody& parts, const MonkeyBodyOptions& options) {
  const MaterialPtr fur = MonkeyFur(options);
  const MaterialPtr face = Material::Create("MonkeyFace", options.face);
  for (std::size_t i = 0; i < inst.renderers.size(); ++i) {
    Renderer& r = *inst.renderers[i];
    const std::string& material = inst.parts[i]->material;
    if (material == "Fur") r.SetSharedMaterial(fur);
    if (material == "Face") r.SetSharedMaterial(face);
    r.material();  // each monkey wears its own instance, so a skin change touches it alone
    parts.renderers.push_back(inst.renderers[i]);
    if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(&r); skinned && material == "Fur")
      parts.bodyRenderer = skinned;
  }
}

// The drawn model on its bones, with the animator that poses them; made before the arm rigs,
// which bend the arms after the clip has posed them.
ModelInstance DrawModel(const ModelPtr& model, Transform& body, MonkeyBody& parts, const MonkeyBodyOptions& options) {
  auto& animator = body.gameObject().AddComponent<Animator>();
  ModelInstance inst = InstantiateModel(*model, body);
  animator.model = model;
  animator.bones = inst.bones;
  parts.animator = animator;
  Dress(inst, parts, options);
  if (auto tail = model->Joint("tail.1")) parts.tail = inst.bones[static_cast<std::size_t>(*tail)];
  return inst;
}
}  // namespace

bool BuildModelBody(GameObject& root, Transform& body, MonkeyBody& parts, const MonkeyBodyOptions& options) {
  if (options.model.empty()) return false;
  const ModelPtr model = ModelLibrary::Get(options.model);
  if (!model) return false;
  for (const char* joint : kNeededJoints)
    if (!model->Joint(joint)) {
      Debug::LogError("model " + model->file + " has no joint '" + joint + "'; drawing primitive shapes instead");
      return false;
    }
  std::optional<ModelInstance> drawn;
  if (Engine::Current().mayPresent()) drawn = DrawModel(model, body, parts, options);
  Joints bone(*model, body, std::move(drawn));

  parts.head = Socket(bone("socket.head"), "Head", Vector3(1));
  parts.eyeSocket = Socket(bone("socket.eyes"), "EyeSocket", Vector3(1));
  parts.outfitPoint = Socket(bone("socket.body"), "OutfitPoint", options.outfitFit);
  // The cameras look from here: on the body, so the head's motion never moves the view.
  parts.eyes = MonkeyPart(body, "Eyes", bone.RestPosition("socket.eyes"));
  parts.height = bone.RestPosition("socket.head").y + kHeadCentreBelowCrown;

  const float chest = bone.RestPosition("upper_arm.L").y;
  auto arm = [&](float side, const std::string& prefix, const std::string& s) {
    MonkeyArm a = WireArm(body, root.transform(), side, prefix, chest, bone("upper_arm." + s), bone("forearm." + s),
                          bone("hand." + s));
    // Elbows out and back while the hands are up on a wall.
    a.rig->hint = MonkeyPart(body, prefix + "ElbowHint", {0.7f * side, chest, -0.6f});
    a.rig->SetEnabled(false);
    return a;
  };
  MonkeyArm left = arm(-1, "Left", "L");
  MonkeyArm right = arm(+1, "Right", "R");
  FinishMonkeyBody(root, parts, left, right, *parts.head);
  return true;
}
