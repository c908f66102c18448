#pragma once
// A component that rewrites the mesh of a UI graphic on its object each time that mesh is built
// (Text::PopulateMesh runs every effect on the object, in component order). The effect decides
// itself whether to act: ModifyMesh is called even while the effect is disabled, and IsActive()
// tells it whether it should.
#include "platform/core/Component.h"
#include "platform/ui/VertexHelper.h"

class BaseMeshEffect : public Component {
 public:
  virtual void ModifyMesh(VertexHelper& vh) = 0;
  bool IsActive() const { return isActiveAndEnabled(); }
};
