// Sphere overlaps and ray casts: layer masks, the trigger choice, nearest hits.
#include "PhysicsFixture.h"

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"

using Strings = std::vector<std::string>;

// One row of the overlap table. The expected names are listed in the order the test creates the
// objects, and an empty list also means that both yes-or-no checks must answer false.
struct OverlapCase {
  const char* name;
  int mask;
  QueryTriggerInteraction triggers;
  bool globalHitsTriggers;
  Strings expected;
};

class OverlapTest : public PhysicsTest, public ::testing::WithParamInterface<OverlapCase> {};

// All rows query the same scene with a sphere of radius 1.5 around (0, 0.5, 0). Ground's top is
// 0.5 below the centre, wall's near face is at x = 0.9, and the triggers zone and pad also reach
// inside. Only far, whose nearest face is at x = 19.5, stays out whatever the mask.
TEST_P(OverlapTest, HonoursLayerMaskAndTriggerChoice) {
  const OverlapCase& c = GetParam();
  Box("ground", Vector3(0, -0.5f, 0), Vector3(10, 1, 10), Layer::Ground);
  Box("wall", Vector3(1, 1, 0), Vector3(0.2f, 2, 2), Layer::Wall);
  Ball("zone", Vector3(-1, 0.5f, 0), 0.5f, Layer::Ground, true);
  Box("pad", Vector3(0, 0.5f, -1), Vector3(0.5f), Layer::Ground, true);
  Box("far", Vector3(20, 0, 0), Vector3(1), Layer::Ground);
  // The global switch decides only the UseGlobal rows. The Ignore row runs with it on and the
  // Collide row with it off, so each shows the argument winning over it.
  Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
  EXPECT_EQ(Names(Physics::OverlapSphere(Vector3(0, 0.5f, 0), 1.5f, c.mask, c.triggers)), c.expected);
  EXPECT_EQ(Physics::CheckSphere(Vector3(0, 0.5f, 0), 1.5f, c.mask, c.triggers), !c.expected.empty());
  // This box just encloses the sphere: 0.5 ± 1.5 gives y from -1 to 2. It touches the same four
  // colliders, so the sphere's expectation holds for it too.
  EXPECT_EQ(Physics::CheckBounds(Vector3(-1.5f, -1, -1.5f), Vector3(1.5f, 2, 1.5f), c.mask, c.triggers),
            !c.expected.empty());
}

// The box test stops at the first collider on the mask, so it must look past those off it, for
// colliders at rest and on moving bodies alike.
TEST_F(PhysicsTest, CheckBoundsSeesRestingAndMovingColliders) {
  Box("wall", Vector3(0, 1, 0), Vector3(1), Layer::Wall);
  // The crate starts at z 0.7 to 1.7 and drifts slowly away, so it still reaches into the query
  // box, which ends at z = 1.5. Its velocity keeps it a moving body while the wall rests.
  Body(Box("crate", Vector3(0, 1, 1.2f), Vector3(1), Layer::Ground), 1, false).SetVelocity(Vector3(0, 0, 0.1f));
  Steps(30);
  Vector3 lo(-0.5f, 0.5f, -0.5f), hi(0.5f, 1.5f, 1.5f);
  EXPECT_TRUE(Physics::CheckBounds(lo, hi, LayerMask::GetMask("Wall")));
  EXPECT_TRUE(Physics::CheckBounds(lo, hi, LayerMask::GetMask("Ground")));
  // The corners may come in either order; swapped ones describe the same box.
  EXPECT_TRUE(Physics::CheckBounds(hi, lo, LayerMask::GetMask("Ground")));
  EXPECT_FALSE(Physics::CheckBounds(lo, hi, LayerMask::GetMask("Water")));
  EXPECT_FALSE(Physics::CheckBounds(Vector3(5), Vector3(6), Physics::AllLayers));
}

