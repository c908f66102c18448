// The result moment in the real match scene: once the win or lose card shows, the camera swings
// round to the player's monkey and stands it whole beside the card, at 16:9 and 4:3, while the
// monkey cheers or slumps on real time; a run nobody sees never turns the camera.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/PrefKeys.h"
#include "match/GameController.h"
#include "match/UI_Manager.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/FramingCamera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/models/Animator.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/RectTransform.h"
#include "player/TPMovementRB.h"
#include "scenes/SceneList.h"

namespace {
constexpr double kFrame = 1.0 / 60.0;

struct Moment {
  int role;  // 0 runner, 1 hunter
  bool won;
};
const Moment kMoments[] = {{0, true}, {0, false}, {1, true}, {1, false}};
// Two shapes of screen, 16:9 and 4:3. The third size has the first one's aspect at three times the
// pixels (3840 / 1280 = 3), which catches a layout tied to pixel counts.
const Vector2 kSizes[] = {{1280, 720}, {1024, 768}, {3840, 2160}};

// Each test gets a fresh engine with the game's scenes registered. PlayUntilTheResult brings a
// match up to its card and Leave takes it down, and a test that plays several matches must pair
// them.
class ResultShotTest : public ::testing::Test {
 protected:
  ResultShotTest() { RegisterGameScenes(engine.scenes()); }

