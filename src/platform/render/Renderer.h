#pragma once
// The base of components that draw a mesh with a material. While the component is disabled or
// its object inactive, nothing is drawn.
// sharedMaterial is the material as assigned, possibly shared with other renderers;
// material() gives this renderer its own copy, made on first use (named "<name> (Instance)") and
// kept as its sharedMaterial from then on, so changes to it touch this renderer only.
#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

class Renderer : public Component {
 public:
  MeshPtr mesh;
  bool castShadows = true;
  bool receiveShadows = true;

  const MaterialPtr& sharedMaterial() const { return sharedMaterial_; }
  void SetSharedMaterial(MaterialPtr m) {
    sharedMaterial_ = std::move(m);
    ownsInstance_ = false;
  }
  // Never null: a renderer without a material gets a fresh default one.
  MaterialPtr material();

 private:
  MaterialPtr sharedMaterial_;
  bool ownsInstance_ = false;
};
