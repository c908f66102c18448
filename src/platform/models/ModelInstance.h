#pragma once
// A model put into the scene: one object per joint at its rest pose (the roots under `parent`)
// and one object per part under `parent` with a renderer of the part's mesh, a
// SkinnedMeshRenderer bent by the bones when the part is skinned, else a MeshRenderer. Each
// renderer starts with a material of the part's colour, named after the part's material.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/models/ModelAsset.h"
#include "platform/render/Renderer.h"

struct ModelInstance {
  std::vector<Ref<Transform>> bones;     // in the model's joint order
  std::vector<Ref<Renderer>> renderers;  // in the model's part order
  std::vector<const ModelPart*> parts;   // the part each renderer draws
};

// Only the parts of `node` when given, else every part.
ModelInstance InstantiateModel(const ModelAsset& model, Transform& parent, std::string_view node = {});
