// Hand placement and the stand-alone wall grab on the player's monkey.
#include "PlayerFixture.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Debug.h"
#include "player/HandPlacement.h"
#include "player/WallGrab.h"

namespace {

// Drives two components on a real physics stage while the test writes the controller's state flags
// by hand. The constructor swaps in a recording audio backend and builds that controller away from
// the origin; Hands() wires a HandPlacement to it. The hand tests set the flags or move the ray
// origins, step frames, then read the target positions and count the clips that started. The last
// test builds a second monkey whose own wall check is turned away, so that its hanging flag has to
// come from WallGrab.
class HandsTest : public PlayerStage {
 protected:
  HandsTest() : sounds(std::make_shared<RecordingAudioBackend>()) {
    AudioSystem::Current().SetBackend(sounds);
    // The controller only reports the state a test gives it: its own handling stays off.
    controller = &Monkey({30, 0, 30});
    controller->isControlable = false;
    auto& source = GameObject::Create("effects").AddComponent<AudioSource>();
    source.playOnAwake = false;
    controller->effectSource = source;
    controller->punchEffect = AudioClip::Create("punch", 0.1f);
  }

  Transform& Point(const char* name, const Vector3& at, const Vector3& euler = Vec3::zero) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(at);
    go.transform().SetEulerAngles(euler);
    return go.transform();
  }

  // Ray origins a unit above the floor, pointing down; targets on the floor below them.
  HandPlacement& Hands(float maxArmDistance) {
    auto& h = GameObject::Create("hands").AddComponent<HandPlacement>();
    h.controller = *controller;
    // A pitch of 90 degrees turns the ray from +Z to straight down. From y = 1 it meets the
    // floor's top at y = 0, well inside the cast length of 3.
    h.rightHandCast = Point("rightCast", {1, 1, 0}, {90, 0, 0});
    h.leftHandCast = Point("leftCast", {-1, 1, 0}, {90, 0, 0});
    h.Target_r = Point("rightTarget", {1, 0, 0});
    h.Target_l = Point("leftTarget", {-1, 0, 0});
    h.castLength = 3;
    h.MaxArmDistance = maxArmDistance;
    // Both layers are in the mask because the same rays serve steps on the floor and grabs on the
    // wall.
    h.wallLayer = LayerMask::GetMask("Ground", "Wall");
    return h;
  }

  int Punches() const {
    int n = 0;
    // An entry without a clip counts as 0; the null check has to come before the name is read.
    for (const auto& v : sounds->started()) n += v.clip && v.clip->name() == "punch";
    return n;
  }

  std::shared_ptr<RecordingAudioBackend> sounds;
  TPMovementRB* controller = nullptr;
};

TEST_F(HandsTest, HandsStayPlantedUntilTheArmIsStretchedThenStepWithARightHandPunch) {
  // At rest each ray origin is 1 from its target, under the limit of 1.5, so grounded frames move
  // nothing.
  HandPlacement& h = Hands(1.5f);
  controller->_isGrounded = true;
  Frames(3);
  EXPECT_EQ(h.Target_r->position(), Vector3(1, 0, 0));
  EXPECT_EQ(Punches(), 0);

  h.rightHandCast->SetPosition({1, 1, 1});     // 1.41 from its target: still planted
  h.leftHandCast->SetPosition({-1, 1, 1.2f});  // 1.56: steps, silently
  Frames(1);
  EXPECT_EQ(h.Target_r->position(), Vector3(1, 0, 0));
  EXPECT_NEAR(Vec3::Distance(h.Target_l->position(), {-1, 0, 1.2f}), 0, 1e-3);
  EXPECT_EQ(Punches(), 0);

  h.rightHandCast->SetPosition({1, 1, 1.2f});
  Frames(1);
  EXPECT_NEAR(Vec3::Distance(h.Target_r->position(), {1, 0, 1.2f}), 0, 1e-3);
  EXPECT_EQ(Punches(), 1);
}

TEST_F(HandsTest, AirborneHandsAreLeftAlone) {
  // The limit is below the resting distance of 1, so both arms count as stretched from the start.
  // What holds the targets still is that the test sets neither the grounded nor the hanging flag.
  HandPlacement& h = Hands(0.5f);
  Frames(3);
  EXPECT_EQ(h.Target_r->position(), Vector3(1, 0, 0));
  EXPECT_EQ(h.Target_l->position(), Vector3(-1, 0, 0));
}

TEST_F(HandsTest, HangingHandsGrabTheClimbableWall) {
  Box("Wall", {0, 3, 2}, {6, 6, 1}, Layer::Wall);  // face at z = 1.5
  HandPlacement& h = Hands(0.5f);
  // The level ray leaves (1, 1, 0) and meets the wall after 1.5, so the right target is expected
  // at (1, 1, 1.5).
  h.rightHandCast->SetEulerAngles({0, 0, 0});  // toward the wall
  controller->_isWallHanging = true;
  Frames(1);
  EXPECT_NEAR(Vec3::Distance(h.Target_r->position(), {1, 1, 1.5f}), 0, 1e-3);
  EXPECT_EQ(Punches(), 1);
}

TEST_F(HandsTest, WallGrabHangsNearAWallAndLogsNormalGravityWithout) {
  Box("Wall", {0, 5, 0.9f}, {6, 10, 0.6f}, Layer::Wall);
  TPMovementRB& m = Monkey({0, 6, 0});
  auto& grab = m.gameObject().AddComponent<WallGrab>();
  grab.controller = m;
  grab.rb = m._rigidbody;
  Transform& probe = Point("WallCast", Vec3::zero);
  probe.SetParent(&m.transform(), false);
  // The probe's tip is at z = 0.3 and the wall's face at 0.9 - 0.3 = 0.6, a gap of 0.3 that the
  // cast length of 0.45 covers.
  probe.SetLocalPosition({0, 1, 0.3f});
  grab.WallCast = probe;
  grab.castLength = 0.45f;
  grab.wallLayer = LayerMask::GetMask("Wall");
  m.castPoint->SetLocalPosition({0, 1, -0.3f});  // the controller's own check looks away
  m.climbLayer = 0;

  LogCapture log;
  Frames(5);
  EXPECT_TRUE(m._isWallHanging);
  EXPECT_FALSE(log.Contains("Normal Gravity"));
  // The wall spans x from -3 to 3, so at x = 8 the probe has nothing ahead and the hang must end.
  m.transform().SetPosition({8, 6, 0});
  Frames(2);
  EXPECT_FALSE(m._isWallHanging);
  EXPECT_TRUE(log.Contains("Normal Gravity"));
}

}  // namespace
