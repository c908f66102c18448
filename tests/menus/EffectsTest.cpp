/*
 * Exercises three menu effects: a colour gradient over text meshes, a looping sprite animation,
 * and items that vanish with an effect when tapped. The gradient tests call ModifyMesh directly
 * and inspect the vertex stream, while the other two advance an Engine in small steps and look at
 * the resulting state. Tapped items return by game time, so those tests also depend on Time's
 * scale.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "menus/ClickItem.h"
#include "menus/MultiTextGradient.h"
#include "menus/UISpriteAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Image.h"

namespace {

UIVertex At(float x, float y) {
  UIVertex v;
  v.position = {x, y, 0};
  return v;
}

// Glyph quads given by their top and bottom, in the builder's stream order.
void AddGlyphs(VertexHelper& vh, std::initializer_list<std::pair<float, float>> glyphs) {
  // Corners run top left, top right, bottom right, bottom left. The stream expands a quad into two
  // triangles, six vertices, so offset 0 is a top corner and offset 4 the bottom left one. The
  // second quad therefore has its top at index 6 and its bottom at index 10.
  for (auto [top, bottom] : glyphs) vh.AddUIVertexQuad({At(0, top), At(1, top), At(1, bottom), At(0, bottom)});
}

struct GradientTest : ::testing::Test {
  Engine engine;
  MultiTextGradient& effect = GameObject::Create("Title").AddComponent<MultiTextGradient>();
  std::vector<UIVertex> Run(VertexHelper& vh) {
    effect.ModifyMesh(vh);
    std::vector<UIVertex> out;
    vh.GetUIVertexStream(out);
    return out;
  }
};

// The colour factor is measured over the whole block, not per glyph. The second glyph ends at 5 in
// a block from 10 to 0, so its factor is (10 - 5) / 10 = 0.5, an even mix of red and blue.
TEST_F(GradientTest, TwoColoursGiveEachGlyphTheColoursOfItsOwnHeight) {
  effect.colors = {{1, 0, 0, 1}, {0, 0, 1, 1}};
  VertexHelper vh;
  AddGlyphs(vh, {{10, 0}, {10, 5}});  // the block runs from 10 down to 0
  auto out = Run(vh);
  ASSERT_EQ(out.size(), 12u);
  EXPECT_EQ(out[0].color, Color32::FromColor({1, 0, 0, 1}));         // first glyph's top: colour 0
  EXPECT_EQ(out[4].color, Color32::FromColor({0, 0, 1, 1}));         // its bottom: colour 1
  EXPECT_EQ(out[10].color, Color32::FromColor({0.5f, 0, 0.5f, 1}));  // second glyph ends at mid-height
}

// Three colours make two bands that meet at y = 5, so the single glyph is cut into two quads and
// its 6 vertices become 12. Both sides of the cut must carry the middle colour, or a seam would be
// visible.
TEST_F(GradientTest, ThreeColoursCutAGlyphAtTheMiddleWithTheMiddleColourOnBothSides) {
  effect.colors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
  VertexHelper vh;
  AddGlyphs(vh, {{10, 0}});
  auto out = Run(vh);
  ASSERT_EQ(out.size(), 12u);
  const Color32 middle = Color32::FromColor({0, 1, 0, 1});
  EXPECT_FLOAT_EQ(out[4].position.y, 5);  // the upper slice's bottom
  EXPECT_FLOAT_EQ(out[6].position.y, 5);  // the lower slice's top
  EXPECT_EQ(out[4].color, middle);
  EXPECT_EQ(out[6].color, middle);
  EXPECT_EQ(out[10].color, Color32::FromColor({0, 0, 1, 1}));
}

// All the glyphs lie at height 3, so the block's height is 0 and a plain division would yield NaN.
// The factor has to fall back to 0, which is the first colour.
TEST_F(GradientTest, ZeroHeightsGiveFiniteVerticesWithFactorZero) {
  effect.colors = {{1, 0, 0, 1}, {0, 0, 1, 1}};
  for (auto glyphs : {std::initializer_list<std::pair<float, float>>{{3, 3}, {3, 3}}}) {
    VertexHelper vh;
    AddGlyphs(vh, glyphs);
    auto out = Run(vh);
    ASSERT_EQ(out.size(), 12u);
    for (const UIVertex& v : out) {
      EXPECT_TRUE(std::isfinite(v.position.y));
      EXPECT_EQ(v.color, Color32::FromColor({1, 0, 0, 1}));
    }
  }
}

TEST_F(GradientTest, OneColourOrAnEmptyTextLeavesTheMeshAlone) {
  effect.colors = {{1, 0, 0, 1}};
  VertexHelper vh;
  AddGlyphs(vh, {{10, 0}});
  auto out = Run(vh);
  ASSERT_EQ(out.size(), 6u);
  // The helper sets no colour, so a default Color32 shows that the effect did not touch the
  // vertex.
  EXPECT_EQ(out[0].color, Color32{});
  VertexHelper empty;
  effect.colors = {{1, 0, 0, 1}, {0, 0, 1, 1}};
  EXPECT_TRUE(Run(empty).empty());
}

TEST(SpriteAnimationTest, StepsEverySpeedSecondsAndResumesItsIndex) {
  Engine engine;
  GameObject& go = GameObject::Create("Spinner");
  auto& image = go.AddComponent<Image>();
  auto frames = std::vector<SpritePtr>{Sprite::Create("a"), Sprite::Create("b"), Sprite::Create("c")};
  // The object stays inactive until the image, frames and speed are set, so the animation is not
  // enabled with empty fields.
  go.SetActive(false);
  auto& anim = go.AddComponent<UISpriteAnimation>();
  anim.m_Image = image;
  anim.m_SpriteArray = frames;
  anim.m_Speed = 0.1f;
  go.SetActive(true);
  engine.RunFor(0.25, 0.01);  // two steps: a, b
  EXPECT_EQ(image.sprite, frames[1]);
  // The index names the sprite to show next, so it is 2 while frame 1 is on screen. The second
  // spent inactive below must not advance it.
  EXPECT_EQ(anim.m_IndexSprite, 2);
  go.SetActive(false);
  engine.RunFor(1, 0.01);
  go.SetActive(true);
  engine.RunFor(0.15, 0.01);  // resumes at c, then wraps to a
  EXPECT_EQ(image.sprite, frames[2]);
  engine.RunFor(0.1, 0.01);
  EXPECT_EQ(image.sprite, frames[0]);
}

// Two tagged props in front of a camera, tapped through a scripted pointer.
struct ClickItemTest : ::testing::Test {
  Engine engine;
  std::shared_ptr<ScriptedInput> input = std::make_shared<ScriptedInput>();
  ClickItem* clicker = nullptr;
  Camera* camera = nullptr;
  int effectsMade[2] = {0, 0};

  void SetUp() override {
    Input::AddSource(input);
    GameObject& cam = GameObject::Create("Camera");
    cam.transform().SetPosition({0, 0, -10});
    camera = &cam.AddComponent<Camera>();
    clicker = &cam.AddComponent<ClickItem>();
    cam.AddComponent<AudioSource>().playOnAwake = false;
    clicker->camera = *camera;
    // The builder runs when an effect is instantiated, so the counters tell which entry of the
    // list was used.
    for (int i = 0; i < 2; ++i)
      clicker->CollectedEffect.emplace_back("Fx" + std::to_string(i), [this, i](GameObject&) { ++effectsMade[i]; });
    clicker->ItemSounds = {AudioClip::Create("a", 0.2f)};
    Prop("A", {-2, 0, 0}, "Item");
    Prop("B", {2, 0, 0}, "Item");
    Prop("Plain", {0, 3, 0}, "Untagged");
    engine.Step(1.0 / 60);
  }
  // The source was added to the shared Input, so it is taken out again after the test.
  void TearDown() override { Input::RemoveSource(*input); }

  GameObject& Prop(const char* name, Vector3 at, const char* tag) {
    GameObject& go = GameObject::Create(name);
    go.tag = tag;
    go.transform().SetPosition(at);
    go.AddComponent<SphereCollider>(0.8f);
    return go;
  }
  // The prop must be visible, because Find returns null for a hidden one and the result is
  // dereferenced at once. Its position is projected through the camera so the pointer lands on it.
  void Tap(const char* name) {
    const Vector3 screen = camera->WorldToScreenPoint(GameObject::Find(name)->transform().position());
    input->SetPointer({screen.x, screen.y});
    input->Tap(KeyCode::Mouse0);
    engine.Step(1.0 / 60);
    engine.Step(1.0 / 60);
  }
};

TEST_F(ClickItemTest, TapsCycleTheEffectsAndTheItemComesBackAfterPointNineSecondsOfGameTime) {
  Tap("A");
  EXPECT_EQ(GameObject::Find("A"), nullptr);  // hidden
  Tap("B");
  EXPECT_EQ(effectsMade[0], 1);
  EXPECT_EQ(effectsMade[1], 1);
  // With two effects the counter goes 0, 1 and back to 0.
  EXPECT_EQ(clicker->EffectCount, 0);
  Time::SetTimeScale(0);
  engine.RunFor(2);
  EXPECT_EQ(GameObject::Find("B"), nullptr);  // paused: still hidden
  Time::SetTimeScale(1);
  // Slightly more than 0.9 seconds, enough for both items to return once time runs again.
  engine.RunFor(0.95);
  EXPECT_NE(GameObject::Find("A"), nullptr);
  EXPECT_NE(GameObject::Find("B"), nullptr);
}

TEST_F(ClickItemTest, UntaggedObjectsAreLeftAlone) {
  // This prop has the same collider as the others, so its tag alone decides the outcome.
  Tap("Plain");
  EXPECT_NE(GameObject::Find("Plain"), nullptr);
  EXPECT_EQ(effectsMade[0] + effectsMade[1], 0);
}

}  // namespace
