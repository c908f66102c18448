/*
 * Builds the match's canvas in code and returns HudRefs, the handles through which labels are
 * filled, buttons wired and panels shown. BuildHudCanvas makes the root, then calls one builder
 * per screen; each puts its widgets under that root, files them in the same HudRefs and leaves its
 * panel inactive. Buttons whose action is not decided here get an empty callback. Later siblings
 * lie over earlier ones, so the order of the calls is part of the layout.
 */
#include "scenes/hud/HudCanvas.h"
#include "scenes/hud/NoticePanel.h"

#include <string>

#include "match/DisableAfterTime.h"
#include "match/dots.h"
#include "platform/core/GameObject.h"
#include "platform/radar/HudNavigationSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/hud/ControlsCard.h"
#include "scenes/hud/GapCloser.h"
#include "scenes/hud/HudFlash.h"
#include "scenes/hud/MouseLookGate.h"
#include "scenes/hud/ResultTally.h"
#include "scenes/hud/TouchControlsShown.h"
#include "scenes/hud/WallHangHint.h"
#include "scenes/widgets/HudWidgets.h"

namespace {
// Fractions of the parent, x to the right and y upwards: an offset from a top or right anchor must
// be negative to move inwards.
constexpr Vector2 kTop{0.5f, 1}, kCentre{0.5f, 0.5f}, kBottom{0.5f, 0}, kLeft{0, 0.5f};
constexpr Vector2 kTopLeft{0, 1}, kTopRight{1, 1}, kBottomLeft{0, 0}, kBottomRight{1, 0};
constexpr int kAdLoadingSeconds = 2;  // the no-ads panel's freeze, given back when it hides

// `body` is the panel's own transform, the parent of the "Title" and "Body" labels, and not the
// text itself. Both pointers only refer to objects the scene holds.
struct Card {
  GameObject* object;
  Transform* body;
};

// A rounded card with a title line and a body text.
Card MakeCard(const std::string& name, Transform& parent, const UiPlace& place, const std::string& title,
              const std::string& body, Color color = HudColors::card) {
  Image& panel = MakePanel(name, parent, place, color);
  Transform& t = panel.transform();
  const float titleHeight = title.empty() ? 0.f : 70.f;
  if (!title.empty())
    MakeLabel("Title", t, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -16}, {-40, titleHeight}}, title, 44,
              TextAnchor::MiddleCenter, HudColors::runner);
  // The body stretches with the card. In a 560-high card with a title it is 560 - 110 = 450 high
  // and centred 35 lower, so it runs from 90 below the top to 20 above the bottom; without a title
  // it keeps 20 at both ends.
  MakeLabel("Body", t, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -titleHeight / 2}, {-60, -titleHeight - 40}}, body, 34);
  return {&panel.gameObject(), &t};
}

// A card the player closes with its own "OK" button.
GameObject& MakeDismissableCard(const std::string& name, Transform& parent, const UiPlace& place,
                                const std::string& body) {
  Card card = MakeCard(name, parent, place, "", body);
  GameObject* object = card.object;
  // The listener keeps the object's pointer by value, because `card` is a local that is gone by
  // the time the button is pressed.
  Button& ok = MakeButton("OkButton", *card.body, UiPlace::At({1, 0.5f}, {-20, 0}, {140, 80}), "OK",
                          [object] { object->SetActive(false); });
  BackVia(*object, ok);
  card.object->SetActive(false);
  return *card.object;
}

// Returns the object it hides, so a builder can make, hide and file a panel in one expression.
GameObject& Hidden(GameObject& go) {
  go.SetActive(false);
  return go;
}

// A full-screen panel that dims the game, with a title.
Transform& MakeScreenPanel(const std::string& name, Transform& parent, const std::string& title, Color titleColor) {
  // Returns the cover and not the 1100 by 760 card on it, so what callers add is placed from the
  // middle of the screen and hidden along with the cover.
  Transform& t = MakePopup(name, parent, UiPlace::At(kCentre, {0, 0}, {1100, 760})).cover.transform();
  MakeLabel("Title", t, UiPlace::At(kCentre, {0, 270}, {1000, 120}), title, 96, TextAnchor::MiddleCenter, titleColor);
  return t;
}

