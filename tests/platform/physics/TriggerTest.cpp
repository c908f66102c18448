// Trigger enter events: once per contact, to both objects, under the event rule.
#include "PhysicsFixture.h"

using Strings = std::vector<std::string>;

// The zone reaches 1 from the origin. Ten steps spent inside must give one event, not ten.
TEST_F(PhysicsTest, TriggerEntersOncePerContactAndAgainAfterLeaving) {
  GameObject& zone = Box("zone", Vec3::zero, Vector3(2), 0, true);
  auto& zoneLog = zone.AddComponent<TriggerLog>();
  GameObject& mover = Ball("mover", Vector3(5, 0, 0), 0.5f);
  Body(mover).SetIsKinematic(true);
  auto& moverLog = mover.AddComponent<TriggerLog>();

  Steps(3);
  EXPECT_TRUE(zoneLog.entered.empty());
  mover.transform().SetPosition(Vector3(0.5f, 0, 0));
  Steps(10);
  EXPECT_EQ(zoneLog.entered, Strings{"mover"});
  EXPECT_EQ(moverLog.entered, Strings{"zone"});  // each side gets the other's collider

  mover.transform().SetPosition(Vector3(5, 0, 0));
  // The contact ends only if a step sees the mover outside. Without these steps it would go from x
  // = 0.5 to -0.5, both inside the zone, and that would count as one long contact.
  Steps(2);
  mover.transform().SetPosition(Vector3(-0.5f, 0, 0));
  Steps(5);
  EXPECT_EQ(zoneLog.entered, (Strings{"mover", "mover"}));
}

// The mover never moves; only switching changes the contact. The first enter comes at the start
// and the second after the object is active again. Disabling just the collider at the end must add
// none.
TEST_F(PhysicsTest, SwitchingAColliderOffEndsItsContact) {
  GameObject& zone = Box("zone", Vec3::zero, Vector3(2), 0, true);
  auto& log = zone.AddComponent<TriggerLog>();
  GameObject& mover = Ball("mover", Vec3::zero, 0.5f);
  Body(mover).SetIsKinematic(true);
  Steps(2);
  mover.SetActive(false);
  Steps(2);
  mover.SetActive(true);
  Steps(2);
  mover.GetComponent<Collider>()->SetEnabled(false);
  Steps(2);
  EXPECT_EQ(log.entered, (Strings{"mover", "mover"}));
}

// Which pairs report: one side on a body, or behaviours on both sides.
struct RuleCase {
  const char* name;
  bool moverHasBody;
  bool moverHasBehaviour;
  // Enters expected in the zone's log. The zone itself has a behaviour but no body.
  size_t enters;
};

class TriggerRuleTest : public PhysicsTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(TriggerRuleTest, ReportsOnlyPairsWithABodyOrBehavioursOnBoth) {
  const RuleCase& c = GetParam();
  GameObject& zone = Box("zone", Vec3::zero, Vector3(2), 0, true);
  auto& log = zone.AddComponent<TriggerLog>();
  GameObject& mover = Ball("mover", Vec3::zero, 0.5f);
  // Kinematic, so gravity does not pull the mover out of the zone during the steps.
  if (c.moverHasBody) Body(mover).SetIsKinematic(true);
  if (c.moverHasBehaviour) mover.AddComponent<TriggerLog>();
  Steps(3);
  EXPECT_EQ(log.entered.size(), c.enters);
}

// The zone always listens, so a body on the mover alone is enough, and so is a behaviour on it.
// With neither, even a listening zone hears nothing.
INSTANTIATE_TEST_SUITE_P(Pairs, TriggerRuleTest,
                         ::testing::Values(RuleCase{"Body", true, false, 1}, RuleCase{"Behaviours", false, true, 1},
                                           RuleCase{"NeitherBodyNorBehaviour", false, false, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

// Destroys its own object when it enters a trigger.
class SelfDestruct : public Behaviour {
 public:
  int enters = 0;
  void OnTriggerEnter(Collider&) override {
    ++enters;
    // Asks for the destruction while the enter event is still being delivered, so the event code
    // must cope with an object that goes away under it.
    Object::Destroy(gameObject());
  }
};

TEST_F(PhysicsTest, DestroyingAnObjectFromItsEnterIsSafe) {
  GameObject& zone = Box("zone", Vec3::zero, Vector3(2), 0, true);
  auto& log = zone.AddComponent<TriggerLog>();
  GameObject& mover = Ball("mover", Vec3::zero, 0.5f);
  Body(mover).SetIsKinematic(true);
  auto& self = mover.AddComponent<SelfDestruct>();
  Ref<SelfDestruct> alive(self);
  // One step must both deliver the event and finish the destruction, since `alive` is checked
  // right after it.
  engine.Step(Time::fixedDeltaTime());
  EXPECT_FALSE(alive);
  Steps(3);
  // The zone still hears of the mover although the mover destroys itself in the same round of
  // events, and the later steps add nothing.
  EXPECT_EQ(log.entered, Strings{"mover"});
  EXPECT_TRUE(Physics::OverlapSphere(Vec3::zero, 3).size() == 1);  // the zone alone
}

// The zone spans y = -2.5 to -1.5. A free fall of one second covers about 5 units, so the ball
// passes right through and ends below -4.
TEST_F(PhysicsTest, FallingBodyEntersATriggerOnTheWay) {
  GameObject& zone = Box("zone", Vector3(0, -2, 0), Vector3(4, 1, 4), 0, true);
  auto& log = zone.AddComponent<TriggerLog>();
  GameObject& ball = Ball("ball", Vec3::zero, 0.25f);
  Body(ball);
  Steps(50);
  EXPECT_EQ(log.entered, Strings{"ball"});
  EXPECT_LT(ball.transform().position().y, -4.f);  // triggers never hold anything up
}

// The reach sphere (0.6) surrounds the runner's own (0.4), so they overlap from the start and must
// stay silent because they share a body. Once moved, the zone hears both colliders of that body,
// the runner before the reach, which also shows that two triggers can meet each other.
TEST_F(PhysicsTest, TriggerRidingABodyMeetsOtherTriggersButNotItsOwnBody) {
  GameObject& zone = Box("zone", Vector3(5, 0, 0), Vector3(2), 0, true);
  auto& zoneLog = zone.AddComponent<TriggerLog>();
  GameObject& runner = Ball("runner", Vec3::zero, 0.4f);
  Body(runner).SetIsKinematic(true);
  auto& runnerLog = runner.AddComponent<TriggerLog>();
  GameObject& reach = GameObject::Create("reach");  // under the body before its collider joins
  reach.transform().SetParent(&runner.transform());
  reach.AddComponent<SphereCollider>(0.6f).SetIsTrigger(true);  // overlaps its own body
  auto& reachLog = reach.AddComponent<TriggerLog>();
  Steps(3);
  EXPECT_TRUE(runnerLog.entered.empty());
  EXPECT_TRUE(reachLog.entered.empty());
  runner.transform().SetPosition(Vector3(5, 0, 0));
  Steps(3);
  EXPECT_EQ(zoneLog.entered, (Strings{"runner", "reach"}));
  EXPECT_EQ(reachLog.entered, Strings{"zone"});
  // The reach object has no rigidbody of its own; its collider belongs to the one on its parent.
  EXPECT_EQ(reach.GetComponent<Collider>()->attachedRigidbody(), runner.GetComponent<Rigidbody>());
}
