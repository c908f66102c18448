#pragma once
// A match scene built by hand: the controller and HUD with every panel they name, the clock, the
// cameras and radar, small test monkeys (a player body with TPMovementRB, bare AI_Manager
// monkeys) and an arena of spawn points, bananas and drop zones. Contacts are delivered the way
// the physics step delivers them (Engine::SendTriggerEnter), so each rule is tested on its own.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "ai/AI_Manager.h"
#include "game/MatchTrace.h"
#include "game/PrefKeys.h"
#include "match/CharacterTrigger.h"
#include "match/DropObj.h"
#include "match/GameController.h"
#include "match/PickObj.h"
#include "match/PickUpObject.h"
#include "match/SceneSetupController.h"
#include "match/Timer.h"
#include "match/UI_Manager.h"
#include "platform/camera/FreeLookCamera.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/outline/Outline.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/radar/HudNavigationSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/FpsCam.h"
#include "player/TPMovementRB.h"

using nlohmann::json;

// A test monkey: a body and a sphere that touches bananas, zones and hunters.
inline Prefab TestPlayer(bool chaser) {
  return Prefab(chaser ? "HunterPlayer" : "RunnerPlayer", [chaser](GameObject& root) {
    auto& rb = root.AddComponent<Rigidbody>();
    rb.SetIsKinematic(true);
    root.AddComponent<SphereCollider>(0.4f);
    auto& monkey = root.AddComponent<TPMovementRB>();
    monkey.isChaser = chaser;
    monkey._rigidbody = rb;
    for (const char* name : {"fpsTarget", "tpsTarget"}) {
      GameObject& target = GameObject::Create(name);
      target.transform().SetParent(&root.transform(), false);
      (std::string(name) == "fpsTarget" ? monkey.fpsCamTarget : monkey.tpsCamTarget) = target.transform();
    }
    if (chaser) {
      auto& trigger = root.AddComponent<CharacterTrigger>();
      trigger.controller = monkey;
    } else {
      root.AddComponent<PickUpObject>().pickPos = root.transform();
    }
  });
}

inline Prefab TestAI(bool chaser) {
  return Prefab(chaser ? "HunterAI" : "RunnerAI", [chaser](GameObject& root) {
    root.AddComponent<SphereCollider>(0.4f);
    auto& ai = root.AddComponent<AI_Manager>();
    ai.isChaser = chaser;
    ai.ai_isActive = false;  // as the real templates: the start routine wakes them
    if (chaser) {
      auto& trigger = root.AddComponent<CharacterTrigger>();
      trigger.isAI = true;
      trigger.manager = ai;
    } else {
      auto& hands = root.AddComponent<PickUpObject>();
      hands.isAi = true;
      hands.pickPos = root.transform();
    }
  });
}

class MatchWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name :
         {"Environment_0", "Environment_1", "Environment_2", "Environment_3", "Controller", "EnvSelection", "MainMenu"})
      engine.scenes().Register(name, [] {});
    lines = &MatchTrace::Get().CaptureLines();
  }

  // The match scene; the arena loads on top of it on the next frame.
  void BuildController(bool isFps = false) {
    ConstructionBatch batch;
    GameObject& root = GameObject::Create("Controller");
    ui = &root.AddComponent<UI_Manager>();
    for (auto* panel :
         {&ui->PausePanel, &ui->WinPanel, &ui->LosePanel, &ui->LoadingPanel, &ui->AdLoadingPanel, &ui->hitEffect,
          &ui->bananaEffect, &ui->hintPanel, &ui->jailedPanel, &ui->TutorialPanel, &ui->runnerHint1, &ui->runnerHint2,
          &ui->runnerHint3, &ui->hunterHint1, &ui->hunterHint2, &ui->TutorialComplete, &ui->TutorialStart})
      *panel = Child(root, false);
    ui->freeCoinsBtn = Child(root, true);
    ui->controls = {Child(root, true), Child(root, true)};
    ui->FadeImg = Child(root, false).AddComponent<Image>();
    for (auto* text : {&ui->runnerScore, &ui->chaserScore, &ui->WinCoins, &ui->HintText, &ui->LoseText})
      *text = Child(root, true).AddComponent<Text>();

    gc = &root.AddComponent<GameController>();
    GameObject& clock = Child(root, true);
    timer = &clock.AddComponent<Timer>();
    timer->timeText = clock.AddComponent<Text>();
    gc->timer = timer;
    gc->RunnerPlayer = TestPlayer(false);
    gc->HunterPlayer = TestPlayer(true);
    gc->RunnerAI = TestAI(false);
    gc->HunterAI = TestAI(true);
    gc->ExtraObjects = Child(root, true).transform();
    gc->hudCanvas = Child(root, false);
    gc->hudSystem = Child(root, false).AddComponent<HudNavigationSystem>();
    gc->isFps = isFps;
    gc->mainCam = Child(root, true);
    gc->thirdPersonCam = Child(root, false).AddComponent<FreeLookCamera>();
    gc->vCam = Child(root, true).AddComponent<VirtualCamera>();
    gc->fpsCam = Child(root, false).AddComponent<FpsCam>();
    gc->tutorialCam = Child(root, false).AddComponent<VirtualCamera>();
  }

  // An arena with `points` spawn points and `bananas` bananas, each with its (hidden) drop zone.
  SceneSetupController& BuildArena(int points = 9, int bananas = 2, int length = 60) {
    ConstructionBatch batch;
    GameObject& root = GameObject::Create("Environment_0");
    setup = &root.AddComponent<SceneSetupController>();
    for (int i = 0; i < points; ++i) {
      GameObject& point = Child(root, true);
      point.transform().SetPosition({3.f * i, 0, 20});
      setup->SpawnPos->push_back(point.transform());
    }
    for (int i = 0; i < bananas; ++i) {
      GameObject& banana = Child(root, true);
      banana.transform().SetPosition({3.f * i, 0.5f, -20});
      banana.AddComponent<SphereCollider>(0.4f).SetIsTrigger(true);
      auto& pick = banana.AddComponent<PickObj>();
      pick.outLine = banana.AddComponent<Outline>();
      pick.outLine->SetEnabled(false);
      pick.TargetHud = Child(root, false);
      GameObject& zone = Child(root, false);
      zone.transform().SetPosition({3.f * i, 0, -30});
      zone.AddComponent<SphereCollider>(1.f).SetIsTrigger(true);
      zone.AddComponent<DropObj>().relatedObj = pick;
      pick.TargetPos = zone.transform();
      setup->pickableObjects.push_back(pick);
    }
    setup->JailPos = Child(root, true).transform();
    setup->StartCutscene = Child(root, false);
    setup->Timer_ = length;
    return *setup;
  }

  // Controller and arena, hand-over done, the cut-scene ended: the start routine has spawned.
  void StartMatch(int role, bool tutorialDone = true, int points = 9, int bananas = 2, int length = 60) {
    PlayerPrefs::SetInt(PrefKeys::Character, role);
    if (tutorialDone) PlayerPrefs::SetInt(PrefKeys::Tutorial(role), 1);
    BuildController();
    BuildArena(points, bananas, length);
    engine.Step(0.01);
    setup->EndCutscene();
  }

  // Past the spawn, the fade-in and the hint: the match is playing.
  void PlayPastStart() { engine.RunFor(1.5 + 2.1); }

  GameObject& Banana(int i) { return gc->pickableObjects.at(static_cast<size_t>(i))->gameObject(); }
  GameObject& Zone(int i) { return gc->pickableObjects.at(static_cast<size_t>(i))->TargetPos->gameObject(); }
  Collider& ColliderOf(Component& c) { return *c.GetComponent<Collider>(); }
  Collider& ColliderOf(GameObject& go) { return *go.GetComponent<Collider>(); }
  // `a` touches `b`, as the physics step reports it to both sides.
  void Touch(GameObject& a, GameObject& b) {
    engine.SendTriggerEnter(a, ColliderOf(b));
    engine.SendTriggerEnter(b, ColliderOf(a));
  }

  std::vector<json> Events(const std::string& ev) const {
    std::vector<json> out;
    for (const auto& line : *lines) {
      json j = json::parse(line);
      if (j["ev"] == ev) out.push_back(j);
    }
    return out;
  }

  static bool Shown(const Ref<GameObject>& obj) { return obj && obj->activeSelf(); }

  Engine engine;
  const std::vector<std::string>* lines = nullptr;
  UI_Manager* ui = nullptr;
  GameController* gc = nullptr;
  Timer* timer = nullptr;
  SceneSetupController* setup = nullptr;

 private:
  static GameObject& Child(GameObject& parent, bool active) {
    GameObject& go = GameObject::Create(parent.name + "_part");
    go.transform().SetParent(&parent.transform(), false);
    go.SetActive(active);
    return go;
  }
};
