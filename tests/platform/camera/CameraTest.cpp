// The camera rig: which rig camera the brain follows, orbit placement, blends, screen mapping,
// the framing camera.
#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/CameraRig.h"
#include "platform/camera/FramingCamera.h"
#include "platform/camera/FreeLookCamera.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

namespace {
// Sets up rig cameras around a target, steps the engine and compares where the main camera ends up
// and what it looks at. Control runs one way: a rig camera works out its pose, the brain picks a
// camera and moves the main camera to it, and the tests read the main camera's transform. Changes
// to a target, an axis or a priority therefore show only after a step. Positions are compared
// component by component with a small tolerance.
void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

// Member order matters: the initialisers run from top to bottom, so the engine exists before the
// first object is created, and mainObj before the components added to it.
class CameraTest : public ::testing::Test {
 protected:
  Engine engine;
  GameObject& mainObj = []() -> GameObject& {
    GameObject& go = GameObject::Create("Main Camera");
    go.tag = "MainCamera";
    return go;
  }();
  Camera& cam = mainObj.AddComponent<Camera>();
  CameraBrain& brain = [this]() -> CameraBrain& {
    CameraBrain& b = mainObj.AddComponent<CameraBrain>();
    // With no blend time a switch is a cut, so one step is enough to compare positions exactly.
    // The blend test turns it back on.
    b.defaultBlend = 0;
    return b;
  }();
  GameObject& target = GameObject::Create("player");

  // The camera gets neither Follow nor LookAt, so it stays where it was put unless the test sets
  // them.
  VirtualCamera& NewVCam(const char* name, int priority, Vector3 at) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(at);
    auto& v = go.AddComponent<VirtualCamera>();
    v.priority = priority;
    return v;
  }
};
}  // namespace

TEST_F(CameraTest, BrainFollowsHighestPriorityActiveCameraAndSwitchesWhenItGoes) {
  VirtualCamera& low = NewVCam("low", 10, {0, 5, 0});
  VirtualCamera& high = NewVCam("high", 20, {3, 1, -4});
  // Lens settings belong to the rig camera; the check on cam below shows that the brain copies
  // them over with the pose.
  high.lens.nearClipPlane = 0.1f;
  engine.Step(1.0 / 60);
  EXPECT_EQ(brain.activeCamera(), &high);
  ExpectNear(mainObj.transform().position(), {3, 1, -4});
  EXPECT_FLOAT_EQ(cam.nearClipPlane, 0.1f);

  // A camera can drop out in two ways, and both are covered: here its whole object is switched
  // off, further down only the component.
  high.gameObject().SetActive(false);
  engine.Step(1.0 / 60);
  EXPECT_EQ(brain.activeCamera(), &low);
  ExpectNear(mainObj.transform().position(), {0, 5, 0});

  // Equal priority: the one switched on last wins.
  VirtualCamera& later = NewVCam("later", 10, {7, 7, 7});
  engine.Step(1.0 / 60);
  EXPECT_EQ(brain.activeCamera(), &later);
  later.SetEnabled(false);
  engine.Step(1.0 / 60);
  EXPECT_EQ(brain.activeCamera(), &low);
}

TEST_F(CameraTest, VirtualCameraFollowsAndAimsAtItsTargets) {
  VirtualCamera& v = NewVCam("tutorial", 10, {0, 0, 0});
  target.transform().SetPosition({10, 0, 10});
  v.Follow = target.transform();
  v.LookAt = target.transform();
  engine.Step(1.0 / 60);
  // The rig camera was created at the origin, so the main camera can only be here if Follow moved
  // it.
  ExpectNear(mainObj.transform().position(), Vector3(10, 0, 10) + v.followOffset);
  // Measured from the rig camera itself, which checks that its aim reaches the main camera
  // unchanged.
  Vector3 toTarget = Vec3::Normalized(target.transform().position() - v.transform().position());
  ExpectNear(mainObj.transform().forward(), toTarget);
}

