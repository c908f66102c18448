#pragma once
// The "Customizations" screen: the preview monkey, the four category panels, buy / equip /
// equipped, the not-enough-coins panel, the reward button, next and back.
// Item ids index the category's item list (filled by its ItemSelection panel) and its visual list
// (characterSkins, OutFits, Glasses, Hats). Skins are textures set as "_BaseMap" of the preview
// body's own material; the other categories are objects on the preview monkey switched on and
// off. Previewing an item does not equip it: only EquipItem stores the choice.
// Ids outside a list are ignored for that list (the catalogue and the stored ids should agree).
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

class Item;
class SkinnedMeshRenderer;
class Text;

class CharacterCustomizations : public Behaviour {
 public:
  MaterialPtr characterMat;
  Ref<GameObject> LoadingPanel;
  Ref<Text> Coins;
  Ref<GameObject> character;
  Ref<SkinnedMeshRenderer> characterMesh;
  int currentSkin = 0, currentGlasses = 0, currentOutfit = 0, currentHat = 0;
  Ref<GameObject> selectBtn, selectedBtn, buyBtn;
  Ref<GameObject> notEnoughCoinsPanel;
  int selectedSkin = 0, selectedOutfit = 0, selectedGlasses = 0, selectedHat = 0;
  int currentCategory = 0;
  std::vector<Ref<GameObject>> categoryPanel;
  std::vector<Ref<Item>> SkinItems, OutfitItems, GlassesItems, HatItems;
  Ref<Item> currentItem;
  std::vector<TexturePtr> characterSkins;
  std::vector<Ref<GameObject>> Glasses, OutFits, Hats;

  void ChangeCategoryPanel(int id);
  void SelectSkin(int id);
  void SelectOutfit(int id);
  void SelectGlasses(int id);
  void SelectHat(int id);
  void EquipItem();
  void BuyItem();
  // Wallet::kRewardedAdReward coins at once (the rewarded ad is not waited for); hides the not-enough-coins panel.
  void rewardCoins();
  void CheatMoney();
  void NextBtn();
  void BackBtn();
  void LoadSelectedScene(std::string_view sceneName);

  // By ItemSelection::ItemType (Skin 0, Outfit 1, Glasses 2, Hat 3): the Select… of that
  // category, and its item list.
  void Select(int category, int id);
  std::vector<Ref<Item>>& ItemsOf(int category);

 protected:
  void Start() override;

 private:
  // The previewed id of a category; its visual objects (empty for skins).
  int& CurrentOf(int category);
  std::vector<Ref<GameObject>>* ObjectsOf(int category);
  void ShowCoins();
};