void BuildScores(HudRefs& refs, Transform& hud) {
  // The bar's three columns just meet: runners take 20 to 220, the clock 220 to 460 (340 either
  // way by 120) and hunters 460 to 660 of its 680 units. Widening one needs a wider bar.
  Transform& bar = MakePanel("ScoreBar", hud, UiPlace::At(kTop, {0, -20}, {680, 130}), HudColors::panel).transform();
  MakeLabel("RunnerLabel", bar, UiPlace::At({0, 1}, {20, -8}, {200, 40}), "RUNNERS", 26, TextAnchor::MiddleCenter,
            HudColors::runner);
  refs.runnerScore = MakeLabel("RunnerScore", bar, UiPlace::At({0, 0}, {20, 10}, {200, 76}), "0", 64,
                               TextAnchor::MiddleCenter, HudColors::runner);
  MakeLabel("HunterLabel", bar, UiPlace::At({1, 1}, {-20, -8}, {200, 40}), "HUNTERS", 26, TextAnchor::MiddleCenter,
            HudColors::hunter);
  refs.chaserScore = MakeLabel("HunterScore", bar, UiPlace::At({1, 0}, {-20, 10}, {200, 76}), "0", 64,
                               TextAnchor::MiddleCenter, HudColors::hunter);
  refs.timeText = MakeLabel("Clock", bar, UiPlace::At(kCentre, {0, 0}, {240, 100}), " --: --", 60);
}

// Dark discs with a light rim: readable over bright sand as over dark jungle.
SpritePtr ControlSprite(const std::string& name, Vector2 size) {
  SpritePtr sprite = Sprite::Create(name, size, SpriteShape::Circle);
  sprite->layers = {{SpriteShape::Circle, {0, 0}, {1, 1}, {0.05f, 0.06f, 0.08f, 0.45f}, 0},
                    {SpriteShape::Circle, {0, 0}, {1, 1}, {1, 1, 1, 0.85f}, 0.04f}};
  return sprite;
}

Image& MakeControl(const std::string& name, Transform& hud, const UiPlace& place, const std::string& caption) {
  Image& control = MakePanel(name, hud, place, Color::white());
  control.sprite = ControlSprite(name, place.size);
  // Caption size follows the control's height: 40 at 210 units, and 30 at 160 (30.47 cut to a
  // whole number). The joystick passes no caption and gets no label.
  if (!caption.empty())
    MakeLabel("Text", control.transform(), UiPlace::Fill(), caption, static_cast<int>(40 * place.size.y / 210));
  return control;
}

void BuildControls(HudRefs& refs, Transform& hud) {
  // The look area is the right half of the screen up to 72% of its height, and the jump and run
  // buttons stand inside it. It is made before them so that they lie on top and get their own
  // presses.
  Image& look = MakePanel("LookArea", hud, UiPlace::Fill({0.5f, 0}, {1, 0.72f}), Color::clear(), false);
  Image& stick = MakeControl("Joystick", hud, UiPlace::At(kBottomLeft, {70, 70}, {320, 320}), "");
  Image& knob = MakePanel("Knob", stick.transform(), UiPlace::At(kCentre, {0, 0}, {140, 140}), Color::white());
  knob.sprite = Sprite::Create("joystick_knob", {140, 140}, SpriteShape::Circle);
  knob.sprite->layers = {{SpriteShape::Circle, {0, 0}, {1, 1}, {1, 1, 1, 0.8f}, 0},
                         {SpriteShape::Circle, {0, 0}, {1, 1}, {0, 0, 0, 0.5f}, 0.06f}};
  // The knob lies over the middle of the stick; taking presses itself, it would keep them from the
  // stick.
  knob.raycastTarget = false;
  Image& jump = MakeControl("JumpButton", hud, UiPlace::At(kBottomRight, {-70, 80}, {210, 210}), "JUMP");
  Image& run = MakeControl("RunButton", hud, UiPlace::At(kBottomRight, {-320, 70}, {160, 160}), "RUN");
  refs.controls = {look.gameObject(), stick.gameObject(), jump.gameObject(), run.gameObject()};
  // Only the three controls that can be seen go in here. The look area is clear and appears in
  // refs.controls alone.
  hud.gameObject().AddComponent<TouchControlsShown>().controls = {stick.gameObject(), jump.gameObject(),
                                                                  run.gameObject()};
}