TEST_F(CameraTest, OrbitAxesPlaceTheCameraAndAreBroughtBackInRange) {
  GameObject& go = GameObject::Create("third person");
  auto& orbit = go.AddComponent<FreeLookCamera>();
  target.transform().SetPosition({1, 0, 2});
  orbit.Follow = target.transform();
  orbit.LookAt = target.transform();

  // x and y are what is written to the axes; wantX and wantY are what the axes must hold after the
  // step, once brought back in range.
  struct Case {
    float x, y;
    float wantX, wantY;
    Vector3 offset;
  };
  const Orbit& top = orbit.orbits[FreeLookCamera::Top];
  const Orbit& mid = orbit.orbits[FreeLookCamera::Middle];
  const Orbit& bottom = orbit.orbits[FreeLookCamera::Bottom];
  // On the y axis 1 is the top ring, 0.5 the middle and 0 the bottom. In the last row 270 - 360 =
  // -90 and -3 is clamped to 0, so the camera stands on the +X side of the bottom ring.
  const Case cases[] = {
      {0, 0.5f, 0, 0.5f, {0, mid.height, -mid.radius}},          // behind, middle ring
      {90, 1.f, 90, 1.f, {-top.radius, top.height, 0}},          // a quarter turn, top ring
      {270, -3.f, -90, 0.f, {bottom.radius, bottom.height, 0}},  // wraps; clamps
  };
  for (const Case& c : cases) {
    orbit.xAxis.value = c.x;
    orbit.yAxis.value = c.y;
    engine.Step(1.0 / 60);
    EXPECT_NEAR(orbit.xAxis.value, c.wantX, 1e-3f);
    EXPECT_NEAR(orbit.yAxis.value, c.wantY, 1e-3f);
    // Offsets are relative to the target at (1, 0, 2): the first row expects (1, mid.height, 2 -
    // mid.radius).
    ExpectNear(mainObj.transform().position(), Vector3(1, 0, 2) + c.offset);
  }
}

TEST_F(CameraTest, OrbitPullsInFrontOfAWallAndEasesBackOutWhenItClears) {
  auto& orbit = GameObject::Create("third person").AddComponent<FreeLookCamera>();
  orbit.Follow = target.transform();
  orbit.LookAt = target.transform();
  // Only the wall's layer is in the mask; this is what lets the orbit ignore the runner's
  // collider.
  orbit.collideAgainst = LayerMask::GetMask("Wall");
  const Orbit& mid = orbit.orbits[FreeLookCamera::Middle];
  const Vector3 wanted(0, mid.height, -mid.radius);  // behind the target at the origin
  const float full = glm::length(wanted);
  const Vector3 aim = Vec3::Normalized(-wanted);

  // A wall across the line, halfway back; a runner's body nearer still must not count.
  GameObject& wall = GameObject::Create("wall");
  wall.layer = Layer::Wall;
  wall.transform().SetPosition({0, 0, -mid.radius / 2});
  wall.AddComponent<BoxCollider>(Vector3(10, 10, 0.2f));
  GameObject& body = GameObject::Create("runner");
  body.layer = Layer::Runner;
  body.transform().SetPosition({0, 0, -mid.radius / 4});
  body.AddComponent<BoxCollider>(Vector3(10, 10, 0.2f));

  // A single step must be enough: the pull inwards happens at once, and only the way back out is
  // eased.
  engine.Step(1.0 / 60);
  Vector3 at = mainObj.transform().position();
  EXPECT_GT(at.z, -mid.radius / 2 + 0.1f);                     // on the target's side of the wall's near face
  EXPECT_LT(at.z, -mid.radius / 4);                            // but not stopped by the runner
  ExpectNear(Vec3::Normalized(at), Vec3::Normalized(wanted));  // on the line to where it wanted
  ExpectNear(mainObj.transform().forward(), aim);              // aimed as if nothing were there
  float pulledIn = glm::length(at);

  wall.SetActive(false);
  engine.Step(0.1);
  float eased = glm::length(mainObj.transform().position());
  // The way out runs at a constant speed: after one step of 0.1 s the distance has grown by a
  // tenth of pullOutSpeed.
  EXPECT_NEAR(eased, pulledIn + orbit.pullOutSpeed * 0.1f, 1e-3f);
  EXPECT_LT(eased, full);
  // Time enough to cover the whole distance from the target, so more than the remainder needs.
  engine.RunFor(full / orbit.pullOutSpeed, 0.05);
  ExpectNear(mainObj.transform().position(), wanted);
  ExpectNear(mainObj.transform().forward(), aim);
}

