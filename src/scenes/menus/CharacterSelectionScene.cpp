/*
 * Builds the role choice screen: a 3D ground with two monkeys, a card for each role, a Back button
 * and a loading panel. The buttons hold no logic of their own; each passes its press to the one
 * CharacterSelection component through a Ref tested at click time. The component is made before
 * the cards so that their callbacks can hold that Ref.
 */
#include "menus/CharacterSelection.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "scenes/menus/MenuLife.h"
#include "scenes/menus/MenuScenes.h"
#include "scenes/menus/MenuScreen.h"

void BuildCharacterSelectionScene() {
  // The two roles stand beside their cards, idling, on the menus' green.
  MenuScreen screen = MakeMenuScreen("CharacterSelection", MenuColors::clear, {0, 1.2f, -4}, {0, 0.9f, 0});
  GameObject& ground = GameObject::Create("RoleGround");
  // The box is 0.5 high and centred at -0.75, so its top is at -0.5, the height at which the
  // monkeys are placed.
  ground.transform().SetPosition({0, -0.75f, 4});
  auto& floor = ground.AddComponent<MeshRenderer>();
  floor.mesh = Mesh::Primitive(MeshKind::Box, {30, 0.5f, 20});
  floor.SetSharedMaterial(Material::Create("ArenaGround", {0.2f, 0.45f, 0.28f}));
  // The two turns mirror each other, 15 degrees either side of 180.
  AddMenuMonkey(false, {-2.75f, -0.5f, 0.6f}, 195);
  AddMenuMonkey(true, {2.75f, -0.5f, 0.6f}, 165);
  Transform& canvas = screen.canvas->transform();
  auto& selection = GameObject::Create("CharacterSelection").AddComponent<CharacterSelection>();
  Ref<CharacterSelection> s(selection);

  // Clear of the banner at the top centre.
  MakeLabel("Title", canvas, UiPlace::At({0.5f, 1}, {0, -85}, {1200, 120}), "Choose your role", 84);
  // Cards 460 wide centred at -250 and 250 leave a gap of 40 units between them.
  Image& runner = MakePanel("RunnerCard", canvas, UiPlace::At({0.5f, 0.5f}, {-250, 0}, {460, 520}), HudColors::card);
  MakeLabel("RunnerText", runner.transform(), UiPlace::At({0.5f, 1}, {0, -40}, {420, 200}),
            "Runner\n\nCarry the bananas\nto their drop points", 40, TextAnchor::UpperCenter, HudColors::runner);
  // The number passed on is the role: 0 here, 1 on the hunter's card.
  MakeButton("RunnerButton", runner.transform(), UiPlace::At({0.5f, 0}, {0, 40}, {400, 120}), "Runner", [s] {
    if (s) s->SelectCharacter(0);
  });
  Image& hunter = MakePanel("HunterCard", canvas, UiPlace::At({0.5f, 0.5f}, {250, 0}, {460, 520}), HudColors::card);
  MakeLabel("HunterText", hunter.transform(), UiPlace::At({0.5f, 1}, {0, -40}, {420, 200}),
            "Hunter\n\nTag the runners\nbefore time runs out", 40, TextAnchor::UpperCenter, HudColors::hunter);
  MakeButton("HunterButton", hunter.transform(), UiPlace::At({0.5f, 0}, {0, 40}, {400, 120}), "Hunter", [s] {
    if (s) s->SelectCharacter(1);
  });
  BackVia(*screen.canvas, MakeButton(
                              "BackButton", canvas, UiPlace::At({0, 1}, {40, -40}, {240, 100}), "Back",
                              [s] {
                                if (s) s->BackToMainMenu();
                              },
                              HudColors::secondaryButton));

  selection.LoadingPanel = AddLoadingPanel(screen);
}
