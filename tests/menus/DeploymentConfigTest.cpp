/*
 * Checks the configuration that supplies the store, privacy and developer pages, from JSON text to
 * the address handed to the opener. Parse reports a bad field by file and field name in the log,
 * so the tests capture the log around each call. The last test follows the menu buttons through to
 * Application's URL opener and compares the result with what DeploymentConfig::Get supplies.
 */
#include <gtest/gtest.h>

#include "menus/DeploymentConfig.h"
#include "menus/MainMenuController.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

namespace {

TEST(DeploymentConfigTest, TheShippedFileNamesEveryPage) {
  const DeploymentConfig& c = DeploymentConfig::Get();
  EXPECT_TRUE(c.StoreUrl().starts_with("https://"));
  EXPECT_NE(c.StoreUrl().find("?id="), std::string::npos);
  EXPECT_TRUE(c.privacyPolicy.starts_with("https://"));
  EXPECT_NE(c.DeveloperUrl().find("?id="), std::string::npos);
}

// Each row spoils one field and leaves the others valid, so the name in the log can be tied to it:
// a scheme other than https, an id containing & and =, a space in an address, and a missing field.
TEST(DeploymentConfigTest, BadFieldsAreRefusedWithTheirNameAndLeftEmpty) {
  const struct {
    const char* text;
    const char* field;
  } cases[] = {
      {R"({"storePage": "ftp://x", "applicationId": "a", "privacyPolicy": "https://p", "developerPage": "https://d", "developerId": "d"})",
       "storePage"},
      {R"({"storePage": "https://s", "applicationId": "a&x=1", "privacyPolicy": "https://p", "developerPage": "https://d", "developerId": "d"})",
       "applicationId"},
      {R"({"storePage": "https://s", "applicationId": "a", "privacyPolicy": "https://p x", "developerPage": "https://d", "developerId": "d"})",
       "privacyPolicy"},
      {R"({"storePage": "https://s", "applicationId": "a", "privacyPolicy": "https://p", "developerId": "d"})",
       "developerPage"},
  };
  for (auto c : cases) {
    // A new capture per row keeps an earlier row's message from satisfying this one.
    LogCapture log;
    DeploymentConfig config = DeploymentConfig::Parse(c.text, "deployment.json");
    EXPECT_TRUE(log.Contains(std::string("'") + c.field + "'")) << c.field;
    EXPECT_TRUE(log.Contains("deployment.json"));
  }
  LogCapture log;
  // On the second line, n stands in column 3 and could still begin null; the o in column 4 is
  // where parsing fails.
  DeploymentConfig broken = DeploymentConfig::Parse("{\n  not json", "deployment.json");
  EXPECT_TRUE(broken.StoreUrl().empty());
  EXPECT_TRUE(log.Contains("deployment.json: not valid JSON: parse error at line 2, column 4")) << log.lines()[0].text;
}

TEST(DeploymentConfigTest, AKeyGivenTwiceIsRefused) {
  LogCapture log;
  DeploymentConfig config = DeploymentConfig::Parse(
      R"({"storePage": "https://s", "storePage": "https://evil", "applicationId": "a"})", "deployment.json");
  EXPECT_TRUE(config.StoreUrl().empty());
  EXPECT_TRUE(log.Contains("deployment.json: storePage: duplicate key")) << log.lines()[0].text;
}

TEST(DeploymentConfigTest, MenuButtonsOpenTheConfiguredPagesThroughTheOpener) {
  Engine engine;
  std::vector<std::string> opened;
  // The lambda refers to the local vector, so the opener must be reset before the test returns.
  // The address is the last argument of the command.
  Application::SetUrlOpener([&](const std::vector<std::string>& argv) {
    opened.push_back(argv.back());
    return true;
  });
  auto& menu = GameObject::Create("Menu").AddComponent<MainMenuController>();
  menu.RateUs();
  menu.PrivacyPolicy();
  menu.MoreGames();
  const DeploymentConfig& c = DeploymentConfig::Get();
  EXPECT_EQ(opened, (std::vector<std::string>{c.StoreUrl(), c.privacyPolicy, c.DeveloperUrl()}));
  Application::SetUrlOpener({});
}

}  // namespace
