#pragma once
// A renderer of a character's body. With bones set (one per bone of a skinned mesh, in the mesh's
// order) the window bends the mesh by them: each vertex follows its bones' current world
// matrices times their bindposes. Without bones the mesh is drawn rigidly with the object.
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/render/Renderer.h"

class SkinnedMeshRenderer : public Renderer {
 public:
  std::vector<Ref<Transform>> bones;
};
