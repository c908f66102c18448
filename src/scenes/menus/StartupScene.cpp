#include "match/GotoMain.h"
#include "scenes/AppServices.h"
#include "scenes/menus/ItemIcon.h"
#include "scenes/menus/MenuScenes.h"
#include "scenes/menus/MenuScreen.h"

void BuildStartupScene() {
  // This scene loads once per run; the services it makes outlive it.
  BuildAppServices();

  MenuScreen screen = MakeMenuScreen("Splash", MenuColors::backdrop);
  Transform& canvas = screen.canvas->transform();
  // The logo: the classic monkey's head, as its shop icon draws it.
  MakePanel("Logo", canvas, UiPlace::At({0.5f, 0.5f}, {0, 80}, {260, 260}), Color::white()).sprite =
      ItemIconSprite(0, ItemCatalog::Get().categories[0].items.at(0));
  MakeLabel("Title", canvas, UiPlace::At({0.5f, 0.5f}, {0, -140}, {1200, 140}), "QUILLFEN", 110);
  MakeLabel("Tagline", canvas, UiPlace::At({0.5f, 0.5f}, {0, -240}, {1200, 60}), "a game of tag", 40);
  screen.canvas->AddComponent<GotoMain>().waitTime = kSplashSeconds;
}
