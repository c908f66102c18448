#pragma once
// The match scene's canvas: every object UI_Manager names, built in drawing order (later objects
// are drawn on top and take the pointer first):
//   HUD              GameController.hudCanvas, hidden until the start routine shows it: the two
//                    scores and the clock (top centre), radar (top left), pause and no-ads buttons
//                    (top right), the hint panel, the tutorial cards, the jailed panel, the
//                    on-screen controls and the hit and banana flashes
//   PausePanel       the pause menu over the dimmed game, hidden
//   WinPanel, LosePanel   the results, hidden: a card at the left (winCard, loseCard) and the
//                    game in view beside it, where the result shot frames the player's monkey
//   FadeImg          full-screen black, shown: the match starts behind it
//   LoadingPanel     "Loading" with running dots, hidden
//   AdLoadingPanel   hidden; it hides itself after a few seconds and gives time back
// The root's MouseLookGate lets the desktop mouse look while the HUD's way back (pause) or one of
// the in-play hint cards is on top.
// The buttons that UI_Manager's operations serve are returned unbound for the scene to bind; the
// tutorial cards' own buttons (which only hide their card) are bound here.
// The on-screen controls are plain images the window turns into input: "Joystick" (with its
// "Knob"), "LookArea", "JumpButton", "RunButton".
#include "match/MatchPanels.h"
#include "platform/core/Ref.h"

class Button;
class GameObject;
class HudNavigationSystem;
class Text;
class Transform;

// The panels UI_Manager takes over are the MatchPanels part; the rest goes to the scene's other
// components.
struct HudRefs : MatchPanels {
  Ref<GameObject> canvas;  // the root, with the Canvas
  Ref<GameObject> hudCanvas;
  Ref<HudNavigationSystem> hudSystem;  // on an inactive object: the start routine shows it

  Ref<GameObject> winCard, loseCard;
  Ref<Text> timeText;

  // To be bound to UI_Manager's operations.
  Ref<Button> pauseButton, noAdsButton;
  Ref<Button> resumeButton, pauseMainMenuButton;
  Ref<Button> nextButton, winReplayButton, winMainMenuButton, rateButton, doubleCoinsButton;
  Ref<Button> loseReplayButton, loseMainMenuButton;
};

// Builds the canvas at the scene root (or under `parent`).
HudRefs BuildHudCanvas(Transform* parent = nullptr);
