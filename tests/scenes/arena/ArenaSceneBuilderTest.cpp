// The arena scene builder: the objects the match picks up, on the layers it queries.
#include <gtest/gtest.h>

#include <optional>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/navigation/NavigationService.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderHint.h"
#include "scenes/SceneList.h"
#include "scenes/arena/ArenaSceneBuilder.h"

namespace {

// Builds each arena in its own engine and holds the references the builder returns against the
// ArenaData they carry, pairing objects and data by index. Physics queries then confirm that the
// colliders are where the data puts them and on the layers expected. SetUp fails fatally when the
// build does, so no test body runs on empty references. The engine is declared before the
// references, so it exists before the build and is destroyed after them.
class BuiltArena : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    refs = BuildArenaScene(GetParam());
    ASSERT_TRUE(refs.ok());
  }
  Engine engine;
  ArenaRefs refs;
};

TEST_P(BuiltArena, MakesTheObjectsTheMatchTakesOver) {
  const ArenaData& a = refs.arena;
  EXPECT_TRUE(refs.navMeshBaked);
  EXPECT_EQ(refs.root->name, ArenaSceneName(GetParam()));
  EXPECT_EQ(refs.setupHolder->name, "SceneSetupController");

  ASSERT_EQ(refs.spawnPoints.size(), a.spawnPoints.size());
  for (size_t i = 0; i < a.spawnPoints.size(); ++i) {
    EXPECT_EQ(refs.spawnPoints[i]->position(), a.spawnPoints[i].position);
    // Positions must come through unchanged, while the rotation is compared as an angle and may be
    // off by 0.01.
    EXPECT_NEAR(Quat::Angle(refs.spawnPoints[i]->rotation(), Quat::Euler(0, a.spawnPoints[i].yaw, 0)), 0, 0.01);
  }
  EXPECT_EQ(refs.jailPoint->position(), a.jail.point);
  EXPECT_FALSE(refs.startCutscene->activeSelf());
  EXPECT_EQ(refs.jumpLinks.size(), a.jumpLinks.size());
}

TEST_P(BuiltArena, BananasAndDropZonesAreTriggersOnTheirLayers) {
  ASSERT_EQ(refs.bananas.size(), refs.arena.bananas.size());
  // One zone for each banana: the loop uses the same index for both lists, so both sizes have to
  // be asserted first.
  ASSERT_EQ(refs.dropZones.size(), refs.arena.bananas.size());
  for (size_t i = 0; i < refs.bananas.size(); ++i) {
    GameObject& banana = *refs.bananas[i];
    EXPECT_EQ(banana.layer, Layer::Banana);
    ASSERT_NE(banana.GetComponent<SphereCollider>(), nullptr);
    EXPECT_TRUE(banana.GetComponent<SphereCollider>()->isTrigger());

    GameObject& zone = *refs.dropZones[i];
    EXPECT_EQ(zone.layer, Layer::DropZone);
    EXPECT_FALSE(zone.activeSelf());  // shown when its banana is picked up
    ASSERT_NE(zone.GetComponent<BoxCollider>(), nullptr);
    EXPECT_TRUE(zone.GetComponent<BoxCollider>()->isTrigger());
  }
  // A banana lying on the floor is found by a runner's reach sphere on the banana layer only.
  const Vector3 floor = refs.arena.bananas[0].position;
  // The sphere's centre is 0.5 above the floor and its radius 0.5, so it just reaches down to the
  // banana's point. Exactly one hit also means that no second banana lies within the same reach.
  EXPECT_EQ(Physics::OverlapSphere(floor + Vector3(0, 0.5f, 0), 0.5f, 1 << Layer::Banana).size(), 1u);
  EXPECT_TRUE(Physics::OverlapSphere(floor + Vector3(0, 0.5f, 0), 0.5f, 1 << Layer::DropZone).empty());
}

TEST_P(BuiltArena, SpawnPointsStandOnGroundAndClimbableWallsAreOnTheWallLayer) {
  for (const Ref<Transform>& spawn : refs.spawnPoints) {
    RaycastHit hit;
    // The ray starts 1 above the spawn point and is 2 long, so it finds ground up to 1 below the
    // point; the next check narrows that to 0.01.
    ASSERT_TRUE(Physics::Raycast(spawn->position() + Vector3(0, 1, 0), Vec3::down, hit, 2, 1 << Layer::Ground));
    EXPECT_NEAR(hit.point.y, spawn->position().y, 0.01);
  }
  // Counted so that an arena without a climbable wall fails instead of passing with nothing
  // checked.
  int walls = 0;
  for (const GeometryPiece& piece : refs.arena.geometry)
    if (piece.surface == SurfaceKind::ClimbableWall) {
      ++walls;
      EXPECT_TRUE(Physics::CheckSphere(piece.position, 0.1f, 1 << Layer::Wall)) << piece.name;
    }
  EXPECT_GT(walls, 0);
}

