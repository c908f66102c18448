// What the monkeys wear: the free skin is each body's own fur (the runner's gorilla black like its
// side, the hunter's monkey brown), a bought skin is the catalogue's on either, in the shop's
// preview and on the match's player alike.
#include <gtest/gtest.h>

#include "game/PrefKeys.h"
#include "menus/Customizations.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "scenes/items/ItemCatalog.h"
#include "scenes/templates/MonkeyBody.h"
#include "scenes/templates/PlayerTemplates.h"
#include "scenes/templates/Wardrobe.h"

namespace {
// All three channels must be low, so a dark but strongly tinted fur such as (0.1, 0.1, 0.4) does
// not count.
bool Dark(const Texture& t) { return t.primary.r < 0.2f && t.primary.g < 0.2f && t.primary.b < 0.2f; }
// Tests the order and the gaps of the channels, not the brightness: (0.4, 0.25, 0.15) passes, as
// 0.4 > 0.35 and 0.25 > 0.2, while a grey or black with equal channels fails.
bool Brown(const Texture& t) { return t.primary.r > t.primary.g + 0.1f && t.primary.g > t.primary.b + 0.05f; }

TEST(WardrobeTest, TheFreeSkinIsTheBodysOwnFurAndTheBoughtOnesTheCatalogues) {
  Engine engine;
  const ItemCatalog& catalog = ItemCatalog::Get();
  for (const bool gorilla : {true, false}) {
    GameObject& monkey = GameObject::Create("Monkey");
    const MonkeyBody body =
        BuildMonkeyBody(monkey, gorilla ? MonkeyBodyOptions::Gorilla() : MonkeyBodyOptions::Monkey());
    const Wardrobe w = BuildWardrobe(body, catalog);
    // The skins are matched with the catalogue by index below, so the lengths must agree first.
    ASSERT_EQ(w.skins.size(), catalog.categories[0].items.size());
    // The very same texture object as on the body, not just one of a similar colour.
    EXPECT_EQ(w.skins[0], body.bodyRenderer->material()->mainTexture()) << gorilla;
    EXPECT_TRUE(gorilla ? Dark(*w.skins[0]) : Brown(*w.skins[0])) << gorilla;
    // Starts at 1 because entry 0 is the body's own fur, which depends on the body; the bought
    // skins are the same textures for both.
    for (size_t id = 1; id < w.skins.size(); ++id) EXPECT_EQ(w.skins[id], catalog.categories[0].items[id].texture);
  }
}

TEST(WardrobeTest, ThePlayersMonkeyWearsItsOwnFurUntilASkinIsBought) {
  const ItemCatalog& catalog = ItemCatalog::Get();
  const struct {
    bool runner;
    // The index into the catalogue's skins; 0 is the free one.
    int skin;
  } cases[] = {{true, 0}, {false, 0}, {true, 2}, {false, 2}};
  for (const auto c : cases) {
    // A new engine for each case, so no monkey from the case before is left in it.
    Engine engine;
    // Stored before the player is made and started, so that its Customizations finds the choice.
    PlayerPrefs::SetInt(PrefKeys::Skin, c.skin);
    GameObject* player = Instantiate(c.runner ? RunnerPlayerTemplate() : HunterPlayerTemplate());
    ASSERT_NE(player, nullptr);
    // The skin is put on when the components start, which takes a step.
    engine.Step(1.0 / 60);
    const Customizations* worn = player->GetComponent<Customizations>();
    ASSERT_TRUE(worn && worn->characterMat);
    const TexturePtr skin = worn->characterMat->mainTexture();
    ASSERT_NE(skin, nullptr);
    // The free skin is judged by its colour, which differs between the sides. Skin 2 must be the
    // catalogue's own texture object for runner and hunter alike.
    if (c.skin == 0)
      EXPECT_TRUE(c.runner ? Dark(*skin) : Brown(*skin)) << "runner " << c.runner;
    else
      EXPECT_EQ(skin, catalog.categories[0].items[static_cast<size_t>(c.skin)].texture) << "runner " << c.runner;
  }
}
}  // namespace
