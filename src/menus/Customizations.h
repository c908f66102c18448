#pragma once
// Dresses a character of the match with the equipped items on its first frame: the stored skin
// as "_BaseMap" of the body's own material, and the stored outfit, glasses and hat objects
// switched on. Every item object is expected hidden until then; nothing else is changed.
// A stored id outside a list leaves that list alone.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

class SkinnedMeshRenderer;

class Customizations : public Behaviour {
 public:
  int selectedSkin = 0, selectedOutfit = 0, selectedGlasses = 0, selectedHat = 0;
  Ref<SkinnedMeshRenderer> characterMesh;
  MaterialPtr characterMat;
  std::vector<TexturePtr> Skins;
  std::vector<Ref<GameObject>> OutFits, Glasses, Hats;

 protected:
  void Start() override;
};