TEST_F(CameraTest, SwitchBlendsOverTheBlendTime) {
  // Set before the first camera exists, so the first step also shows that there is no blend when
  // there is nothing to blend from.
  brain.defaultBlend = 1;
  NewVCam("a", 10, {0, 0, 0});
  engine.Step(1.0 / 60);  // the first camera is cut to
  ExpectNear(mainObj.transform().position(), {0, 0, 0});
  NewVCam("b", 20, {10, 0, 0});
  engine.RunFor(0.5, 0.05);
  EXPECT_TRUE(brain.isBlending());
  float x = mainObj.transform().position().x;
  // Halfway through the blend. The wide range from 2 to 8 leaves the shape of the easing open but
  // rules out both a cut and a camera that has not moved.
  EXPECT_GT(x, 2);
  EXPECT_LT(x, 8);
  // 0.5 + 0.6 = 1.1 s, just past the blend time of 1 s.
  engine.RunFor(0.6, 0.05);
  EXPECT_FALSE(brain.isBlending());
  ExpectNear(mainObj.transform().position(), {10, 0, 0});
}

TEST_F(CameraTest, MainCameraMapsWorldToScreenAndBack) {
  EXPECT_EQ(Camera::main(), &cam);
  mainObj.transform().SetPosition({0, 1, -5});
  // Straight ahead of an unrotated camera, so it lands in the middle of the screen. z is the depth
  // in world units: 5 - (-5) = 10.
  Vector3 center = cam.WorldToScreenPoint({0, 1, 5});
  EXPECT_NEAR(center.x, Screen::width() / 2.f, 1e-3f);
  EXPECT_NEAR(center.y, Screen::height() / 2.f, 1e-3f);
  EXPECT_NEAR(center.z, 10, 1e-4f);

  Vector3 world(2, 3, 4);
  // Seen from the camera the point lies 2 to the right, 2 up and 9 ahead; screen y therefore grows
  // upwards.
  Vector3 screen = cam.WorldToScreenPoint(world);
  EXPECT_GT(screen.x, Screen::width() / 2.f);  // right and up of the view centre
  EXPECT_GT(screen.y, Screen::height() / 2.f);
  Ray ray = cam.ScreenPointToRay(screen);
  // Going along the ray by the point's own distance has to lead back to it, which ties the two
  // mappings together as inverses.
  ExpectNear(ray.GetPoint(glm::distance(ray.origin, world)), world);

  // A disabled camera no longer counts as the main one, so callers of main() must expect null.
  cam.SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, FramingSwingsRoundOnRealTimeFromTheViewToStandTheTargetWhereAsked) {
  const struct {
    int width, height;
    float screenX;
  } cases[] = {{1920, 1080, 0.7f}, {1440, 1080, 0.75f}, {1280, 720, 0.5f}};
  for (const auto c : cases) {
    // Each resolution steps an engine of its own with its own camera, brain and player; the
    // fixture's engine is not stepped here.
    Engine fresh;
    Screen::SetResolution(c.width, c.height, false);
    GameObject& main = GameObject::Create("Main Camera");
    main.tag = "MainCamera";
    const Camera& lens = main.AddComponent<Camera>();
    main.AddComponent<CameraBrain>().defaultBlend = 1;
    GameObject& who = GameObject::Create("player");
    who.transform().SetRotation(Quat::Euler(0, 90, 0));  // faces +X
    GameObject& behind = GameObject::Create("behind");
    behind.transform().SetPosition({-4, 3, 0});
    behind.AddComponent<VirtualCamera>().LookAt = who.transform();
    fresh.Step(1.0 / 60);
    const Vector3 before = main.transform().position();

    GameObject& shot = GameObject::Create("shot");
    // Kept off while its fields are set, so that it comes on fully set up and with time already
    // stopped.
    shot.SetActive(false);
    auto& framing = shot.AddComponent<FramingCamera>();
    // The position checks below need the brain to choose this camera over the one behind.
    framing.priority = 30;
    framing.Follow = who.transform();
    framing.screenX = c.screenX;
    Time::SetTimeScale(0);  // a result: the game stands still
    shot.SetActive(true);
    fresh.Step(1.0 / 60);
    ExpectNear(main.transform().position(), before, 0.05f);  // no jump: it starts from the view
    // Scaled time stands still, so any movement from here on has to come from real time. 90 steps
    // also outlast the brain's 1 s blend.
    for (int i = 0; i < 90; ++i) fresh.Step(1.0 / 60);       // 1.5 s of real time

    const Vector3 aim(0, framing.aimHeight, 0);
    const Vector3 at = main.transform().position();
    EXPECT_NEAR(glm::distance(at, aim), framing.distance, 1e-3f) << c.width;
    EXPECT_GT(at.x, 2.5f) << "in front of the target";
    // The target faces yaw 90 and nothing blocks the view, so the straight front is taken.
    EXPECT_NEAR(framing.framingYaw(), 90, 1e-3f);
    const Vector3 seen = lens.WorldToScreenPoint(aim);
    // For the first case 0.7 * 1920 = 1344 pixels from the left, give or take 19. Trying several
    // aspect ratios shows that the sideways shift takes the screen's shape into account.
    EXPECT_NEAR(seen.x / static_cast<float>(c.width), c.screenX, 0.01f) << c.width;
    EXPECT_NEAR(seen.y / static_cast<float>(c.height), 0.5f, 0.05f) << c.width;
  }
}

