#pragma once
// The real scenes on a 1920 x 1080 screen: opening one by name, the way back, a match under way.
#include <gtest/gtest.h>

#include <string>

#include "game/PrefKeys.h"
#include "match/GameController.h"
#include "match/UI_Manager.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "scenes/SceneList.h"

class ScreensFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  ScreensFixture() {
    Screen::SetResolution(1920, 1080, false);
    RegisterGameScenes(engine.scenes());
  }
  void Open(const std::string& scene) {
    SceneManager::LoadSceneAsync(scene);
    WaitForScene(scene);
  }
  void WaitForScene(const std::string& scene) {
    for (int i = 0; i < 600 && SceneManager::GetActiveScene().name != scene; ++i) engine.Step(kFrame);
    ASSERT_EQ(SceneManager::GetActiveScene().name, scene);
    engine.Step(kFrame);
  }
  // The way back (Esc), then a frame; whether anything took it.
  bool Back() {
    const bool taken = EventSystem::current().Back();
    engine.Step(kFrame);
    return taken;
  }
  // A match in arena 0 as a runner, under way; its HUD controller.
  UI_Manager* StartMatch() {
    PlayerPrefs::SetInt(PrefKeys::Character, 0);
    PlayerPrefs::SetInt(PrefKeys::Env, 0);
    PlayerPrefs::SetInt(PrefKeys::Tutorial(0), 1);
    Open("Controller");
    for (int i = 0; i < 900 && !(GameController::instance && GameController::instance->player); ++i)
      engine.Step(kFrame);
    engine.RunFor(2);
    return UI_Manager::instance.get();
  }

  Engine engine;
};
