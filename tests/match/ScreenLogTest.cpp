// The result screens and buttons report themselves to the analytics logger, when there is one.
#include "MatchWorld.h"

#include <functional>

#include "services/KelmorAnalytics.h"

namespace {

// Collects the reported screen names in call order. The listener is registered for every test, but
// a KelmorAnalytics component has to exist before names arrive.
struct ScreenLog : MatchWorld {
  std::vector<std::string> screens;
  void SetUp() override {
    MatchWorld::SetUp();
    KelmorAnalytics::AddScreenListener([this](const std::string& name) { screens.push_back(name); });
  }
};

TEST_F(ScreenLog, ResultsAndTheirButtonsAreLoggedByName) {
  struct Case {
    int role;
    std::function<void(UI_Manager&)> act;
    std::vector<std::string> logged;
  } cases[] = {
      {0, [](UI_Manager& m) { m.WinGame(); }, {"Player_Runner_Win"}},
      {1, [](UI_Manager& m) { m.WinGame(); }, {"Player_Hunter_Win"}},
      {0, [](UI_Manager& m) { m.LoseGame(); }, {"Player_Runner_Lose"}},
      {1, [](UI_Manager& m) { m.LoseGame(); }, {"Player_Hunter_Lose"}},
      {0, [](UI_Manager& m) { m.NextBtn(); }, {"NextLevelBtnPressed"}},
      {0, [](UI_Manager& m) { m.ReplayGame(); }, {"ReplayGame"}},
      {0, [](UI_Manager& m) { m.MainMenu(); }, {}},
  };
  GameObject::Create("Analytics").AddComponent<KelmorAnalytics>();
  // Each case plays a new match up to the running state. The list is cleared just before the
  // action, so names logged during the start don't count.
  for (const auto& c : cases) {
    StartMatch(c.role);
    PlayPastStart();
    screens.clear();
    c.act(*ui);
    EXPECT_EQ(screens, c.logged) << c.role;
    // UI_Manager shares its object with the controller, so this removes both. The arena is a
    // separate root and needs its own destroy before the next StartMatch builds another pair.
    Object::Destroy(ui->gameObject());
    Object::Destroy(setup->gameObject());
    engine.Step(0.01);
  }
}

TEST_F(ScreenLog, WithoutALoggerNothingIsLogged) {
  StartMatch(0);
  PlayPastStart();
  ui->WinGame();
  ui->NextBtn();
  EXPECT_TRUE(screens.empty());
}

}  // namespace