TEST_F(CameraTest, FramingTakesTheSideNearestTheFrontWithAClearView) {
  target.transform().SetRotation(Quat::Euler(0, 90, 0));
  GameObject& wall = GameObject::Create("wall");
  wall.layer = Layer::Wall;
  wall.transform().SetPosition({1.5f, 0, 0});               // right in front of the target
  wall.AddComponent<BoxCollider>(Vector3(0.2f, 10, 3.2f));  // 30 degrees off the front clears its end
  engine.Step(1.0 / 60);
  auto& framing = GameObject::Create("shot").AddComponent<FramingCamera>();
  framing.Follow = target.transform();
  framing.collideAgainst = LayerMask::GetMask("Wall");
  // Without easing one step reaches the final pose, so the checks need no waiting.
  framing.easeSeconds = 0;
  engine.Step(1.0 / 60);
  const Vector3 at = mainObj.transform().position();
  EXPECT_NE(framing.framingYaw(), 90);
  // Keeping the full distance shows that the wall was avoided by turning and not by moving closer.
  EXPECT_NEAR(glm::distance(at, Vector3(0, framing.aimHeight, 0)), framing.distance, 1e-3f) << "not pulled in";
  const Vector3 aim(0, framing.aimHeight, 0);
  RaycastHit hit;
  // The ray ends at the camera, so a wall beyond it would not count as being in the way.
  EXPECT_FALSE(Physics::Raycast(aim, at - aim, hit, glm::distance(at, aim), framing.collideAgainst))
      << "the wall between them";
  // The target faces +X, so a positive value means the camera is still on its front side. Height
  // is zeroed to compare directions on the ground only.
  EXPECT_GT(glm::dot(Vec3::Normalized(Vector3(at.x, 0, at.z)), Vec3::right), 0) << "still from the front half";
}

