/*
 * Builds scene objects from a model: bones first, since skinned renderers take the finished bone
 * list, then one object with a renderer for each wanted part.
 */
#include "platform/models/ModelInstance.h"

#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace {
Transform& Child(Transform& parent, const std::string& name) {
  GameObject& go = GameObject::Create(name);
  go.layer = parent.gameObject().layer;
  go.transform().SetParent(&parent, false);
  return go.transform();
}
}  // namespace

ModelInstance InstantiateModel(const ModelAsset& model, Transform& parent, std::string_view node) {
  ModelInstance out;
  for (const ModelJoint& j : model.joints) {
    // Parents come earlier in the joint list, so the parent's bone already exists here.
    Transform& parentBone = j.parent >= 0 ? *out.bones[static_cast<std::size_t>(j.parent)] : parent;
    Transform& bone = Child(parentBone, j.name);
    bone.SetLocalPosition(j.rest.position);
    bone.SetLocalRotation(j.rest.rotation);
    bone.SetLocalScale(j.rest.scale);
    out.bones.emplace_back(&bone);
  }
  for (const ModelPart& part : model.parts) {
    // The filter skips parts but never bones, so bone indices stay valid.
    if (!node.empty() && part.name != node) continue;
    GameObject& go = Child(parent, part.name + "_" + part.material).gameObject();
    Renderer* r = nullptr;
    if (part.mesh->skinned() && !out.bones.empty()) {
      auto& skinned = go.AddComponent<SkinnedMeshRenderer>();
      skinned.bones = out.bones;
      r = &skinned;
    } else {
      r = &go.AddComponent<MeshRenderer>();
    }
    r->mesh = part.mesh;
    r->SetSharedMaterial(Material::Create(part.material, part.color));
    out.renderers.emplace_back(r);
    // Points into the model, which must therefore outlive the instance's use of `parts`.
    out.parts.push_back(&part);
  }
  return out;
}
