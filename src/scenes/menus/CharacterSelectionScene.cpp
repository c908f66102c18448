/*
 * Builds the screen on which the player picks runner or hunter. It creates one CharacterSelection
 * component, and the widgets around it only forward clicks: the two role buttons pass a role
 * number and the Back button asks for the main menu. The loading panel is handed to the component
 * at the end.
 */
#include "menus/CharacterSelection.h"
#include "platform/ui/Button.h"
#include "scenes/menus/MenuScenes.h"
#include "scenes/menus/MenuScreen.h"

void BuildCharacterSelectionScene() {
  MenuScreen screen = MakeMenuScreen("CharacterSelection", MenuColors::backdrop);
  Transform& canvas = screen.canvas->transform();
  auto& selection = GameObject::Create("CharacterSelection").AddComponent<CharacterSelection>();
  // The click handlers outlive this function, so they capture this Ref by value and test it before
  // each call.
  Ref<CharacterSelection> s(selection);

  MakeLabel("Title", canvas, UiPlace::At({0.5f, 1}, {0, -60}, {1200, 120}), "Choose your role", 84);
  // The card centres are 660 units apart and each card is 560 wide, which leaves a gap of 100.
  Image& runner = MakePanel("RunnerCard", canvas, UiPlace::At({0.5f, 0.5f}, {-330, 0}, {560, 520}), HudColors::card);
  MakeLabel("RunnerText", runner.transform(), UiPlace::At({0.5f, 1}, {0, -40}, {520, 200}),
            "Runner\n\nCarry the bananas\nto their drop points", 40, TextAnchor::UpperCenter, HudColors::runner);
  MakeButton("RunnerButton", runner.transform(), UiPlace::At({0.5f, 0}, {0, 40}, {400, 120}), "Runner", [s] {
    if (s) s->SelectCharacter(0);
  });
  Image& hunter = MakePanel("HunterCard", canvas, UiPlace::At({0.5f, 0.5f}, {330, 0}, {560, 520}), HudColors::card);
  MakeLabel("HunterText", hunter.transform(), UiPlace::At({0.5f, 1}, {0, -40}, {520, 200}),
            "Hunter\n\nTag the runners\nbefore time runs out", 40, TextAnchor::UpperCenter, HudColors::hunter);
  MakeButton("HunterButton", hunter.transform(), UiPlace::At({0.5f, 0}, {0, 40}, {400, 120}), "Hunter", [s] {
    // The shop scene also takes a stored character of 1 for the hunter, so the two numbers have to
    // agree.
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
