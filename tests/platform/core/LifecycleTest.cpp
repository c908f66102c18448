// Callback order, activation, deferred destroy and live references.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"

namespace {
// Records every engine callback as text in one shared list and compares the whole sequence, so a
// missing, extra or misplaced call fails a test. Recorder components append to the list,
// AddRecorder names them, and the fixture empties it before each test. Tests usually clear it
// again after their setup, so that only the calls caused by the next action remain. Live
// references and component lookups are checked directly instead.
std::vector<std::string> gLog;

// Writes every callback it receives to gLog as "<name>.<callback>".
class Recorder : public Behaviour {
 public:
  std::string id = "r";
  void Awake() override { gLog.push_back(id + ".Awake"); }
  void OnEnable() override { gLog.push_back(id + ".OnEnable"); }
  void Start() override { gLog.push_back(id + ".Start"); }
  void FixedUpdate() override { gLog.push_back(id + ".FixedUpdate"); }
  void Update() override { gLog.push_back(id + ".Update"); }
  void LateUpdate() override { gLog.push_back(id + ".LateUpdate"); }
  void OnDisable() override { gLog.push_back(id + ".OnDisable"); }
  void OnDestroy() override { gLog.push_back(id + ".OnDestroy"); }
  void OnApplicationPause(bool p) override { gLog.push_back(id + (p ? ".Pause" : ".Resume")); }
  void OnApplicationFocus(bool f) override { gLog.push_back(id + (f ? ".Focus" : ".Blur")); }
};

// The name is given after AddComponent returns. On an inactive object, or inside a prefab's build
// function, Awake comes later still and so logs the real name.
Recorder& AddRecorder(GameObject& go, std::string id) {
  auto& r = go.AddComponent<Recorder>();
  r.id = std::move(id);
  return r;
}

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { gLog.clear(); }
  Engine engine;
};
}  // namespace

