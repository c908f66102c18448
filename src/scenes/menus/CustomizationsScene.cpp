/*
 * Builds the shop screen around one CharacterCustomizations component: a preview monkey on a
 * stage, four category tabs each with a panel for item cards, the buy, equip and reward buttons,
 * and a popup for too few coins. The body is built first, the wardrobe is built on it, and the
 * card details then draw on both wardrobe and catalog. A category is known by one number from 0 to
 * 3, which indexes the captions, the pref keys, the catalog, the marks and the panels. Presses
 * reach the component through a Ref tested at click time.
 */
#include <string>

#include "game/PrefKeys.h"
#include "game/Role.h"
#include "menus/CharacterCustomizations.h"
#include "menus/Item.h"
#include "menus/ItemSelection.h"
#include "platform/core/Debug.h"
#include "platform/core/Prefab.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/items/ItemCatalog.h"
#include "scenes/menus/ItemCardMarks.h"
#include "scenes/menus/ItemGrid.h"
#include "scenes/menus/ItemIcon.h"
#include "scenes/menus/MenuScenes.h"
#include "scenes/menus/MenuScreen.h"
#include "scenes/menus/PriceShortfall.h"
#include "scenes/templates/Wardrobe.h"

namespace {
// Indexed by category, so the order must match PrefKeys::CategoryKeys and the catalog, where
// category 0 is skins.
const char* const kTabCaptions[] = {"Skins", "Outfits", "Glasses", "Hats"};
constexpr Vector2 kCardSize{200, 220};

SpritePtr CardFace() { return Sprite::Create("panel", kCardSize, SpriteShape::RoundedRect); }

// The item button template: icon, name, price badge and the "Select" caption once owned.
Prefab ItemButtonTemplate() {
  return Prefab("ItemButton", [](GameObject& root) {
    root.AddComponent<RectTransform>().sizeDelta = kCardSize;
    auto& face = root.AddComponent<Image>();
    face.color = HudColors::card;
    face.sprite = CardFace();
    auto& item = root.AddComponent<Item>();
    item.btn = root.AddComponent<Button>();
    Image& icon =
        MakePanel("Icon", root.transform(), UiPlace::At({0.5f, 1}, {0, -10}, {108, 108}), Color::white(), false);
    // Takes no raycasts, so a press on the icon is left to the card's own button.
    icon.raycastTarget = false;
    item.img = icon;
    // ItemCardMarks finds this label by its object name, "Name", and fills in the text, so the
    // name must stay the same in both places.
    MakeLabel("Name", root.transform(), UiPlace::At({0.5f, 1}, {0, -120}, {184, 36}), "", 26).raycastTarget = false;
    Image& badge =
        MakePanel("PriceHolder", root.transform(), UiPlace::At({0.5f, 0}, {0, 10}, {170, 50}), HudColors::button);
    badge.raycastTarget = false;
    item.PriceHolder = badge.gameObject();
    item.priceText = MakeLabel("PriceText", badge.transform(), UiPlace::Fill(), "", 30, TextAnchor::MiddleCenter,
                               HudColors::buttonText);
    // Shares the price badge's rectangle, so it starts hidden and the two should not show
    // together. ItemCardMarks writes "Select" or "Equipped" into it once the item is unlocked.
    Text& description = MakeLabel("Description", root.transform(), UiPlace::At({0.5f, 0}, {0, 10}, {170, 50}), "", 30);
    description.gameObject().SetActive(false);
    item.Description = description;
  });
}

// A skin's icon is drawn in the colours the preview monkey wears it in (the free one is its own fur).
std::vector<ItemSelection::ItemDetails> DetailsOf(int category, const CatalogCategory& items, const Wardrobe& worn) {
  std::vector<ItemSelection::ItemDetails> details;
  for (const CatalogItem& item : items.items) {
    // The id is the item's position in its category, which is also how the name lists of
    // ItemCardMarks are indexed.
    const auto id = details.size();
    // Only this copy takes the worn texture; a skin with no entry in the wardrobe keeps the
    // catalog's.
    CatalogItem shown = item;
    if (category == 0 && id < worn.skins.size()) shown.texture = worn.skins[id];
    details.push_back({static_cast<int>(id), ItemIconSprite(category, shown), item.price, item.unlocked});
  }
  return details;
}

void MakeStage() {
  GameObject& stage = GameObject::Create("Stage");
  // The cylinder is 0.2 high, so centred at -0.1 its top is at 0, the height at which the preview
  // monkey is placed.
  stage.transform().SetPosition({-1.1f, -0.1f, 0});
  auto& r = stage.AddComponent<MeshRenderer>();
  r.mesh = Mesh::Primitive(MeshKind::Cylinder, {1.8f, 0.2f, 1.8f}, "stage");
  r.SetSharedMaterial(Material::Create("Stage", {0.85f, 0.7f, 0.35f}));
}
}  // namespace

