/*
 * Checks the state that rendering reads, without drawing: materials, quality, scale factors, a
 * particle burst and asset ids. The settings are reached through static calls but belong to the
 * current Engine, so those tests create one first, and a new Engine starts again from the
 * defaults.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/ScalableBufferManager.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace {

TEST(MaterialTest, RendererInstanceLeavesTheSharedMaterialAlone) {
  Engine engine;
  MaterialPtr shared = Material::Create("Body", Color(0, 1, 0));
  TexturePtr skin = Texture::Create("Skin_2");
  auto& a = GameObject::Create("A").AddComponent<SkinnedMeshRenderer>();
  auto& b = GameObject::Create("B").AddComponent<MeshRenderer>();
  a.SetSharedMaterial(shared);
  b.SetSharedMaterial(shared);

  // The first call copies the shared material and puts the copy in this renderer; later calls
  // return that copy, and so does sharedMaterial().
  MaterialPtr own = a.material();
  EXPECT_NE(own, shared);
  EXPECT_EQ(a.material(), own);  // made once
  EXPECT_EQ(a.sharedMaterial(), own);
  EXPECT_EQ(own->name, "Body (Instance)");
  EXPECT_EQ(own->color, Color(0, 1, 0));

  own->SetTexture("_BaseMap", skin);
  own->color = Color::black();
  EXPECT_EQ(shared->GetTexture("_BaseMap"), nullptr);
  EXPECT_EQ(b.sharedMaterial()->color, Color(0, 1, 0));

  // Changing the shared material reaches every renderer still using it.
  shared->SetMainTextureOffset({0, 0.25f});
  // Both texture names give the main texture's offset.
  EXPECT_EQ(b.sharedMaterial()->GetTextureOffset("_BaseMap"), Vector2(0, 0.25f));
  EXPECT_EQ(b.sharedMaterial()->GetTextureOffset("_MainTex"), Vector2(0, 0.25f));
}

TEST(QualitySettingsTest, LevelsAreNamedAndClamped) {
  Engine engine;
  EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"Low", "Mid", "High"}));
  // Pairs of level asked and level got: 3 and 99 end at 2, the highest, and -1 at 0.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {-1, 0}, {99, 2}};
  for (auto [asked, got] : cases) {
    QualitySettings::SetQualityLevel(asked);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), got) << asked;
  }
}

TEST(RenderPipelineTest, ScaleAndBufferFactorsAreClampedPerEngine) {
  {
    // This engine is gone before the next is made, so the values read later cannot be left over
    // from it.
    Engine engine;
    RenderPipeline::SetRenderScale(0.01f);
    EXPECT_FLOAT_EQ(RenderPipeline::renderScale(), 0.1f);
    RenderPipeline::SetUseSRPBatcher(false);
    ScalableBufferManager::ResizeBuffers(0.7f, 1.5f);
    EXPECT_FLOAT_EQ(ScalableBufferManager::widthScaleFactor(), 0.7f);
    // The height factor is capped at 1, so 1.5 is cut, while 0.7 passes unchanged.
    EXPECT_FLOAT_EQ(ScalableBufferManager::heightScaleFactor(), 1.f);
  }
  Engine fresh;
  EXPECT_FLOAT_EQ(RenderPipeline::renderScale(), 1.f);
  EXPECT_TRUE(RenderPipeline::useSRPBatcher());
  EXPECT_FLOAT_EQ(ScalableBufferManager::widthScaleFactor(), 1.f);
}

TEST(ParticleSystemTest, PlaysWhereItsObjectStandsForItsLifetime) {
  Engine engine;
  GameObject& go = GameObject::Create("Poof");
  auto& ps = go.AddComponent<ParticleSystem>();  // plays on awake, at the origin
  EXPECT_TRUE(ps.isPlaying());
  ps.Stop();
  // Gives the burst from awake time to die out, so what follows concerns the second one only.
  engine.RunFor(1);
  EXPECT_FALSE(ps.IsAlive());

  go.transform().SetPosition({3, 0, 4});
  ps.Play();
  go.transform().SetPosition({9, 9, 9});
  // The position is taken when Play is called; moving the object afterwards does not carry the
  // burst along.
  EXPECT_EQ(ps.emitPosition(), Vector3(3, 0, 4));
  engine.RunFor(ps.burst.lifetime / 2);
  EXPECT_TRUE(ps.isPlaying());
  // One and a half lifetimes have now passed since Play.
  engine.RunFor(ps.burst.lifetime);
  EXPECT_FALSE(ps.isPlaying());
}

}  // namespace

namespace {
// A GPU cache keyed by address would take a mesh made where a freed one lived for the freed one.
TEST(AssetIdTest, NoTwoAssetsShareAnIdNotEvenACopyOrOneMadeWhereAFreedOneLived) {
  MeshPtr first = Mesh::Primitive(MeshKind::Custom);
  // Kept only to compare addresses; it is not dereferenced after the mesh is freed.
  const Mesh* address = first.get();
  const std::uint64_t firstId = first->id.value();
  Mesh copy = *first;
  EXPECT_NE(copy.id.value(), firstId);
  first.reset();
  // Reuse of the address is up to the allocator, so several tries are made; each mesh is freed
  // before the next round.
  for (int i = 0; i < 64; ++i) {
    MeshPtr next = Mesh::Primitive(MeshKind::Custom);
    EXPECT_NE(next->id.value(), firstId);
    if (next.get() == address) break;  // the allocator reused the address: the id still differs
  }
  TexturePtr a = Texture::Create("A"), b = Texture::Create("A");
  EXPECT_NE(a->id.value(), b->id.value());
}
}  // namespace
