// The match's orbit camera in the real arena: backing the player's monkey into a wall.
#include <gtest/gtest.h>

#include "game/PrefKeys.h"
#include "match/GameController.h"
#include "platform/camera/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/SeeThrough.h"
#include "player/TPMovementRB.h"
#include "scenes/SceneList.h"

namespace {
constexpr double kFrame = 1.0 / 60;

// Walking back toward the camera until the wall behind stops the monkey: on every frame the
// camera keeps its sphere out of the wall and every monkey, and where it has to come close the
// player's monkey fades out instead of showing its inside; the view never turns.
TEST(MatchCameraTest, AWallBehindPushesTheCameraInAndFadesThePlayersMonkey) {
  Engine engine;
  Screen::SetResolution(1280, 720, false);
  RegisterGameScenes(engine.scenes());
  PlayerPrefs::SetInt(PrefKeys::Character, 0);
  PlayerPrefs::SetInt(PrefKeys::Env, 0);
  PlayerPrefs::SetInt(PrefKeys::Tutorial(0), 1);
  auto keys = std::make_shared<ScriptedInput>();
  Input::AddSource(keys);
  SceneManager::LoadSceneAsync("Controller");
  for (int i = 0;
       i < 900 && !(GameController::instance && GameController::instance->player && Input::playerControlsEnabled());
       ++i)
    engine.Step(kFrame);
  engine.RunFor(1, kFrame);
  TPMovementRB* player = GameController::instance->player.get();
  ASSERT_NE(player, nullptr);
  const SeeThrough* see = player->gameObject().GetComponent<SeeThrough>();
  ASSERT_NE(see, nullptr);
  Transform& eye = Camera::main()->transform();
  const Quaternion aim = eye.rotation();
  const int solid = LayerMask::GetMask("Default", "Ground", "Wall");

  keys->SetAxis("Vertical", -1);
  float nearest = 1e9f, faintest = 1;
  for (int frame = 0; frame < 300; ++frame) {
    engine.Step(kFrame);
    const Vector3 at = eye.position();
    const float toPivot = glm::distance(at, player->tpsCamTarget->position());
    nearest = std::min(nearest, toPivot);
    faintest = std::min(faintest, see->opacity);
    ASSERT_FALSE(Physics::CheckSphere(at, 0.2f, solid, QueryTriggerInteraction::Ignore)) << "frame " << frame;
    if (toPivot < 0.6f) {
      EXPECT_LT(see->opacity, 0.1f) << "frame " << frame << ": the camera is in the monkey's head";
    }
    EXPECT_GT(glm::abs(glm::dot(eye.rotation(), aim)), 0.9999f) << "frame " << frame;
  }
  EXPECT_LT(nearest, 1.f) << "the walk never reached the wall";
  EXPECT_LT(faintest, 0.5f);
  keys->SetAxis("Vertical", 1);  // away from the wall: the monkey comes back whole
  engine.RunFor(3, kFrame);
  EXPECT_EQ(see->opacity, 1);
}
}  // namespace
