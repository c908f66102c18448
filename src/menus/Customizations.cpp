/*
 * Reads the four stored ids once in Start and applies each through a bounds-checked lookup, so one
 * stale id does not hold back the other items.
 */
#include "menus/Customizations.h"

#include "game/PrefKeys.h"
#include "menus/MenuHelpers.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/SkinnedMeshRenderer.h"

void Customizations::Start() {
  if (characterMesh) characterMat = characterMesh->material();
  selectedSkin = PlayerPrefs::GetInt(PrefKeys::Skin);
  selectedOutfit = PlayerPrefs::GetInt(PrefKeys::Outfit);
  selectedGlasses = PlayerPrefs::GetInt(PrefKeys::Glasses);
  selectedHat = PlayerPrefs::GetInt(PrefKeys::Hat);
  // Needs both a listed skin and the material fetched above; otherwise the body keeps its texture.
  if (const TexturePtr* skin = At(Skins, selectedSkin); skin && characterMat)
    characterMat->SetTexture("_BaseMap", *skin);
  ShowAt(OutFits, selectedOutfit, true);
  ShowAt(Glasses, selectedGlasses, true);
  ShowAt(Hats, selectedHat, true);
}
