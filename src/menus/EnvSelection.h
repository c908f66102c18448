#pragma once
// The "EnvSelection" screen: a horizontally scrolling row of arena buttons, each unlocked
// ("Env_Unlocked_" + index holds exactly 1) or covered by its lock. Arena 0 is unlocked on every
// visit. Locks[i] and envBtns[i] belong to arena i; the scroll content holds one child per arena
// in the same order. Picking an arena stores "Env" and loads the match scene "Controller".
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class Button;
class RectTransform;
class ScrollRect;

class EnvSelection : public Behaviour {
 public:
  Ref<ScrollRect> m_ScrolRect;
  Ref<GameObject> LoadingPanel;
  std::vector<Ref<GameObject>> Locks;
  std::vector<Ref<Button>> envBtns;

  void ResetButtons();
  // Scrolls so that `targetElement` (a child of the scroll content) comes into view; the last
  // two children give 0.8.
  void ScrollToTargetElement(RectTransform& targetElement);
  // Grants the arena at once (the rewarded ad is not waited for).
  void UnlockEnv(int env);
  void SelectEnv(int id);
  void BackToCharacterSelection();
  void LoadSelectedScene(std::string_view sceneName);

 protected:
  void Start() override;
};