// GoogleTest builds these rows before it runs a test, so GetMask is called here without the
// fixture's engine. The last argument turns each row's name into the test's suffix, so names must
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, OverlapTest,
    ::testing::Values(
        OverlapCase{"AllLayersGlobalOn",
                    Physics::AllLayers,
                    QueryTriggerInteraction::UseGlobal,
                    true,
                    {"ground", "wall", "zone", "pad"}},
        OverlapCase{"GroundOnly",
                    LayerMask::GetMask("Ground"),
                    QueryTriggerInteraction::UseGlobal,
                    true,
                    {"ground", "zone", "pad"}},
        OverlapCase{
            "GroundIgnoringTriggers", LayerMask::GetMask("Ground"), QueryTriggerInteraction::Ignore, true, {"ground"}},
        OverlapCase{"GlobalOffHidesTriggers",
                    LayerMask::GetMask("Ground"),
                    QueryTriggerInteraction::UseGlobal,
                    false,
                    {"ground"}},
        OverlapCase{"CollideOverridesGlobal",
                    LayerMask::GetMask("Ground"),
                    QueryTriggerInteraction::Collide,
                    false,
                    {"ground", "zone", "pad"}},
        OverlapCase{"WallOnly", LayerMask::GetMask("Wall"), QueryTriggerInteraction::UseGlobal, true, {"wall"}},
        OverlapCase{"EmptyMask", 0, QueryTriggerInteraction::UseGlobal, true, {}}),
    [](const auto& p) { return std::string(p.param.name); });

// The sphere of radius 3 swallows the whole crate, whose corners are about 1.73 from the centre. A
// collider reported once per contact would show up as repeated names.
TEST_F(PhysicsTest, OverlapSphereListsABodyWithSeveralContactsOnce) {
  GameObject& body = Box("crate", Vec3::zero, Vector3(2));
  Body(body, 1, false);
  EXPECT_EQ(Names(Physics::OverlapSphere(Vec3::zero, 3)), Strings{"crate"});
}

TEST_F(PhysicsTest, RayHitsTheNearestColliderOnItsMask) {
  Box("near", Vector3(0, 0, 5), Vector3(1), Layer::Wall);
  Box("far", Vector3(0, 0, 10), Vector3(1), Layer::Ground);
  Box("behind", Vector3(0, 0, -5), Vector3(1), Layer::Ground);
  RaycastHit hit;
  // The direction has length 2, yet the distance is expected in world units: near's front face is
  // at 5 - 0.5 = 4.5, not 2.25.
  ASSERT_TRUE(Physics::Raycast(Vec3::zero, Vector3(0, 0, 2), hit));
  EXPECT_EQ(hit.collider->gameObject().name, "near");
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  // With only Ground on the mask the ray passes through near and goes on to far. The object behind
  // is on Ground as well, but lies against the ray's direction.
  ASSERT_TRUE(Physics::Raycast(Vec3::zero, Vec3::forward, hit, Physics::Infinity, LayerMask::GetMask("Ground")));
  EXPECT_EQ(hit.collider->gameObject().name, "far");
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
  EXPECT_NEAR(glm::distance(hit.point, Vector3(0, 0, 9.5f)), 0.f, 1e-3f);
  EXPECT_NEAR(glm::distance(hit.normal, Vec3::back), 0.f, 1e-3f);
  // The third argument here is the ray's length: 9 falls short of far's face at 9.5. On the next
  // line a zero direction counts as a miss.
  EXPECT_FALSE(Physics::Raycast(Vec3::zero, Vec3::forward, 9.f, LayerMask::GetMask("Ground")));
  EXPECT_FALSE(Physics::Raycast(Vec3::zero, Vec3::zero, hit));
}

// The ray starts inside both a box and a ball and leaves them at z = 1 and z = 1.7. Neither of
// those exits may be reported, so the first hit is the box ahead.
TEST_F(PhysicsTest, RayFromInsideAColliderSkipsIt) {
  Box("around", Vec3::zero, Vector3(2));
  Ball("aroundToo", Vector3(0, 0, 0.5f), 1.2f);
  Box("ahead", Vector3(0, 0, 5), Vector3(1));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vec3::zero, Vec3::forward, hit));
  EXPECT_EQ(hit.collider->gameObject().name, "ahead");
}