// Everything made here ends up hidden; the cards are shown later through HudRefs.
void BuildTutorial(HudRefs& refs, Transform& hud) {
  // The tour's camera puts what it shows in the middle of the screen, so the intro card and its
  // button keep to the left (clear of the middle even at 4:3), under the radar and above the
  // tour's cards, while they wait for the player. The card ends with the controls.
  const std::string rules =
      "Runners carry bananas to their\n"
      "drop points: a point per banana.\n"
      "Hunters tag runners: a point per\n"
      "tag, and five seconds in jail.\n"
      "When the clock runs out, more\n"
      "points wins.";
  // The card runs from 320 to 880 units below the top: 10 under the radar, which ends at 310, and
  // 10 above the tour's cards, which reach 190 from the bottom. Its right edge is at 660, short of
  // the middle (720) of a 4:3 screen 1440 units wide.
  Card intro = MakeCard("TutorialPanel", hud, UiPlace::At(kTopLeft, {40, -320}, {620, 560}), "How to Play", rules);
  auto& controlsCard = intro.object->AddComponent<ControlsCard>();
  // Found by the name MakeCard gives the label, so a rename there has to be made here too.
  Text& body = *intro.body->Find("Body")->gameObject().GetComponent<Text>();
  // The text fills the card between its title and the button that stands in its lower part.
  auto& bodyRect = *body.GetComponent<RectTransform>();
  // Replaces the place set by MakeCard: 560 - 210 = 350 high and centred 25 up, the text ends 130
  // above the card's bottom. The button covers 20 to 120 above that edge, which leaves 10 between
  // them.
  bodyRect.anchoredPosition.y = 25;
  bodyRect.sizeDelta.y = -210;
  controlsCard.body = body;
  // ControlsCard writes over the label on each enable, so the rules must be handed to it as well;
  // text put only in the label would be lost.
  controlsCard.rules = rules;
  refs.TutorialPanel = Hidden(*intro.object);
  Button& start = MakeButton("TutorialStart", hud, UiPlace::At(kLeft, {130, -270}, {440, 100}), "Let's Go!", {});
  GameObject* panel = intro.object;
  GameObject* prompt = &start.gameObject();
  // The button is the card's sibling, not its child, so hiding the card would leave it on screen:
  // the press has to hide both.
  start.onClick.AddListener([panel, prompt] {
    panel->SetActive(false);
    prompt->SetActive(false);
  });
  BackVia(start.gameObject(), start);
  refs.TutorialStart = Hidden(start.gameObject());

  // The tour's cards sit low, over the disabled controls, while the tutorial camera looks around.
  const UiPlace tour = UiPlace::At(kBottom, {0, 40}, {1200, 150});
  // The three tour cards share one place and would cover one another if shown together.
  refs.runnerHint1 = Hidden(*MakeCard("runnerHint1", hud, tour, "",
                                      "This is a banana. Run into it to pick it up,\n"
                                      "then carry it to the drop point that lights up.")
                                 .object);
  refs.runnerHint2 = Hidden(*MakeCard("runnerHint2", hud, tour, "",
                                      "Watch out for the brown monkeys! If one tags\n"
                                      "you, you sit in jail for five seconds.")
                                 .object);
  refs.hunterHint1 = Hidden(*MakeCard("hunterHint1", hud, tour, "",
                                      "The black gorillas are the runners. Chase one and\n"
                                      "touch it to score a point and send it to jail.")
                                 .object);

  // Cards shown while the player plays stay until the player closes them.
  const UiPlace play = UiPlace::At(kTop, {0, -290}, {1200, 170});
  // Starting 290 below the top, these cards clear the score bar (20 to 150) and the hint panel
  // (170 to 270), so a hint can stay readable above them.
  refs.runnerHint3 = MakeDismissableCard("runnerHint3", hud, play,
                                         "You have a banana! Follow the marker to its\n"
                                         "drop point and run into it to score.");
  refs.hunterHint2 = MakeDismissableCard("hunterHint2", hud, play,
                                         "Runners score by delivering bananas. Tag\n"
                                         "them before they reach the drop points!");
  refs.TutorialComplete = MakeDismissableCard("TutorialComplete", hud, play,
                                              "Tutorial complete! The other monkeys\n"
                                              "are joining the game now. Good luck!");
}

