#include "scenes/templates/MonkeyModelBody.h"

#include <string>

#include "platform/core/Debug.h"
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
  // Before the arm rigs, which bend the arms after the clip has posed them.
  auto& animator = body.gameObject().AddComponent<Animator>();
  const ModelInstance inst = InstantiateModel(*model, body);
  animator.model = model;
  animator.bones = inst.bones;
  parts.animator = animator;
  Dress(inst, parts, options);
  auto bone = [&](const std::string& name) -> Transform& {
    return *inst.bones[static_cast<std::size_t>(*model->Joint(name))];
  };

  parts.head = Socket(bone("socket.head"), "Head", Vector3(1));
  parts.eyeSocket = Socket(bone("socket.eyes"), "EyeSocket", Vector3(1));
  parts.outfitPoint = Socket(bone("socket.body"), "OutfitPoint", options.outfitFit);
  // The cameras look from here: on the body, so the head's motion never moves the view.
  parts.eyes = MonkeyPart(body, "Eyes", body.InverseTransformPoint(bone("socket.eyes").position()));
  if (auto tail = model->Joint("tail.1")) parts.tail = inst.bones[static_cast<std::size_t>(*tail)];
  const auto rest = ModelSpace(*model, RestPose(*model));
  parts.height = Vector3(rest[static_cast<std::size_t>(*model->Joint("socket.head"))][3]).y + 0.25f;

  const float chest = body.InverseTransformPoint(bone("upper_arm.L").position()).y;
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
