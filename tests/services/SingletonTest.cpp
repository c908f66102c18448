/*
 * Checks how StoreLink::Instance() finds, creates or refuses its object, using a real Engine and a
 * log capture that spans the whole test. Returned pointers are compared with objects found in the
 * scene, and the log text tells which path was taken. The last test covers opening the store page
 * through a recording URL opener.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "services/StoreLink.h"

namespace {

struct SingletonTest : ::testing::Test {
  Engine engine;
  // Declared after the engine, so capturing starts once the engine exists and ends before it is
  // torn down.
  LogCapture log;

  // The load is asynchronous, so a frame is stepped to let the scene change happen before the
  // caller looks at the result.
  void LoadEmptyScene() {
    engine.scenes().Register("Empty", [] {});
    SceneManager::LoadSceneAsync("Empty");
    engine.Step(1.0 / 60);
  }
  // Filtering by type lets a test compare one severity exactly without depending on lines of
  // another.
  std::vector<std::string> Lines(LogType type) const {
    std::vector<std::string> out;
    for (const auto& line : log.lines())
      if (line.type == type) out.push_back(line.text);
    return out;
  }
};

TEST_F(SingletonTest, FirstAccessWithoutOneMakesTheSurvivingObject) {
  StoreLink* link = StoreLink::Instance();
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->gameObject().name, "~StoreLink");
  EXPECT_EQ(Lines(LogType::Info),
            std::vector<std::string>{"[Singleton] An instance of StoreLink is needed in the "
                                     "scene, so '~StoreLink' was created with DontDestroyOnLoad."});
  LoadEmptyScene();
  // The same pointer together with a count of one shows that the object was kept, not destroyed
  // and made again.
  EXPECT_EQ(StoreLink::Instance(), link) << "the object did not survive the scene load";
  EXPECT_EQ(FindObjectsOfType<StoreLink>().size(), 1u);
  EXPECT_EQ(log.lines().size(), 1u) << "a live instance is returned without a word";
}

TEST_F(SingletonTest, OnePlacedInTheSceneIsUsed) {
  StoreLink& placed = GameObject::Create("Store").AddComponent<StoreLink>();
  EXPECT_EQ(StoreLink::Instance(), &placed);
  EXPECT_EQ(Lines(LogType::Info), std::vector<std::string>{"[Singleton] Using instance already created: Store"});
}

// The error does not stop the call: A, created first, is returned, B is left in place and no third
// object is made.
TEST_F(SingletonTest, TwoInTheScenesGiveTheErrorAndTheFirstFound) {
  StoreLink& first = GameObject::Create("A").AddComponent<StoreLink>();
  GameObject::Create("B").AddComponent<StoreLink>();
  EXPECT_EQ(StoreLink::Instance(), &first);
  EXPECT_EQ(Lines(LogType::Error),
            std::vector<std::string>{"[Singleton] Something went really wrong  - there should never be more than 1 "
                                     "singleton! Reopenning the scene might fix it."});
  EXPECT_EQ(GameObject::Find("~StoreLink"), nullptr);
  EXPECT_EQ(FindObjectsOfType<StoreLink>().size(), 2u);
}

TEST_F(SingletonTest, AfterAnInstanceIsDestroyedItIsNeverReturnedAgain) {
  StoreLink* link = StoreLink::Instance();
  Object::Destroy(link->gameObject());
  // Stepping a frame lets the destruction take effect before a replacement is added.
  engine.Step(1.0 / 60);
  GameObject::Create("Fresh").AddComponent<StoreLink>();
  // A live StoreLink now exists on Fresh, yet both calls return null. Two calls give two warnings,
  // so the refusal lasts and is reported each time.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(StoreLink::Instance(), nullptr);
  const std::string warning =
      "[Singleton] Instance 'StoreLink' already destroyed on application quit. Won't create again - returning null.";
  EXPECT_EQ(Lines(LogType::Warning), (std::vector<std::string>{warning, warning}));
}

TEST_F(SingletonTest, TheStoreLinkOpensItsPageOnlyWhenItHasOne) {
  std::vector<std::string> opened;
  Application::SetUrlOpener([&](const std::vector<std::string>& argv) {
    opened.push_back(argv.back());
    return true;
  });
  StoreLink* link = StoreLink::Instance();
  // With storeUrl not yet set the call returns false. The single entry in opened at the end
  // confirms that this attempt never reached the opener.
  EXPECT_FALSE(link->OpenStorePage());
  link->storeUrl = "https://store.example/app?id=com.quillfen.tag";
  EXPECT_TRUE(link->OpenStorePage());
  EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/app?id=com.quillfen.tag"});
}

}  // namespace