void BuildCustomizationsScene() {
  MenuScreen screen = MakeMenuScreen("Customizations", MenuColors::clear, {0, 1.1f, -3.6f}, {0, 0.9f, 0});
  Transform& canvas = screen.canvas->transform();
  auto& shop = GameObject::Create("CharacterCustomizations").AddComponent<CharacterCustomizations>();
  Ref<CharacterCustomizations> c(shop);
  const ItemCatalog& catalog = ItemCatalog::Get();

  MakeStage();
  GameObject& monkey = GameObject::Create("PreviewMonkey");
  monkey.transform().SetPosition({-1.1f, 0, 0});
  monkey.transform().SetRotation(Quat::Euler(0, 200, 0));
  // The monkey of the role just picked: a hunter's monkey or a runner's gorilla.
  const bool hunter = StoredRole() == Role::Hunter;
  MonkeyBody body = BuildMonkeyBody(monkey, hunter ? MonkeyBodyOptions::Monkey() : MonkeyBodyOptions::Gorilla());
  // Must come before the category loop, since DetailsOf reads the wardrobe's skins for the icons.
  Wardrobe wardrobe = BuildWardrobe(body, catalog);
  shop.character = monkey;
  shop.characterMesh = body.bodyRenderer;
  shop.characterSkins = wardrobe.skins;
  shop.OutFits = wardrobe.outfits;
  shop.Glasses = wardrobe.glasses;
  shop.Hats = wardrobe.hats;
  // The preview starts on the equipped items, so a first preview hides the right object.
  shop.currentSkin = PlayerPrefs::GetInt(PrefKeys::Skin);
  shop.currentOutfit = PlayerPrefs::GetInt(PrefKeys::Outfit);
  shop.currentGlasses = PlayerPrefs::GetInt(PrefKeys::Glasses);
  shop.currentHat = PlayerPrefs::GetInt(PrefKeys::Hat);

  // At the top left, clear of the banner at the top centre.
  MakeLabel("Title", canvas, UiPlace::At({0, 1}, {40, -30}, {500, 110}), "Shop", 84, TextAnchor::MiddleLeft);
  shop.Coins = MakeCoinBox(canvas);

  auto& marks = shop.gameObject().AddComponent<ItemCardMarks>();
  marks.shop = shop;
  marks.card = CardFace();
  // Comes from its own CardFace call, because its layers are replaced below and the plain face
  // must stay as it is.
  marks.selectedCard = CardFace();
  // The base layer comes first and the ring after it. Both carry their own colours, which is why
  // ItemCardMarks tints this face white and the plain one with the card colour.
  marks.selectedCard->layers = {{SpriteShape::RoundedRect, {0, 0}, {1, 1}, HudColors::card, 0},
                                {SpriteShape::RoundedRect, {0, 0}, {1, 1}, HudColors::button, 0.04f}};

  const Prefab itemButton = ItemButtonTemplate();
  for (int category = 0; category < 4; ++category) {
    // One key names the tab, the panel and the grid and goes to ItemSelection as itemName; the
    // catalog loads the category's file under the same key.
    const std::string key(PrefKeys::CategoryKeys[static_cast<size_t>(category)]);
    Button& tab = MakeButton(
        key + "Tab", canvas, UiPlace::At({1, 1}, {-900 + category * 220.f, -150}, {200, 80}), kTabCaptions[category],
        [c, category] {
          if (c) c->ChangeCategoryPanel(category);
        },
        HudColors::secondaryButton);
    // Tabs are stored by category and names are appended in item order, so ItemCardMarks can look
    // them up by category and item id.
    marks.tabs[static_cast<size_t>(category)] = tab.GetComponent<Image>();
    for (const CatalogItem& item : catalog.categories[static_cast<size_t>(category)].items)
      marks.names[static_cast<size_t>(category)].push_back(item.name);
    Image& panel = MakePanel(key + "Panel", canvas, UiPlace::At({1, 1}, {-30, -250}, {900, 560}), HudColors::panel);
    GameObject& grid = MakeUiObject(key + "Grid", panel.transform(), UiPlace::Fill({0, 0}, {1, 1}, 24));
    auto& cells = grid.AddComponent<ItemGrid>();
    // The panel's inset leaves 512 units of height, room for two rows of cards: 2 x 220 + 24 =
    // 464.
    cells.columns = 4;
    cells.spacing = {16, 24};  // four 200-unit cells fill the 852 units inside the panel's inset
    auto& selection = panel.gameObject().AddComponent<ItemSelection>();
    // The cast relies on ItemType's values following the category numbers.
    selection.itemType = static_cast<ItemSelection::ItemType>(category);
    selection.itemObj = itemButton;
    selection.itemName = key;
    selection.parentObj = grid.transform();
    selection.itemDetials = DetailsOf(category, catalog.categories[static_cast<size_t>(category)], wardrobe);
    selection.customizationController = shop;
    // The panels all lie in the same place, so just the current category's is active at the start.
    // They are stored in category order.
    panel.gameObject().SetActive(category == shop.currentCategory);
    shop.categoryPanel.emplace_back(panel.gameObject());
  }

  Transform& actions = MakeUiObject("Actions", canvas, UiPlace::At({1, 0}, {-30, 160}, {900, 120})).transform();
  // Buy, Equip and the equipped marker share one rectangle in the middle of Actions, so their
  // active states decide which is seen.
  shop.buyBtn = MakeButton("BuyButton", actions, UiPlace::At({0.5f, 0.5f}, {0, 0}, {360, 110}), "Buy", [c] {
                  if (c) c->BuyItem();
                }).gameObject();
  shop.selectBtn = MakeButton("EquipButton", actions, UiPlace::At({0.5f, 0.5f}, {0, 0}, {360, 110}), "Equip", [c] {
                     if (c) c->EquipItem();
                   }).gameObject();
  // Opaque: it sits over the Equip button, which stays up under it while the item is worn.
  shop.selectedBtn = MakePanel("EquippedMarker", actions, UiPlace::At({0.5f, 0.5f}, {0, 0}, {360, 110}),
                               {HudColors::card.r, HudColors::card.g, HudColors::card.b, 1})
                         .gameObject();
  MakeLabel("Text", shop.selectedBtn->transform(), UiPlace::Fill(), "Equipped", 46);
  // Both start hidden, so that neither is offered before the state of the previewed item is known.
  shop.buyBtn->SetActive(false);
  shop.selectBtn->SetActive(false);

  MakeButton(
      "RewardButton", canvas, UiPlace::At({0, 1}, {40, -260}, {380, 100}), "+200 coins",
      [c] {
        if (c) c->rewardCoins();
      },
      HudColors::secondaryButton);
  // In other builds the button is not created at all, rather than hidden.
  if (Debug::isDebugBuild())
    MakeButton(
        "CheatMoneyButton", canvas, UiPlace::At({0, 0}, {440, 180}, {300, 100}), "+1000 (dev)",
        [c] {
          if (c) c->CheatMoney();
        },
        HudColors::secondaryButton);
  BackVia(*screen.canvas, MakeButton(
                              "BackButton", canvas, UiPlace::At({0, 0}, {40, 40}, {240, 100}), "Back",
                              [c] {
                                if (c) c->BackBtn();
                              },
                              HudColors::secondaryButton));
  MakeButton("NextButton", canvas, UiPlace::At({1, 0}, {-40, 30}, {320, 110}), "Next", [c] {
    if (c) c->NextBtn();
  });

  Popup broke = MakePopup("NotEnoughCoinsPanel", canvas, UiPlace::At({0.5f, 0.5f}, {0, 0}, {900, 460}));
  MakeLabel("NotEnoughText", broke.panel, UiPlace::At({0.5f, 1}, {0, -40}, {800, 110}), "Not enough coins", 64);
  // Sits on the cover, so it is switched on and off together with the popup.
  auto& shortfall = broke.cover.AddComponent<PriceShortfall>();
  shortfall.shop = shop;
  shortfall.text = MakeLabel("ShortfallText", broke.panel, UiPlace::At({0.5f, 1}, {0, -160}, {820, 70}), "", 38);
  MakeButton("PanelRewardButton", broke.panel, UiPlace::At({0.5f, 0}, {-200, 50}, {360, 110}), "+200 coins", [c] {
    if (c) c->rewardCoins();
  });
  // The close callback keeps a Ref to the cover, as the Popup value itself is local to this
  // function.
  Ref<GameObject> brokeRef(broke.cover);
  BackVia(broke.cover, MakeButton(
                           "PanelCloseButton", broke.panel, UiPlace::At({0.5f, 0}, {200, 50}, {300, 110}), "Close",
                           [brokeRef] {
                             if (brokeRef) brokeRef->SetActive(false);
                           },
                           HudColors::secondaryButton));
  broke.cover.SetActive(false);
  shop.notEnoughCoinsPanel = broke.cover;

  shop.LoadingPanel = AddLoadingPanel(screen);
}