  // A match under way in arena 0 in `role`, ended the way `won` says; the player's monkey.
  TPMovementRB* PlayUntilTheResult(const Moment& m) {
    // The preferences are written before the scene is loaded, so the match finds the role and
    // arena when it starts.
    PlayerPrefs::SetInt(PrefKeys::Character, m.role);
    PlayerPrefs::SetInt(PrefKeys::Env, 0);
    PlayerPrefs::SetInt(PrefKeys::Tutorial(m.role), 1);
    SceneManager::LoadSceneAsync("Controller");
    // Loading is spread over frames, so the loop steps until the player exists, for at most 600
    // frames or 10 seconds. If it never does, null may come back, which the callers assert on.
    for (int i = 0; i < 600 && !(GameController::instance && GameController::instance->player); ++i)
      engine.Step(kFrame);
    engine.RunFor(3);
    UI_Manager* ui = UI_Manager::instance.get();
    if (!ui || !GameController::instance) return nullptr;
    // The result is called for directly and no frame is stepped after it, so a caller can still
    // set something up before the card's first frame.
    m.won ? ui->WinGame() : ui->LoseGame();
    return GameController::instance->player.get();
  }
  // Leaves the result as its Main Menu button does, which gives the frozen time back.
  void Leave() {
    UI_Manager::instance->MainMenu();
    // Waits until the menu is the active scene. Without this the next PlayUntilTheResult could
    // find the old match's player still there and stop waiting at once.
    for (int i = 0; i < 600 && SceneManager::GetActiveScene().name != "MainMenu"; ++i) engine.Step(kFrame);
  }
  // Null until the shot's camera object exists, and for a run that never makes one.
  static const FramingCamera* Shot() {
    GameObject* go = GameObject::Find("ResultCam");
    return go ? go->GetComponent<FramingCamera>() : nullptr;
  }
  static const RigCamera* Live() {
    const Camera* main = Camera::main();
    const CameraBrain* brain = main ? main->GetComponent<CameraBrain>() : nullptr;
    return brain ? brain->activeCamera() : nullptr;
  }
  // Searches the direct children of the shown panel and gives the frame's rectangle in pixels of
  // `screen`, or an empty one if no child is called Frame.
  static Rect CardRect(bool won, Vector2 screen) {
    UI_Manager* ui = UI_Manager::instance.get();
    for (Transform* child : (won ? ui->WinPanel : ui->LosePanel)->transform().children())
      if (child->gameObject().name == "Frame") return ScreenRectOf(child->gameObject(), screen);
    return {};
  }
  Engine engine;
};

TEST_F(ResultShotTest, TheMonkeyStandsWholeBesideTheCardFacingTheCameraAtEveryAspect) {
  for (const Vector2 size : kSizes)
    for (const Moment m : kMoments) {
      const std::string what = std::to_string(static_cast<int>(size.x)) + "x" +
                               std::to_string(static_cast<int>(size.y)) + (m.role ? " hunter" : " runner") +
                               (m.won ? " won" : " lost");
      Screen::SetResolution(static_cast<int>(size.x), static_cast<int>(size.y), false);
      TPMovementRB* player = PlayUntilTheResult(m);
      ASSERT_NE(player, nullptr) << what;
      const double frozenAt = Time::timeAsDouble();
      for (int i = 0; i < 90; ++i) engine.Step(kFrame);  // 1.5 s of real time
      // Compared exactly: game time must not move at all during the 90 frames, so the camera's
      // swing has to run on real time.
      ASSERT_EQ(Time::timeAsDouble(), frozenAt) << what << ": the result holds the game";
      ASSERT_EQ(Live(), Shot()) << what;

      const Camera& cam = *Camera::main();
      const Vector3 feet = player->transform().position();
      const Rect card = CardRect(m.won, size);
      for (float up : {0.f, 1.f, 2.3f}) {  // the feet, the middle and the marker over the raised arms
        const Vector3 seen = cam.WorldToScreenPoint(feet + Vec3::up * up);
        // A positive z is in front of the camera; x and y are pixels, held against the card's
        // right edge and the screen's borders.
        EXPECT_GT(seen.z, 0) << what;
        EXPECT_GT(seen.x, card.x + card.width) << what << ": behind the card, " << up << " up";
        EXPECT_LT(seen.x, size.x) << what;
        EXPECT_GT(seen.y, 0) << what;
        EXPECT_LT(seen.y, size.y) << what;
      }
      // From the side the monkey faces, with nothing solid in between.
      const Vector3 toCamera = cam.transform().position() - feet;
      // The height is dropped, so a camera above the monkey does not count against it. A dot above
      // 0 puts the camera within 90 degrees of where the monkey faces.
      EXPECT_GT(glm::dot(Vector3(toCamera.x, 0, toCamera.z), player->transform().forward()), 0) << what;
      const Vector3 aim = feet + Vec3::up * Shot()->aimHeight;
      const Vector3 line = cam.transform().position() - aim;
      RaycastHit hit;
      // The ray runs from the point the shot aims at to the camera and ends there, so a wall
      // behind the camera is no hit. It uses the shot's own layers.
      EXPECT_FALSE(Physics::Raycast(aim, line, hit, glm::length(line), Shot()->collideAgainst)) << what;
      Leave();
    }
}

TEST_F(ResultShotTest, TheCheerAndTheSlumpPlayOnRealTimeAndTheShotEndsWithTheCard) {
  for (const Moment m : {kMoments[0], kMoments[3]}) {
    TPMovementRB* player = PlayUntilTheResult(m);
    ASSERT_NE(player, nullptr);
    Animator* animator = player->GetComponentInChildren<Animator>();
    ASSERT_NE(animator, nullptr);
    engine.Step(kFrame);
    // A copy, so the pose of this frame can be held against the one 20 frames, a third of a
    // second, later.
    const std::vector<JointPose> first = animator->pose();
    for (int i = 0; i < 20; ++i) engine.Step(kFrame);
    const std::vector<JointPose> later = animator->pose();
    ASSERT_EQ(first.size(), later.size());
    // One joint whose forward direction shifts by more than 0.001 is enough, as not every joint
    // need move in a cheer or a slump.
    bool moved = false;
    for (size_t j = 0; j < first.size(); ++j)
      moved = moved || glm::distance(first[j].rotation * Vec3::forward, later[j].rotation * Vec3::forward) > 1e-3f;
    EXPECT_TRUE(moved) << "the monkey stands frozen with the game";

    UI_Manager::instance->MainMenu();
    // One frame after the button the shot must have given up the camera, before the menu scene has
    // to be there; Leave then waits for that.
    engine.Step(kFrame);
    EXPECT_NE(Live(), Shot()) << "the shot outlived the card";
    Leave();
  }
}

TEST_F(ResultShotTest, TheSwingWaitsForAFullScreenAdToClose) {
  ASSERT_NE(PlayUntilTheResult(kMoments[0]), nullptr);
  // Made before the first frame of the card, so the swing has no frame in which it could start
  // ahead of the ad.
  GameObject& ad = GameObject::Create("AdOverlay");
  for (int i = 0; i < 30; ++i) engine.Step(kFrame);
  EXPECT_NE(Live(), Shot()) << "the swing went on behind the ad";
  ad.SetActive(false);
  engine.Step(kFrame);
  EXPECT_EQ(Live(), Shot());
  Leave();
}

TEST_F(ResultShotTest, ARunNobodySeesNeverTurnsTheCamera) {
  // Switched off before the match is loaded, so the whole run is unseen, and the shot's camera
  // object is not even made.
  engine.SetPresenting(false);
  ASSERT_NE(PlayUntilTheResult(kMoments[0]), nullptr);
  for (int i = 0; i < 90; ++i) engine.Step(kFrame);
  EXPECT_NE(Live(), Shot());
  EXPECT_FALSE(GameObject::Find("ResultCam"));
}
}  // namespace