TEST_F(PhysicsTest, RayAndOverlapReportTheChildColliderOfABody) {
  GameObject& root = GameObject::Create("monkey");
  root.layer = Layer::Runner;
  root.AddComponent<CapsuleCollider>(0.3f, 1.2f, Vector3(0, 0.6f, 0));
  GameObject& hand = Ball("hand", Vector3(0, 0, 1), 0.2f, Layer::Wall);
  hand.transform().SetParent(&root.transform());
  Rigidbody& rb = Body(root, 1, false);  // added last: takes over the colliders already there
  // Moving the root carries the hand to (3, 0, 1) with no step before the queries. Its near side
  // is then at z = 0.8, which is 5.8 from the ray's start at z = -5.
  root.transform().SetPosition(Vector3(3, 0, 0));
  RaycastHit hit;
  // The mask is matched against the layer of the child that owns the collider, not the root's: the
  // Wall ray finds the hand, though the body it reports is the root's.
  ASSERT_TRUE(Physics::Raycast(Vector3(3, 0, -5), Vec3::forward, hit, 20, LayerMask::GetMask("Wall")));
  EXPECT_EQ(hit.collider->gameObject().name, "hand");
  EXPECT_EQ(hit.rigidbody(), &rb);
  EXPECT_NEAR(hit.distance, 5.8f, 1e-3f);
  EXPECT_EQ(Names(Physics::OverlapSphere(Vector3(3, 0.6f, 0), 0.5f, LayerMask::GetMask("Runner"))), Strings{"monkey"});
}

// No step runs between switching the object and querying, so leaving and rejoining the queries
// must take effect at once.
TEST_F(PhysicsTest, DeactivatedObjectLeavesQueriesUntilReactivated) {
  GameObject& box = Box("box", Vector3(0, 0, 3), Vector3(1));
  box.SetActive(false);
  EXPECT_TRUE(Physics::OverlapSphere(Vector3(0, 0, 3), 1).empty());
  EXPECT_FALSE(Physics::Raycast(Vec3::zero, Vec3::forward));
  box.SetActive(true);
  EXPECT_EQ(Names(Physics::OverlapSphere(Vector3(0, 0, 3), 1)), Strings{"box"});
  EXPECT_TRUE(Physics::Raycast(Vec3::zero, Vec3::forward));
}

TEST_F(PhysicsTest, QueriesSeeAStaticColliderWhereItsTransformIsNow) {
  GameObject& box = Box("box", Vector3(0, 0, 3), Vector3(1));
  // The box moves without a step in between. A query that used the old place would report 2.5
  // instead of 7.5.
  box.transform().SetPosition(Vector3(0, 0, 8));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vec3::zero, Vec3::forward, hit));
  EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
}