GameObject& MakeFlash(const std::string& name, Transform& hud, Color color) {
  Image& image = MakePanel(name, hud, UiPlace::Fill(), color, false);
  // The image fills the screen, so taking presses would block every control under it.
  image.raycastTarget = false;
  image.gameObject().AddComponent<HudFlash>();
  return Hidden(image.gameObject());
}

void BuildHud(HudRefs& refs, Transform& root) {
  GameObject& hudObject = MakeUiObject("HUD", root, UiPlace::Fill());
  refs.hudCanvas = hudObject;
  Transform& hud = hudObject.transform();

  BuildControls(refs, hud);
  BuildScores(refs, hud);

  GameObject& radar = MakeUiObject("Radar", hud, UiPlace::At(kTopLeft, {30, -30}, {280, 280}));
  refs.hudSystem = radar.AddComponent<HudNavigationSystem>();
  radar.SetActive(false);

  Button& pause = MakeButton("PauseButton", hud, UiPlace::At(kTopRight, {-30, -30}, {120, 120}), "II", {});
  // Esc pauses by way of this button, so whatever is wired to the button serves both.
  BackVia(hudObject, pause);
  refs.pauseButton = pause;
  refs.noAdsButton = MakeButton("NoAdsButton", hud, UiPlace::At(kTopRight, {-170, -45}, {170, 90}), "No Ads", {},
                                HudColors::secondaryButton);

  Image& hint = MakePanel("hintPanel", hud, UiPlace::At(kTop, {0, -170}, {1200, 100}), HudColors::panel);
  refs.HintText =
      MakeLabel("HintText", hint.transform(), UiPlace::Fill(), "", 40, TextAnchor::MiddleCenter, HudColors::runner);
  refs.hintPanel = Hidden(hint.gameObject());

  Image& hang = MakePanel("WallHangHint", hud, UiPlace::At(kBottom, {0, 230}, {720, 80}), HudColors::panel);
  // The component sits on the HUD and not on the panel it controls: on the hidden panel it would
  // get no updates and could not bring the panel back.
  auto& hangHint = hudObject.AddComponent<WallHangHint>();
  hangHint.panel = hang.gameObject();
  hangHint.text = MakeLabel("WallHangText", hang.transform(), UiPlace::Fill(), "", 40);
  // Lets presses through to what lies under the hint.
  hang.raycastTarget = false;
  Hidden(hang.gameObject());

  Card jailed =
      MakeCard("jailedPanel", hud, UiPlace::At(kCentre, {0, 160}, {1000, 240}), "Caught!",
               "You are in jail. You will be back in the\ngame in a few seconds.", {0.35f, 0.08f, 0.08f, 0.9f});
  refs.jailedPanel = Hidden(*jailed.object);

  BuildTutorial(refs, hud);

  // The flashes are made last, so their tint lies over the rest of the HUD. Their colours start at
  // alpha 0.
  refs.hitEffect = MakeFlash("hitEffect", hud, {1, 0.15f, 0.1f, 0});
  refs.bananaEffect = MakeFlash("bananaEffect", hud, {1, 0.9f, 0.2f, 0});
  hudObject.SetActive(false);
}

void BuildPausePanel(HudRefs& refs, Transform& root) {
  Transform& panel = MakeScreenPanel("PausePanel", root, "Paused", HudColors::text);
  Button& resume = MakeButton("ResumeButton", panel, UiPlace::At(kCentre, {0, 40}, {520, 130}), "Resume", {});
  // Going back from the pause panel resumes the match; leaving for the main menu takes a press on
  // its own button.
  BackVia(panel.gameObject(), resume);
  refs.resumeButton = resume;
  refs.pauseMainMenuButton = MakeButton("MainMenuButton", panel, UiPlace::At(kCentre, {0, -140}, {520, 130}),
                                        "Main Menu", {}, HudColors::secondaryButton);
  refs.PausePanel = Hidden(panel.gameObject());
}

// A result panel: an opaque card at the left over a clear cover that takes every press, so the
// player's monkey stays in view beside the card, where the result shot frames it. Esc, Start and
// B leave a result the way its "Main Menu" button does.
constexpr float kResultCardWidth = 700, kResultCardInset = 60;