TEST_F(LifecycleTest, FirstFrameRunsStartBeforeFixedUpdateThenUpdateThenLateUpdate) {
  GameObject& go = GameObject::Create("a");
  // AddComponent outside a build awakes at once; the id is set after, so Awake logs "r".
  AddRecorder(go, "a");
  EXPECT_EQ(gLog, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  gLog.clear();
  // Start waits for the first frame rather than following OnEnable. A step of 0.02 s brings one
  // FixedUpdate.
  engine.Step(0.02);
  EXPECT_EQ(gLog, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
  gLog.clear();
  engine.Step(0.02);
  EXPECT_EQ(gLog, (std::vector<std::string>{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, TemplateFieldsAreWiredBeforeAwakeAndAwakeRunsInCreationOrder) {
  // Awake is held back until the build function has returned, so both names and the parent link
  // are already set when it runs.
  Prefab prefab("pair", [](GameObject& root) {
    AddRecorder(root, "root");
    GameObject& child = GameObject::Create("child");
    child.transform().SetParent(&root.transform(), false);
    AddRecorder(child, "child");
  });
  GameObject* made = Instantiate(prefab, Vector3(1, 2, 3), Quat::identity);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->transform().position(), Vector3(1, 2, 3));
  EXPECT_EQ(gLog, (std::vector<std::string>{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
}

TEST_F(LifecycleTest, ObjectCreatedInactiveAwakesAtFirstActivation) {
  GameObject& go = GameObject::Create("sleeper");
  // Switched off before the component is added, so even Awake has to wait.
  go.SetActive(false);
  AddRecorder(go, "s");
  engine.Step(0.02);
  EXPECT_TRUE(gLog.empty());
  go.SetActive(true);
  EXPECT_EQ(gLog, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
  gLog.clear();
  engine.Step(0.02);
  // Activation gave only Awake and OnEnable; Start still comes with the next frame.
  EXPECT_EQ(gLog.front(), "s.Start");
}

TEST_F(LifecycleTest, DeactivationWalksTheHierarchyAndSkipsUpdates) {
  GameObject& parent = GameObject::Create("p");
  GameObject& child = GameObject::Create("c");
  child.transform().SetParent(&parent.transform());
  AddRecorder(parent, "p");
  AddRecorder(child, "c");
  engine.Step(0.02);
  gLog.clear();

  parent.SetActive(false);
  EXPECT_EQ(gLog, (std::vector<std::string>{"p.OnDisable", "c.OnDisable"}));
  // The child keeps its own switch on and is inactive only through its parent.
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());
  gLog.clear();
  engine.Step(0.02);
  EXPECT_TRUE(gLog.empty());

  // Switching the child off while its parent is off changes nothing visible; switching the
  // parent back on then leaves the child off.
  child.SetActive(false);
  // The child's own switch is now off, so the parent's return brings no OnEnable for it.
  parent.SetActive(true);
  EXPECT_EQ(gLog, (std::vector<std::string>{"p.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledBehaviourGetsNoUpdatesAndStartWaitsForEnable) {
  GameObject& go = GameObject::Create("g");
  Recorder& r = AddRecorder(go, "g");
  // Awake and OnEnable have already run here, but no frame has, so Start is still owed when the
  // component is enabled again.
  r.SetEnabled(false);
  gLog.clear();
  engine.Step(0.02);
  EXPECT_TRUE(gLog.empty());
  r.SetEnabled(true);
  engine.Step(0.02);
  EXPECT_EQ(gLog, (std::vector<std::string>{"g.OnEnable", "g.Start", "g.FixedUpdate", "g.Update", "g.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndEmptiesReferences) {
  GameObject& go = GameObject::Create("doomed");
  GameObject& child = GameObject::Create("child");
  child.transform().SetParent(&go.transform());
  Recorder& r = AddRecorder(go, "d");
  AddRecorder(child, "k");
  // References to an object, a component and a child's transform are taken, to show that
  // destroying the parent empties all of them.
  Ref<GameObject> ref(go);
  Ref<Recorder> comp(r);
  Ref<Transform> childTransform(child.transform());
  engine.Step(0.02);
  gLog.clear();

  // This only marks the object. It goes at the end of the next step, after that frame's updates.
  Object::Destroy(go);
  EXPECT_TRUE(ref);  // still alive for the rest of the frame
  engine.Step(0.02);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(comp);
  EXPECT_FALSE(childTransform);
  EXPECT_EQ(ref.get(), nullptr);
  // It still got this frame's updates, then its teardown; children after parents.
  EXPECT_EQ(gLog,
            (std::vector<std::string>{"d.FixedUpdate", "k.FixedUpdate", "d.Update", "k.Update", "d.LateUpdate",
                                      "k.LateUpdate", "d.OnDisable", "d.OnDestroy", "k.OnDisable", "k.OnDestroy"}));
  EXPECT_EQ(GameObject::Find("doomed"), nullptr);
}

TEST_F(LifecycleTest, DestroyWithDelayUsesGameTime) {
  GameObject& go = GameObject::Create("later");
  Ref<GameObject> ref(go);
  // The delay is 0.5 s. After 0.4 s the object is alive, and the 5 s at time scale 0 add nothing.
  // The last 0.2 s bring game time to 0.6 s, past the delay.
  Object::Destroy(go, 0.5f);
  engine.RunFor(0.4, 0.1);
  EXPECT_TRUE(ref);
  Time::SetTimeScale(0);
  engine.RunFor(5, 0.1);
  EXPECT_TRUE(ref);
  Time::SetTimeScale(1);
  engine.RunFor(0.2, 0.1);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject) {
  GameObject& go = GameObject::Create("g");
  Recorder& r = AddRecorder(go, "g");
  Ref<Recorder> ref(r);
  EXPECT_TRUE(go.hasBehaviour());
  Object::Destroy(r);
  engine.Step(0.02);
  EXPECT_FALSE(ref);
  EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
  // The object itself stays and can be found, but no longer counts as having a behaviour.
  EXPECT_FALSE(go.hasBehaviour());
  EXPECT_NE(GameObject::Find("g"), nullptr);
}

// Behaviours leave the lists of the per-frame calls they do not have, and keep the others.
TEST_F(LifecycleTest, OnlyTheCallsABehaviourHasKeepComing) {
  struct LateOnly : Behaviour {
    int late = 0;
    void LateUpdate() override { ++late; }
  };
  struct UpdateOnly : Behaviour {
    int updates = 0;
    void Update() override { ++updates; }
  };
  GameObject& go = GameObject::Create("g");
  auto& late = go.AddComponent<LateOnly>();
  auto& update = go.AddComponent<UpdateOnly>();
  // Several frames are needed: a component wrongly dropped after its first frame would stop
  // counting at 1.
  for (int i = 0; i < 5; ++i) engine.Step(0.02);
  EXPECT_EQ(late.late, 5);
  EXPECT_EQ(update.updates, 5);
}

TEST_F(LifecycleTest, ApplicationPauseAndFocusReachActiveBehaviours) {
  GameObject& on = GameObject::Create("on");
  GameObject& off = GameObject::Create("off");
  AddRecorder(on, "on");
  AddRecorder(off, "off");
  off.SetActive(false);
  // Clears the setup calls, including the OnDisable just logged, so the list shows only who hears
  // about pause and focus.
  gLog.clear();
  engine.SetApplicationPause(true);
  engine.SetApplicationFocus(false);
  EXPECT_EQ(gLog, (std::vector<std::string>{"on.Pause", "on.Blur"}));
}

TEST_F(LifecycleTest, ComponentLookupsFollowTheHierarchy) {
  GameObject& root = GameObject::Create("root");
  GameObject& child = GameObject::Create("child");
  child.transform().SetParent(&root.transform());
  Recorder& r = child.AddComponent<Recorder>();
  EXPECT_EQ(root.GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<Recorder>(), &r);
  // The search upward begins with the component's own object, so it finds itself.
  EXPECT_EQ(r.GetComponentInParent<Recorder>(), &r);
  EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 1u);
  child.SetActive(false);
  // Inactive objects are skipped unless the argument is true; the search over the whole scene
  // skips them as well.
  EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<Recorder>(true), &r);
  EXPECT_TRUE(FindObjectsOfType<Recorder>().empty());
}
