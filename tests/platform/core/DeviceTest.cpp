// Device and application facts: overrides per engine, URL opening, data assets by name.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "platform/TestEnvironment.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/core/Screen.h"
#include "platform/core/SystemInfo.h"

// Checks the static device, screen, application and asset functions, whose answers can come from
// the system or from something a test puts in its place. Memory and resolution overrides last
// until they are cleared or their engine ends, so the tests create an engine before setting them.
// Reachability goes through a counting probe and links through a recording opener. The remaining
// cases steer the real code with temporary folders and environment variables.
TEST(Device, OverridesAnswerUntilClearedAndEndWithTheirEngine) {
  int fromOs = 0;
  {
    Engine engine;
    fromOs = SystemInfo::systemMemorySize();
    EXPECT_GT(fromOs, 0);
    SystemInfo::SetSystemMemorySizeOverride(2499);
    EXPECT_EQ(SystemInfo::systemMemorySize(), 2499);
    Application::SetInternetReachabilityOverride(NetworkReachability::NotReachable);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    Screen::SetResolution(2560, 0, true);
    EXPECT_EQ(Screen::width(), 2560);
    // A height of 0 is raised to 1, while the width is taken as given.
    EXPECT_EQ(Screen::height(), 1);
    SystemInfo::SetSystemMemorySizeOverride(std::nullopt);
    EXPECT_EQ(SystemInfo::systemMemorySize(), fromOs);
    // Left in place on purpose: the end of this engine's scope has to drop it, which the second
    // engine checks.
    SystemInfo::SetSystemMemorySizeOverride(8000);
  }
  Engine engine;
  EXPECT_EQ(SystemInfo::systemMemorySize(), fromOs);
  EXPECT_EQ(Screen::width(), Screen::kDefaultWidth);
  EXPECT_EQ(Screen::height(), Screen::kDefaultHeight);
  EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::SystemSetting);
  Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
  EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
  EXPECT_EQ(Application::targetFrameRate(), -1);
  EXPECT_EQ(Application::isDevelopmentBuild(), Debug::isDebugBuild());
}

TEST(Device, TheOsIsAskedForReachabilityAtMostOnceASecond) {
  Engine engine;
  int asked = 0;
  NetworkReachability answer = NetworkReachability::ReachableViaLocalAreaNetwork;
  // The probe captures by reference, so the test can count its calls and change the answer later.
  Application::SetReachabilityProbe([&] {
    ++asked;
    return answer;
  });
  // Three calls with no time between them share one probe.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Application::internetReachability(), answer);
  EXPECT_EQ(asked, 1);
  answer = NetworkReachability::NotReachable;
  // After 0.9 s the old answer must still be given although the probe's has changed. Another 0.15
  // s makes 1.05 s, past the one-second limit, so the next call asks again.
  engine.RunFor(0.9);
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork) << "asked early";
  engine.RunFor(0.15);
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
  EXPECT_EQ(asked, 2);
}

TEST(Device, QuitAsksTheEngineToStop) {
  Engine engine;
  EXPECT_FALSE(engine.quitRequested());
  Application::Quit();
  // The request can be read at once, without running a frame.
  EXPECT_TRUE(engine.quitRequested());
}

// The opener stores each argument list instead of starting a program, and returns true so that
// OpenURL reports success.
class OpenUrl : public ::testing::Test {
 protected:
  void SetUp() override {
    Application::SetUrlOpener([this](const std::vector<std::string>& argv) {
      started.push_back(argv);
      return true;
    });
  }
  Engine engine;
  std::vector<std::vector<std::string>> started;
};

TEST_F(OpenUrl, WebAndMailLinksGoToXdgOpenAsOneArgument) {
  // The scheme is matched without regard to case, and the link is passed on unchanged. Shell
  // characters in the last one stay inside the single argument.
  const char* urls[] = {"https://example.com/app?id=com.example&x=1", "http://example.com", "HTTPS://EXAMPLE.COM",
                        "mailto:someone@example.com", "https://example.com/;touch${IFS}/tmp/owned|`id`"};
  for (const char* url : urls) {
    started.clear();
    EXPECT_TRUE(Application::OpenURL(url)) << url;
    EXPECT_EQ(started, (std::vector<std::vector<std::string>>{{"xdg-open", url}})) << url;
  }
}