// Hands out the frame twice, as the Ref kept in HudRefs and as the transform to fill. The cover is
// what has to be shown and hidden, and callers reach it as the frame's parent.
Transform& MakeResultCard(const std::string& name, Transform& root, float height, const std::string& title,
                          Color titleColor, Ref<GameObject>& card) {
  Image& cover = MakePanel(name, root, UiPlace::Fill(), Color::clear(), false);
  Image& frame = MakePanel("Frame", cover.transform(),
                           UiPlace::At(kLeft, {kResultCardInset, 0}, {kResultCardWidth, height}), HudColors::popup);
  card = frame.gameObject();
  Transform& t = frame.transform();
  // Anchored to the card's top edge: 100 down and 120 high, it uses up the first 220 units, and it
  // follows the edge when GapCloser shortens the card.
  MakeLabel("Title", t, UiPlace::At(kTop, {0, -100}, {600, 120}), title, 96, TextAnchor::MiddleCenter, titleColor);
  return t;
}

// The final score with the side names and the coin balance, under a card's title.
ResultTally& AddTally(Transform& card, float scoreY, float coinsY) {
  // The tally goes on the cover, the object that is shown and hidden as the result panel. Its two
  // labels start empty.
  GameObject& panel = card.parent()->gameObject();
  auto& tally = panel.AddComponent<ResultTally>();
  tally.score = MakeLabel("FinalScore", card, UiPlace::At(kCentre, {0, scoreY}, {640, 60}), "", 44);
  tally.coins = MakeLabel("CoinBalance", card, UiPlace::At(kCentre, {0, coinsY}, {640, 40}), "", 32,
                          TextAnchor::MiddleCenter, HudColors::runner);
  return tally;
}

// The object must have a RectTransform, as the result is dereferenced at once.
RectTransform& RectOf(Component& c) { return *c.GetComponent<RectTransform>(); }

void BuildWinPanel(HudRefs& refs, Transform& root) {
  Transform& card = MakeResultCard("WinPanel", root, 940, "You Win!", HudColors::runner, refs.winCard);
  // Under the title (the card's top 220 units): the score, the prize, the balance, the buttons.
  ResultTally& tally = AddTally(card, 212, 70);
  // Measured from the middle of the 940-high card, the title ends at 250. Below it the score takes
  // 242 to 182, the prize 177 to 97 and the balance 90 to 50.
  refs.WinCoins = MakeLabel("WinCoins", card, UiPlace::At(kCentre, {0, 137}, {600, 80}), "300 Coins", 60);
  // The button's bottom edge is at -70 and the top of Next at -80, which gives the gap of 10.
  // Moving or resizing either button means changing these with it.
  constexpr float kTwiceHeight = 100, kTwiceGap = 10;  // the space down to Next
  Button& twice = MakeButton("freeCoinsBtn", card, UiPlace::At(kCentre, {0, -20}, {560, kTwiceHeight}), "Double Coins",
                             {}, {0.3f, 0.8f, 0.4f, 1});
  refs.doubleCoinsButton = twice;
  refs.freeCoinsBtn = twice.gameObject();
  refs.nextButton = MakeButton("NextButton", card, UiPlace::At(kCentre, {0, -135}, {560, 110}), "Next Arena", {});
  refs.winReplayButton = MakeButton("ReplayButton", card, UiPlace::At(kCentre, {0, -255}, {560, 100}), "Replay", {},
                                    HudColors::secondaryButton);
  Button& home = MakeButton("MainMenuButton", card, UiPlace::At(kCentre, {0, -370}, {560, 100}), "Main Menu", {},
                            HudColors::secondaryButton);
  // Once the prize is doubled its button goes, and the card closes up round where it was.
  auto& closer = card.parent()->gameObject().AddComponent<GapCloser>();
  // The closer sits on the cover, which stays active when the button goes, so it still gets the
  // update that notices it.
  closer.gap = twice.gameObject();
  closer.card = *card.gameObject().GetComponent<RectTransform>();
  // With 110 the card shrinks to 830 and each side moves 55. The balance then ends at -5 and Next
  // begins at -25: the same 20 units that stood between the balance and the hidden button.
  closer.height = kTwiceHeight + kTwiceGap;
  // The title and the Rate button are left out of both lists because they hang from the card's top
  // edge and move with it; listed here, they would be shifted twice.
  closer.above = {RectOf(*tally.score), RectOf(*tally.coins), RectOf(*refs.WinCoins)};
  closer.below = {RectOf(*refs.nextButton), RectOf(*refs.winReplayButton), RectOf(home)};
  refs.winMainMenuButton = home;
  refs.rateButton = MakeButton("RateButton", card, UiPlace::At(kTopRight, {-24, -24}, {150, 76}), "Rate", {},
                               HudColors::secondaryButton);
  GameObject& panel = card.parent()->gameObject();
  BackVia(panel, home);
  refs.WinPanel = Hidden(panel);
}

