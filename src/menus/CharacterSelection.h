#pragma once
// The "CharacterSelection" screen: the role for the next match (Runner 0, Hunter 1), stored as
// "Character", then on to the shop.
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class CharacterSelection : public Behaviour {
 public:
  Ref<GameObject> LoadingPanel;

  // The role buttons pass 0 (Runner) and 1 (Hunter); the id is stored as passed.
  void SelectCharacter(int id);
  void BackToMainMenu();
  void LoadSelectedScene(std::string_view sceneName);
};
