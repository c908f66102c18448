#include "scenes/SceneList.h"

#include <utility>
#include <vector>

#include "scenes/ArenaSetup.h"
#include "scenes/ControllerScene.h"
#include "scenes/arena/ArenaSceneBuilder.h"
#include "scenes/menus/MenuScenes.h"

void RegisterGameScenes(SceneRegistry& registry) {
  // A scene's build index is its place in this list. Empty builders are filled by the scene
  // builders as each scene gets its content.
  std::vector<std::pair<std::string, SceneRegistry::Builder>> scenes = {
      {"Startup", [] { BuildStartupScene(); }},
      {"MainMenu", [] { BuildMainMenuScene(); }},
      {"CharacterSelection", [] { BuildCharacterSelectionScene(); }},
      {"Customizations", [] { BuildCustomizationsScene(); }},
      {"EnvSelection", [] { BuildEnvSelectionScene(); }},
      {"Controller", [] { BuildControllerScene(); }},
  };
  for (int arena = 0; arena < kArenaCount; ++arena)
    scenes.emplace_back(ArenaSceneName(arena), [arena] { SetUpArenaForMatch(BuildArenaScene(arena)); });
  scenes.emplace_back("AdsTest", [] { BuildAdsTestScene(); });
  for (auto& [name, build] : scenes) registry.Register(std::move(name), std::move(build));
}
