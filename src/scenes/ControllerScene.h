#pragma once
// The match scene "Controller": GameController (with the player and AI templates, the cameras,
// the HUD, the radar, ExtraObjects and the clock wired), UI_Manager with every HUD object and its
// buttons bound, the Timer showing its time on the HUD clock, and the match cameras. Loading it
// starts a match in the arena that "Env" names, as the role that "Character" names.
#include "platform/core/Ref.h"
#include "scenes/hud/HudCanvas.h"
#include "scenes/templates/MatchCameras.h"

class GameController;
class Timer;
class UI_Manager;

struct ControllerSceneRefs {
  Ref<GameController> controller;
  Ref<UI_Manager> ui;
  Ref<Timer> timer;
  HudRefs hud;
  MatchCameras cameras;
};

// Builds the scene's objects in the current scene.
ControllerSceneRefs BuildControllerScene();