TEST_F(PhysicsTest, MeshColliderIsHitOnItsTrianglesAndSkipsBadIndices) {
  LogCapture log;
  GameObject& floor = GameObject::Create("floor");
  floor.layer = Layer::Ground;
  floor.transform().SetLocalScale(Vector3(2));
  std::vector<Vector3> quad{{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
  // The first two triangles form the quad, wound so that they face up. The third names vertex 9 of
  // a list of four: it must be dropped with a log line, while the others still collide.
  floor.AddComponent<MeshCollider>(quad, std::vector<int>{0, 2, 1, 0, 3, 2, 0, 9, 1});
  RaycastHit hit;
  // The scale of 2 stretches the quad to x and z ±2, so a hit at 1.5 proves that the scale is
  // applied. The point also lies on the diagonal the two triangles share, where no gap may open.
  ASSERT_TRUE(Physics::Raycast(Vector3(1.5f, 3, 1.5f), Vec3::down, hit, 10, LayerMask::GetMask("Ground")));
  EXPECT_NEAR(hit.distance, 3.f, 1e-3f);
  EXPECT_NEAR(glm::distance(hit.normal, Vec3::up), 0.f, 1e-3f);
  EXPECT_FALSE(Physics::Raycast(Vector3(2.5f, 3, 0), Vec3::down, hit));  // beyond the scaled quad
  EXPECT_FALSE(log.lines().empty());
}

TEST(LayerMaskTest, NamesAndMasks) {
  Engine engine;
  EXPECT_EQ(LayerMask::NameToLayer("Ground"), Layer::Ground);
  EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
  EXPECT_EQ(LayerMask::LayerToName(Layer::Wall), "Wall");
  EXPECT_EQ(LayerMask::GetMask("Ground", "Wall"), (1 << Layer::Ground) | (1 << Layer::Wall));
  LogCapture log;
  // A name that is not a layer adds no bit and logs one line. Its lookup gives -1, which could not
  // be used as a shift.
  EXPECT_EQ(LayerMask::GetMask("Ground", "Typo"), 1 << Layer::Ground);
  EXPECT_EQ(log.lines().size(), 1u);
  // A mask of -1 has every bit set, so even the highest layer, 31, must count as contained.
  EXPECT_TRUE(LayerMask(-1).Contains(31));
  EXPECT_FALSE(LayerMask(Physics::DefaultRaycastLayers).Contains(Layer::IgnoreRaycast));
}

// A swept sphere stops where it first touches, earlier than a ray down its centre, and passes by
// what it started inside (a camera leaving its character's capsule).
TEST_F(PhysicsTest, SphereCastStopsAtFirstTouchAndLeavesWhatItStartedIn) {
  struct Case {
    const char* what;
    Vector3 origin, direction;
    float radius;
    int mask;
    const char* hit;  // nullptr: no hit
    float distance;
  };
  Box("wall", Vector3(0, 1, 5), Vector3(4, 2, 1), Layer::Wall);              // its near face at z = 4.5
  Box("post", Vector3(0.3f, 1, 2), Vector3(0.2f, 2, 0.2f), Layer::Default);  // its edge 0.2 off the line
  GameObject& body = GameObject::Create("body");
  body.layer = Layer::Default;
  body.transform().SetPosition(Vector3(0, 1, 0));
  // Each cast below starts at this capsule's centre, and the spheres, at most 0.25 in radius,
  // begin wholly within its 0.35. The backward cast has nothing else in its way, so it fails if
  // leaving the capsule counts as a hit.
  body.AddComponent<CapsuleCollider>(0.35f, 1.6f);
  const int solid = LayerMask::GetMask("Default", "Wall");
  const Case cases[] = {
      {"a ray slips past the post", {0, 1, 0}, {0, 0, 1}, 0.001f, solid, "wall", 4.5f},
      // It meets the post's corner edge (0.2, 1.9) when its centre is 0.25 away: at z = 1.9 - 0.15.
      {"a sphere touches its edge", {0, 1, 0}, {0, 0, 1}, 0.25f, solid, "post", 1.75f},
      {"off the mask it goes on to the wall", {0, 1, 0}, {0, 0, 1}, 0.25f, LayerMask::GetMask("Wall"), "wall", 4.25f},
      {"out of reach", {0, 1, 0}, {0, 0, -1}, 0.25f, solid, nullptr, 0},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    const bool any = Physics::SphereCast(c.origin, c.radius, c.direction, hit, 20, c.mask);
    ASSERT_EQ(any, c.hit != nullptr) << c.what;
    // On a miss there is no collider to read, and the row's name is null.
    if (!any) continue;
    EXPECT_EQ(hit.collider->gameObject().name, c.hit) << c.what << " (started inside the body, which is not hit)";
    EXPECT_NEAR(hit.distance, c.distance, 0.02f) << c.what;
  }
  RaycastHit none;
  EXPECT_FALSE(Physics::SphereCast(Vector3(0, 1, 0), 0.25f, Vec3::zero, none, 20, solid)) << "no direction";
}
