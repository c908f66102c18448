#pragma once
// The match UI's objects that UI_Manager shows, hides and fills, named once: the scene's HUD
// builder fills a MatchPanels and the scene hands the whole of it to UI_Manager, which is one.
#include <vector>

#include "platform/core/Ref.h"

class GameObject;
class Image;
class Text;

struct MatchPanels {
  Ref<GameObject> PausePanel, WinPanel, LosePanel, LoadingPanel, AdLoadingPanel;
  Ref<GameObject> hitEffect, bananaEffect;
  Ref<GameObject> freeCoinsBtn;
  std::vector<Ref<GameObject>> controls;  // the on-screen controls, hidden with DisableControls
  Ref<Image> FadeImg;
  Ref<Text> runnerScore, chaserScore, WinCoins, HintText, LoseText;
  Ref<GameObject> hintPanel, jailedPanel, TutorialPanel;
  Ref<GameObject> runnerHint1, runnerHint2, runnerHint3, hunterHint1, hunterHint2, TutorialComplete, TutorialStart;
};
