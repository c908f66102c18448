// The pictures drawn in code: every arena's map and every shop item's icon stay inside their
// image and show what they stand for; the HUD's on-screen controls wait for a touch.
#include <gtest/gtest.h>

#include "game/PrefKeys.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Graphic.h"
#include "scenes/SceneList.h"
#include "scenes/arena/ArenaLoader.h"
#include "scenes/hud/HudCanvas.h"
#include "scenes/items/ItemCatalog.h"
#include "scenes/menus/ArenaMap.h"
#include "scenes/menus/ItemIcon.h"
#include "scenes/menus/ItemPicture.h"

namespace {
// Checks sprites by the layers and pixels they are made of: maps come from loaded arenas and icons
// from the item catalog, with no scene running, while the touch test steps an engine because it
// looks at live HUD objects. Layer bounds are fractions of the image, 0 to 1 on both axes. Within
// lets a layer overhang by the slack, so 0.02 allows -0.02 to 1.02, and it rejects a layer with no
// width or height.
bool Within(const SpriteLayer& l, float slack) {
  return l.min.x >= -slack && l.min.y >= -slack && l.max.x <= 1 + slack && l.max.y <= 1 + slack && l.min.x < l.max.x &&
         l.min.y < l.max.y;
}

TEST(MenuPicturesTest, EveryArenaMapFitsItsCardAndMarksEachBanana) {
  for (int i = 0; i < kArenaCount; ++i) {
    const ArenaLoadResult loaded = ArenaLoader::Load(i);
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    const SpritePtr map = ArenaMapSprite(*loaded.arena);
    int bananas = 0;
    for (const SpriteLayer& layer : map->layers) {
      EXPECT_TRUE(Within(layer, 0.02f)) << loaded.arena->name;
      // A banana is recognised as a fully opaque circle, so any other circle drawn on a map has to
      // be at least slightly transparent, or the count below goes over.
      if (layer.shape == SpriteShape::Circle && layer.color.a == 1) ++bananas;
    }
    EXPECT_EQ(bananas, static_cast<int>(loaded.arena->bananas.size())) << loaded.arena->name;
    // Strictly more: one layer for each geometry piece and nothing else would not be enough.
    EXPECT_GT(map->layers.size(), loaded.arena->geometry.size());
  }
}

TEST(MenuPicturesTest, EveryItemIconFitsItsTileAndAnItemWithPartsDrawsThem) {
  const ItemCatalog& catalog = ItemCatalog::Get();
  for (int category = 0; category < 4; ++category) {
    const auto& items = catalog.categories[static_cast<size_t>(category)].items;
    // The first item of a category serves as the bare picture, so it must exist and have no parts
    // of its own; with parts it would be compared with its own picture below.
    const SpritePtr none = ItemIconSprite(category, items.front());
    for (const CatalogItem& item : items) {
      const SpritePtr icon = ItemIconSprite(category, item);
      if (category == 0) {  // a skin: a head drawn in layers, inside its tile
        ASSERT_FALSE(icon->layers.empty()) << item.name;
        for (const SpriteLayer& layer : icon->layers) EXPECT_TRUE(Within(layer, 0.05f)) << item.name;
        continue;
      }
      // Anything worn: a picture rendered from its parts, which differs from the bare one's.
      ASSERT_TRUE(icon->pixels) << item.name;
      EXPECT_EQ(icon->pixels->width, kPictureSide) << item.name;
      if (!item.parts.empty()) {
        EXPECT_NE(icon->pixels->rgba, none->pixels->rgba) << item.name;
      }
    }
  }
}

struct TouchCase {
  bool stored;
  bool touched;
  bool shown;
};

TEST(TouchControlsShownTest, HiddenUntilATouchOrTheSetting) {
  const TouchCase cases[] = {{false, false, false}, {false, true, true}, {true, false, true}};
  for (const TouchCase& c : cases) {
    Engine engine;
    PlayerPrefs::SetInt(PrefKeys::TouchControls, c.stored ? 1 : 0);
    HudRefs hud = BuildHudCanvas(nullptr);
    hud.hudCanvas->SetActive(true);
    engine.Step(1.0 / 60);
    // The touch comes after a first frame, so the controls have to turn up in a HUD that is
    // already running.
    if (c.touched) Input::NoteTouch();
    engine.Step(1.0 / 60);
    for (const char* name : {"Joystick", "JumpButton", "RunButton"}) {
      const GameObject* control = GameObject::Find(name);
      ASSERT_NE(control, nullptr) << name;
      // The control object has to be found in every case; hidden means only that its Graphic is
      // disabled.
      EXPECT_EQ(control->GetComponent<Graphic>()->enabled(), c.shown) << name << " " << c.stored << c.touched;
    }
  }
}
}  // namespace