TEST_P(BuiltArena, JailWallsAndRoofCloseThePenOnEverySide) {
  const JailData& j = refs.arena.jail;
  const Vector3 inside = j.point + Vector3(0, 1, 0);
  // Longer than any way across the pen: 6 by 4 with walls 0.5 thick gives 6 + 4 + 2 = 12.
  const float reach = j.innerSize.x + j.innerSize.y + 4 * j.wallThickness;
  for (const Vector3& dir : {Vec3::forward, Vec3::back, Vec3::left, Vec3::right, Vec3::up}) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(inside, dir, hit, reach, 1 << Layer::Default)) << dir.x << dir.y << dir.z;
    // One limit serves all five rays: half the longer side allows for the walls and the wall
    // height for the roof. A ray that slipped through a gap and struck something farther off fails
    // here.
    EXPECT_LE(hit.distance, std::max(j.innerSize.x, j.innerSize.y) / 2 + j.wallHeight);
  }
}

// Names each test instance after its arena's scene. GoogleTest needs these names to be unique and
// made of letters, digits and underscores.
std::string SceneNameOf(const ::testing::TestParamInfo<int>& param) { return ArenaSceneName(param.param); }
TEST_P(BuiltArena, MarksWhatTheRendererDrawsApartWithTypedHints) {
  // Gives an empty optional for a null object as well as for one without a hint, so a missing link
  // end fails the comparison instead of crashing the test.
  auto role = [](const GameObject* go) {
    const RenderHint* hint = go ? go->GetComponent<RenderHint>() : nullptr;
    return hint ? std::optional<RenderRole>(hint->role) : std::nullopt;
  };
  EXPECT_EQ(role(&refs.jailPoint->gameObject()), RenderRole::SeeThrough);
  for (const auto& banana : refs.bananas) EXPECT_EQ(role(banana.get()), RenderRole::KeepOutSpot) << banana->name;
  for (const auto& zone : refs.dropZones) EXPECT_EQ(role(zone.get()), RenderRole::DropPoint) << zone->name;
  for (const auto& point : refs.spawnPoints) EXPECT_EQ(role(&point->gameObject()), RenderRole::KeepOutSpot);
  for (const auto& link : refs.jumpLinks) {
    EXPECT_EQ(role(link.start.get()), RenderRole::KeepOutSpot);
    EXPECT_EQ(role(link.target.get()), RenderRole::KeepOutSpot);
  }
  int trunks = 0;
  for (MeshRenderer* r : refs.root->GetComponentsInChildren<MeshRenderer>(true)) {
    const GameObject& go = r->gameObject();
    const SurfaceHint surface = r->sharedMaterial()->surface;
    if (go.layer == Layer::Ground) {  // a rope bridge is walked on as ground
      EXPECT_TRUE(surface == SurfaceHint::Ground || surface == SurfaceHint::RopeBridge) << go.name;
    }
    if (go.layer == Layer::Wall) {
      // Queries go by the layer and the renderer by the surface hint, so the two have to agree on
      // each wall.
      EXPECT_EQ(surface, SurfaceHint::Climbable) << go.name;
    }
    if (role(&go) == RenderRole::Trunk) {
      ++trunks;
      EXPECT_EQ(surface, SurfaceHint::Climbable) << go.name;
      EXPECT_TRUE(go.name.starts_with("Tree")) << go.name;
    }
  }
  EXPECT_EQ(trunks > 0, GetParam() == 0) << "the jungle arena has its trees, the others none";
}

INSTANTIATE_TEST_SUITE_P(Arenas, BuiltArena, ::testing::Range(0, kArenaCount), SceneNameOf);

TEST(ArenaSceneBuilder, AnArenaThatDoesNotLoadBuildsNothing) {
  Engine engine;
  LogCapture log;
  // Arenas are numbered from 0, so the count itself is the first index that does not exist. The
  // message expected below spells that index out as 3 and has to change when an arena is added.
  ArenaRefs refs = BuildArenaScene(kArenaCount);
  EXPECT_FALSE(refs.ok());
  EXPECT_TRUE(engine.objects().empty());
  EXPECT_FALSE(engine.Service<NavigationService>().hasMesh());
  EXPECT_TRUE(log.Contains("Environment_3.json: no such arena"));
}

}  // namespace