TEST_F(OpenUrl, OtherSchemesAndMalformedUrlsAreRefused) {
  // Beside other schemes, the list has text with no scheme, a scheme with nothing after it, an
  // empty string, a space, a line break and a leading dash.
  const char* urls[] = {
      "file:///etc/passwd",      "javascript:alert(1)",          "ftp://example.com",   "xdg-open", "https:", "",
      "https://example.com/a b", "https://example.com/\n--help", "-https://example.com"};
  for (const char* url : urls) {
    // A new capture for each link makes the count below belong to that link alone: one refusal,
    // one line.
    LogCapture log;
    EXPECT_FALSE(Application::OpenURL(url)) << url;
    EXPECT_EQ(log.lines().size(), 1u) << url;
  }
  // The list is never cleared in the loop, so this covers every link above.
  EXPECT_TRUE(started.empty());
}

// Without a recording opener the real path runs; these cases fail before anything is started.
TEST(OpenUrlWithTheSystem, SaysSoWhenThereIsNoDesktopOrNoOpener) {
  Engine engine;
  TempFolder emptyPath;
  // An empty display or wayland value means the variable is unset, but an empty path means PATH is
  // left as it is.
  struct Case {
    std::optional<std::string> display, wayland, path;
  };
  const Case cases[] = {{std::nullopt, std::nullopt, std::nullopt},                      // no desktop session
                        {std::string(""), std::nullopt, std::nullopt},                   // an empty DISPLAY is none
                        {std::string(":99"), std::nullopt, emptyPath.path().string()}};  // no xdg-open
  for (const Case& c : cases) {
    ScopedEnv display("DISPLAY", c.display), wayland("WAYLAND_DISPLAY", c.wayland);
    // The optional outlives the if below, so a changed PATH stays in force until the end of the
    // iteration.
    std::optional<ScopedEnv> path;
    if (c.path) path.emplace("PATH", c.path);
    LogCapture log;
    EXPECT_FALSE(Application::OpenURL("https://example.com")) << c.display.value_or("unset");
    EXPECT_TRUE(log.Contains("https://example.com")) << c.display.value_or("unset");
  }
}

// Two separate folders are used: one is the asset folder, the other holds a file that must not be
// reachable through it. The environment variable is built from the asset folder's path, so it has
// to be declared after that folder.
class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(assets.path() / "texts");
    std::ofstream(assets.path() / "Notifications.json") << R"({"messages": []})";
    std::ofstream(assets.path() / "texts" / "hello.txt") << "hello";
    std::ofstream(outside.path() / "secret") << "secret";
  }
  TempFolder assets;
  TempFolder outside;
  ScopedEnv env{"QUILLFEN_ASSETS", assets.path().string()};
};

TEST_F(ResourcesTest, LoadsByNameWithOrWithoutExtension) {
  EXPECT_EQ(Resources::assetFolder(), assets.path());
  // Without an extension the name still finds its file, whether that ends in .json or, as below,
  // in .txt.
  EXPECT_EQ(Resources::Load("Notifications"), R"({"messages": []})");
  EXPECT_EQ(Resources::Load("Notifications.json"), R"({"messages": []})");
  EXPECT_EQ(Resources::Load("texts/hello"), "hello");
  LogCapture log;
  EXPECT_EQ(Resources::Load("Missing"), std::nullopt);
  EXPECT_EQ(Resources::Load("texts"), std::nullopt);  // a folder is not an asset
  EXPECT_TRUE(log.Contains("not found"));
}

TEST_F(ResourcesTest, RefusesNamesThatCouldLeaveTheAssetFolder) {
  // The file really exists in the other folder, so an empty result alone would not tell a refusal
  // from a wrong path.
  const std::string escape = "../" + outside.path().filename().string() + "/secret";
  const std::string names[] = {
      escape,        outside.path().string() + "/secret", "texts/../../x", "..", "a b", "x;rm", "caf\xc3\xa9", "",
      "texts\\hello"};
  for (const auto& name : names) {
    LogCapture log;
    EXPECT_EQ(Resources::Load(name), std::nullopt) << name;
    // The wording matters: a name that is merely missing logs "not found" instead, so this shows
    // the name itself was turned down.
    EXPECT_TRUE(log.Contains("refused")) << name;
  }
}
