// Scene registry, single and additive loads, survivors.
#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"

namespace {
// Each builder makes one object with its own name, so finding that object tells which scene has
// been built. The order of registration matters: the tests expect Startup at build index 0 and
// load MainMenu as index 1.
class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& reg = engine.scenes();
    reg.Register("Startup", [] { GameObject::Create("startup-object"); });
    reg.Register("MainMenu", [] { GameObject::Create("menu-object"); });
    reg.Register("Environment_0", [] { GameObject::Create("arena-object"); });
  }
  Engine engine;
};
}  // namespace

TEST_F(SceneTest, LoadCompletesOnTheNextFrameAndReplacesTheScene) {
  auto op = SceneManager::LoadSceneAsync("Startup");
  ASSERT_TRUE(op);
  // The load is only queued here. The builder runs in the next Step, so the object can't be found
  // yet.
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(GameObject::Find("startup-object"), nullptr);
  engine.Step(0.02);
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
  // A Ref turns false once its object is destroyed, so it can still be tested after the next load,
  // when a raw pointer would dangle.
  Ref<GameObject> startup(GameObject::Find("startup-object"));
  ASSERT_TRUE(startup);

  GameObject& survivor = GameObject::Create("survivor");
  // Without this the single load below would destroy the survivor along with the startup object.
  Object::DontDestroyOnLoad(survivor);
  SceneManager::LoadSceneAsync(1);
  engine.Step(0.02);
  EXPECT_FALSE(startup);
  EXPECT_NE(GameObject::Find("survivor"), nullptr);
  EXPECT_NE(GameObject::Find("menu-object"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu");
}

TEST_F(SceneTest, AdditiveLoadKeepsTheActiveSceneAndItsObjects) {
  SceneManager::LoadSceneAsync("MainMenu");
  engine.Step(0.02);
  // The listener is added after MainMenu has loaded, so it hears the additive load alone. The plus
  // sign records the mode.
  std::vector<std::string> heard;
  engine.scenes().AddLoadedListener(
      [&](const Scene& s, LoadSceneMode m) { heard.push_back(s.name + (m == LoadSceneMode::Additive ? "+" : "")); });
  SceneManager::LoadSceneAsync("Environment_0", LoadSceneMode::Additive);
  engine.Step(0.02);
  EXPECT_EQ(heard, (std::vector<std::string>{"Environment_0+"}));
  EXPECT_NE(GameObject::Find("menu-object"), nullptr);
  EXPECT_NE(GameObject::Find("arena-object"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu");
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  // Objects made while the arena builds belong to the arena, not the active scene.
  EXPECT_EQ(GameObject::Find("arena-object")->sceneHandle(), SceneManager::GetSceneByName("Environment_0").handle);

  // A single load then clears both.
  SceneManager::LoadSceneAsync("Startup");
  engine.Step(0.02);
  EXPECT_EQ(GameObject::Find("arena-object"), nullptr);
  EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneTest, UnknownSceneIsRefusedWithAMessage) {
  LogCapture log;
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
  // Three scenes are registered, so index 99 is out of range and gets a null operation, as an
  // unknown name does.
  EXPECT_EQ(SceneManager::LoadSceneAsync(99), nullptr);
  EXPECT_TRUE(log.Contains("Nowhere"));
}
