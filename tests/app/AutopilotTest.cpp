// The autopilot on a small arena: it reaches a banana behind a wall by the navmesh, carries it to
// its drop point, and only ever plays through the scripted axes and keys.
#include "player/PlayerFixture.h"

#include "app/Autopilot.h"
#include "match/DropObj.h"
#include "match/GameController.h"
#include "match/PickObj.h"
#include "match/PickUpObject.h"
#include "platform/navigation/NavMeshGeometry.h"
#include "platform/navigation/NavigationService.h"
#include "platform/physics/SphereCollider.h"

namespace {

// Sets up one banana behind a wall, its drop zone and a controller that lists the banana; each
// test then adds the monkey, its hands and the autopilot.
class AutopilotTest : public PlayerStage {
 protected:
  AutopilotTest() {
    // A wall across the way from the start to the banana, open at both ends.
    Box("Wall", {0, 1.5f, 5}, {12, 3, 1}, Layer::Wall);
    NavMeshGeometry geometry;
    // The navmesh is baked from these boxes, not from the colliders, so the wall is given twice
    // and both must match. It spans x from -6 to 6 at z 5, between the start at z 0 and the banana
    // at z 10, so the straight way is blocked.
    geometry.AddBox({0, -0.5f, 0}, {60, 1, 60});
    geometry.AddBox({0, 1.5f, 5}, {12, 3, 1});
    // EXPECT rather than ASSERT, because gtest's fatal assertions return from the function and
    // cannot be used in a constructor.
    EXPECT_TRUE(engine.Service<NavigationService>().Bake(geometry));

    game = &GameObject::Create("Game").AddComponent<GameController>();
    drop = &Trigger("DropZone", {9, 0.5f, -6}, 1.f, Layer::DropZone);
    banana = &Trigger("Banana", {0, 0.5f, 10}, 0.4f, Layer::Banana).AddComponent<PickObj>();
    banana->TargetPos = drop->transform();
    // Banana and drop zone refer to each other: the banana knows where it goes, and the zone knows
    // which banana it takes.
    drop->AddComponent<DropObj>().relatedObj = *banana;
    drop->SetActive(false);
    game->pickableObjects.push_back(*banana);
  }

  GameObject& Trigger(const char* name, const Vector3& at, float radius, int layer) {
    GameObject& go = GameObject::Create(name);
    go.layer = layer;
    go.transform().SetPosition(at);
    go.AddComponent<SphereCollider>(radius).SetIsTrigger(true);
    return go;
  }

  // The runner's hands, as the template gives them.
  PickUpObject& Hands(TPMovementRB& m) {
    GameObject& reach = Trigger("PickUp", Vec3::zero, 0.6f, Layer::Trigger);
    // Parented without keeping the world position, then placed locally, so the reach sits 0.8
    // above the monkey's origin wherever the monkey stands.
    reach.transform().SetParent(&m.transform(), false);
    reach.transform().SetLocalPosition({0, 0.8f, 0});
    auto& hands = reach.AddComponent<PickUpObject>();
    GameObject& carry = GameObject::Create("Carry");
    carry.transform().SetParent(&m.transform(), false);
    carry.transform().SetLocalPosition({0, 1.2f, -0.25f});
    hands.pickPos = carry.transform();
    return hands;
  }

  GameController* game = nullptr;
  GameObject* drop = nullptr;
  PickObj* banana = nullptr;
};

TEST_F(AutopilotTest, RunnerFetchesTheBananaAroundTheWallAndDeliversIt) {
  TPMovementRB& m = Monkey({0, 0, 0});
  PickUpObject& hands = Hands(m);
  Autopilot& pilot = Autopilot::Attach(m);
  pilot.dawdleChance = 0;                       // this is about the way it walks, not its pauses
  // With the camera turned by 45 degrees, pushing straight ahead walks diagonally, so the pilot
  // gets round the wall only if it converts its path into the camera's frame.
  camera->SetRotation(Quat::Euler(20, 45, 0));  // the axes are read in the camera's frame

  float start = Vec3::Distance(m.transform().position(), banana->transform().position());
  engine.RunFor(1, Time::fixedDeltaTime());
  EXPECT_TRUE(pilot.hasGoal());
  EXPECT_LT(Vec3::Distance(m.transform().position(), banana->transform().position()), start);

  // Up to 10 s in half-second slices, ending early once the banana is picked, so the test does not
  // depend on an exact walking time.
  for (int i = 0; i < 20 && !banana->isPicked; ++i) engine.RunFor(0.5, Time::fixedDeltaTime());
  ASSERT_TRUE(banana->isPicked);
  EXPECT_TRUE(hands.objectPicked);
  // The goal changes only when the pilot plans again, so one full interval passes before it is
  // compared with the drop point.
  engine.RunFor(pilot.replanInterval, Time::fixedDeltaTime());
  EXPECT_NEAR(Vec3::Distance(pilot.goal(), drop->transform().position()), 0, 0.5f);

  for (int i = 0; i < 20 && game->runnerScore == 0; ++i) engine.RunFor(0.5, Time::fixedDeltaTime());
  EXPECT_EQ(game->runnerScore, 1);
  EXPECT_FALSE(hands.objectPicked);
}

TEST_F(AutopilotTest, LetsGoOfTheControlsInJail) {
  game->jailPoint = GameObject::Create("Jail").transform();
  game->ResetPosition->push_back(GameObject::Create("Reset").transform());
  TPMovementRB& m = Monkey({0, 0, 0});
  Hands(m);
  Autopilot::Attach(m);
  engine.RunFor(0.5, Time::fixedDeltaTime());
  EXPECT_NE(Input::GetAxisRaw("Vertical") + Input::GetAxisRaw("Horizontal"), 0);
  m.Caught();
  engine.RunFor(0.2, Time::fixedDeltaTime());
  EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0);
}

}  // namespace

TEST_F(AutopilotTest, APauseLetsGoOfTheControlsForItsTimeThenItGoesOn) {
  TPMovementRB& m = Monkey({0, 0, 0});
  Hands(m);
  Autopilot& pilot = Autopilot::Attach(m);
  pilot.dawdleChance = 1;  // pauses at its first plan
  engine.RunFor(0.1, Time::fixedDeltaTime());
  EXPECT_EQ(Input::GetAxisRaw("Vertical") + Input::GetAxisRaw("Horizontal"), 0);
  // Ends further pauses but not the one under way, which must still last its full time.
  pilot.dawdleChance = 0;
  // Together with the 0.1 s above this stops 0.1 s short of the pause's end, so the axes must
  // still be at rest. The next 0.5 s runs 0.4 s past it, when the monkey must be walking again.
  engine.RunFor(pilot.dawdleTime - 0.2, Time::fixedDeltaTime());
  EXPECT_EQ(Input::GetAxisRaw("Vertical") + Input::GetAxisRaw("Horizontal"), 0);
  engine.RunFor(0.5, Time::fixedDeltaTime());
  EXPECT_NE(Input::GetAxisRaw("Vertical") + Input::GetAxisRaw("Horizontal"), 0);
}