// A bush drawn in front of the target's legs (no collider): the framing takes another side.
TEST_F(CameraTest, FramingLooksPastADrawnBushThatWouldHideTheLegs) {
  target.transform().SetRotation(Quat::Euler(0, 90, 0));
  // The bush has no collider, so physics rays cannot find it; the framing has to ask the rig's
  // list of blockers.
  CameraRig::Current().SetSightBlockers({{Vector3(1.2f, 0.3f, 0), 0.5f}});
  auto& framing = GameObject::Create("shot").AddComponent<FramingCamera>();
  framing.Follow = target.transform();
  framing.collideAgainst = LayerMask::GetMask("Wall");
  framing.easeSeconds = 0;
  engine.Step(1.0 / 60);
  EXPECT_NE(framing.framingYaw(), 90) << "straight in front, through the bush";
  const Vector3 at = mainObj.transform().position();
  // Tested from leg height, not from the aim point: a low bush can hide the legs while the view of
  // the upper body is free.
  EXPECT_FALSE(CameraRig::Current().SightBlocked(Vector3(0, framing.legHeight, 0), at));
  EXPECT_GT(glm::dot(Vec3::Normalized(Vector3(at.x, 0, at.z)), Vec3::right), 0) << "still from the front half";
  // The list was set on the rig, not on the framing camera, so it is taken away there too.
  CameraRig::Current().SetSightBlockers({});
}

// A trunk right behind the target: the orbit leans over a shoulder past it instead of stopping
// at its bark, keeps its sphere out of it, and never turns.
TEST_F(CameraTest, OrbitLeansOverAShoulderPastATrunkBehind) {
  auto& orbit = GameObject::Create("third person").AddComponent<FreeLookCamera>();
  orbit.Follow = target.transform();
  orbit.LookAt = target.transform();
  orbit.collideAgainst = LayerMask::GetMask("Wall");
  orbit.yAxis.value = 0;  // the low ring: the line back runs level into the trunk
  GameObject& trunk = GameObject::Create("trunk");
  trunk.layer = Layer::Wall;
  trunk.transform().SetPosition({0, 0, -0.8f});
  trunk.AddComponent<BoxCollider>(Vector3(0.5f, 10, 0.5f));
  engine.Step(1.0 / 60);
  // The trunk's near face is at 0.8 - 0.25 = 0.55 behind the target; a sphere's centre stops its
  // own radius before that.
  const float straight = 0.8f - 0.25f - orbit.collisionRadius;  // where a sphere straight back stops
  Vector3 at{0};
  Quaternion first{1, 0, 0, 0};
  for (int frame = 0; frame < 120; ++frame) {
    engine.Step(1.0 / 60);
    at = mainObj.transform().position();
    // The first rotation seen is the reference for all later frames, so a slow turn that adds up
    // is caught as well.
    if (frame == 0) first = mainObj.transform().rotation();
    // The sphere is tested at 90% of its radius so that merely touching the bark does not count as
    // being inside it.
    EXPECT_FALSE(Physics::CheckSphere(at, orbit.collisionRadius * 0.9f, orbit.collideAgainst)) << "frame " << frame;
    // A quaternion and its negative are the same rotation, hence the absolute value. 0.9999 allows
    // a turn of about 1.6 degrees.
    EXPECT_GT(std::abs(glm::dot(mainObj.transform().rotation(), first)), 0.9999f) << "frame " << frame;
  }
  // The trunk reaches 0.25 to either side, so 0.3 puts the camera's centre past its edge. Either
  // shoulder will do.
  EXPECT_GT(std::abs(at.x), 0.3f) << "over a shoulder";
  EXPECT_GT(-at.z, straight + 0.5f) << "farther back than the trunk would let it straight behind";
}