void BuildLosePanel(HudRefs& refs, Transform& root) {
  Transform& card = MakeResultCard("LosePanel", root, 800, "You Lose", {1, 0.45f, 0.4f, 1}, refs.loseCard);
  // The balance sits below the result text here: in the 800-high card the score takes 175 to 115,
  // LoseText 112 to 12 and the balance 5 to -35, with Replay starting at -55.
  AddTally(card, 145, -15);
  refs.LoseText = MakeLabel("LoseText", card, UiPlace::At(kCentre, {0, 62}, {640, 100}), "", 52);
  refs.loseReplayButton = MakeButton("ReplayButton", card, UiPlace::At(kCentre, {0, -110}, {560, 110}), "Replay", {});
  Button& home = MakeButton("MainMenuButton", card, UiPlace::At(kCentre, {0, -240}, {560, 110}), "Main Menu", {},
                            HudColors::secondaryButton);
  refs.loseMainMenuButton = home;
  GameObject& panel = card.parent()->gameObject();
  BackVia(panel, home);
  refs.LosePanel = Hidden(panel);
}

// A full-screen panel with a caption followed by running dots; hidden.
GameObject& MakeWaitPanel(const std::string& name, Transform& root, const std::string& caption) {
  Image& panel = MakePanel(name, root, UiPlace::Fill(), {0.05f, 0.06f, 0.08f, 1}, false);
  MakeLoadingCaption(panel.transform(), caption, 72);
  // There is no button here for going back to press, so the panel goes to HoldBack where the
  // others use BackVia.
  HoldBack(panel.gameObject());
  return Hidden(panel.gameObject());
}
}  // namespace

HudRefs BuildHudCanvas(Transform* parent) {
  HudRefs refs;
  GameObject& root = GameObject::Create("HUD Canvas");
  // Without a parent the canvas stays a root object.
  if (parent) root.transform().SetParent(parent, false);
  auto& canvas = root.AddComponent<Canvas>();
  // The sizes in the builders are units of this 1080-high canvas: a screen 2160 pixels high draws
  // them doubled, and a 4:3 screen is 1440 units wide.
  canvas.referenceResolution = {1920, 1080};
  canvas.matchWidthOrHeight = 1;  // height decides the scale, so 4:3 only narrows the layout
  refs.canvas = root;

  Transform& t = root.transform();
  // The order sets what covers what: the pause and result panels lie over the HUD, the fade over
  // those, and the wait panels over the fade, so a loading caption can be read on a black screen.
  BuildHud(refs, t);
  BuildPausePanel(refs, t);
  BuildWinPanel(refs, t);
  BuildLosePanel(refs, t);
  // Unlike the panels around it, the fade is left active, so the canvas starts out black until the
  // fade is cleared.
  Image& fade = MakePanel("FadeImg", t, UiPlace::Fill(), Color::black(), false);
  refs.FadeImg = fade;
  refs.LoadingPanel = MakeWaitPanel("LoadingPanel", t, "Loading");
  GameObject& adLoading = MakeWaitPanel("AdLoadingPanel", t, "Loading ad");
  adLoading.AddComponent<DisableAfterTime>().waitTime = kAdLoadingSeconds;
  refs.AdLoadingPanel = adLoading;
  AddNoticePanel(t);
  // Has to follow BuildHud, which fills these refs. Besides the HUD the list holds the three cards
  // that wait for an "OK" press during play.
  root.AddComponent<MouseLookGate>().inPlay = {refs.hudCanvas, refs.runnerHint3, refs.hunterHint2,
                                               refs.TutorialComplete};
  return refs;
}
