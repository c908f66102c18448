/*
 * Builds the match scene from the inside out: cameras and HUD first, then the UI manager, the
 * clock and the audio that refer to them, and last the GameController that ties them together.
 * Each stage takes references made by an earlier one, so the order of the calls matters. Clicks
 * travel from a HUD button through a listener to a UI_Manager operation. The references are also
 * returned, so the caller can reach the objects without searching the scene.
 */
#include "scenes/ControllerScene.h"

#include "ads/HideBanner.h"
#include "ads/NativeAdsController.h"
#include "game/PrefKeys.h"
#include "match/GameController.h"
#include "match/Timer.h"
#include "match/UI_Manager.h"
#include "menus/DeploymentConfig.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "scenes/audio/MatchMusic.h"
#include "scenes/audio/MatchSounds.h"
#include "scenes/templates/AiTemplates.h"
#include "scenes/templates/PlayerTemplates.h"
#include "scenes/templates/ResultShot.h"

namespace {
// Binds a button to one of UI_Manager's operations; a button outliving the manager does nothing.
void Bind(const Ref<Button>& button, const Ref<UI_Manager>& ui, void (UI_Manager::*operation)()) {
  // A HUD that lacks one of the buttons still builds; that binding is simply skipped.
  if (!button) return;
  button->onClick.AddListener([ui, operation] {
    if (ui) (ui.get()->*operation)();
  });
}

UI_Manager& BuildUiManager(const HudRefs& hud) {
  auto& ui = GameObject::Create("UI_Manager").AddComponent<UI_Manager>();
  // Only the MatchPanels part of the manager is assigned, and all of it is overwritten, so a panel
  // set by hand has to come after this line.
  static_cast<MatchPanels&>(ui) = hud;  // every panel the builder made, in one go
  ui.storePage = DeploymentConfig::Get().StoreUrl();

  // The listeners copy this Ref instead of the plain reference, which would dangle once the
  // manager is gone.
  const Ref<UI_Manager> self = ui;
  // Eleven buttons lead to eight operations: the pause, win and lose panels each have a main menu
  // button for the same call, and win and lose share the replay.
  Bind(hud.pauseButton, self, &UI_Manager::PauseGame);
  Bind(hud.noAdsButton, self, &UI_Manager::RemoveAds);
  Bind(hud.resumeButton, self, &UI_Manager::UnPauseGame);
  Bind(hud.pauseMainMenuButton, self, &UI_Manager::MainMenu);
  Bind(hud.nextButton, self, &UI_Manager::NextBtn);
  Bind(hud.winReplayButton, self, &UI_Manager::ReplayGame);
  Bind(hud.winMainMenuButton, self, &UI_Manager::MainMenu);
  Bind(hud.rateButton, self, &UI_Manager::RateUs);
  Bind(hud.doubleCoinsButton, self, &UI_Manager::Free2xCoins);
  Bind(hud.loseReplayButton, self, &UI_Manager::ReplayGame);
  Bind(hud.loseMainMenuButton, self, &UI_Manager::MainMenu);
  return ui;
}

// A placed source is fully spatial and fades with distance from its position; the other kind
// sounds the same wherever the listener stands, so the two distances matter only to placed ones.
AudioSource& CueSource(GameObject& parent, const char* name, bool placed) {
  GameObject& object = GameObject::Create(name);
  object.transform().SetParent(&parent.transform(), false);
  auto& source = object.AddComponent<AudioSource>();
  source.playOnAwake = false;
  source.spatialBlend = placed ? 1.f : 0.f;
  source.minDistance = 4;
  source.maxDistance = 60;
  return source;
}

void BuildMatchAudio(const HudRefs& hud, Timer& timer) {
  GameObject& root = GameObject::Create("MatchAudio");
  auto& music = root.AddComponent<MatchMusic>();
  music.timer = timer;
  music.winPanel = hud.WinPanel;
  music.losePanel = hud.LosePanel;
  // The theme is chosen once, here, from the stored arena choice, so that preference has to be
  // written before the scene is built.
  music.theme = MatchMusic::ArenaTheme(PlayerPrefs::GetInt(PrefKeys::Env));
  music.winSting = AudioClip::Create("WinSting", 3.2f, "sting_win");
  music.loseSting = AudioClip::Create("LoseSting", 3.2f, "sting_lose");
  auto& cues = root.AddComponent<MatchSounds>();
  MatchSounds::UseGameCues(cues);
  cues.scoreSource = CueSource(root, "ScoreCues", false);
  cues.jailSource = CueSource(root, "JailCues", true);
  cues.releaseSource = CueSource(root, "ReleaseCues", true);
}
}  // namespace

ControllerSceneRefs BuildControllerScene() {
  ControllerSceneRefs refs;
  refs.cameras = BuildMatchCameras();
  refs.hud = BuildHudCanvas();
  refs.ui = BuildUiManager(refs.hud);
  // Joins the cameras to the HUD: the result shot receives the win and lose cards, so both
  // builders must have run by now.
  refs.cameras.resultShot->cards = {refs.hud.winCard, refs.hud.loseCard};
  // No banner over the scores and the pause button while the HUD is up; the paused game carries
  // the MREC view, clear of the pause panel's buttons.
  refs.hud.hudCanvas->AddComponent<HideBanner>();
  refs.hud.PausePanel->AddComponent<NativeAdsController>();

  auto& timer = GameObject::Create("Timer").AddComponent<Timer>();
  timer.timeText = refs.hud.timeText;
  refs.timer = timer;
  // The music takes the timer and the two result panels, which is why the audio waits for the
  // clock and the HUD.
  BuildMatchAudio(refs.hud, timer);

  GameObject& root = GameObject::Create("GameController");
  GameObject& extra = GameObject::Create("ExtraObjects");
  // As a child of the controller's object, the container is destroyed along with it.
  extra.transform().SetParent(&root.transform(), false);
  auto& game = root.AddComponent<GameController>();
  game.timer = timer;
  game.RunnerPlayer = RunnerPlayerTemplate();
  game.HunterPlayer = HunterPlayerTemplate();
  game.ExtraObjects = extra.transform();
  game.hudCanvas = refs.hud.hudCanvas;
  game.hudSystem = refs.hud.hudSystem;
  game.HunterAI = HunterAITemplate();
  game.RunnerAI = RunnerAITemplate();
  // The player's controller copies this flag when it is created, and false lets the body turn
  // toward its direction of travel. A change made after the player exists does not reach it.
  game.isFps = false;  // the third-person orbit camera
  game.mainCam = refs.cameras.mainCam;
  game.thirdPersonCam = refs.cameras.thirdPersonCam;
  game.vCam = refs.cameras.vCam;
  game.fpsCam = refs.cameras.fpsCam;
  game.tutorialCam = refs.cameras.tutorialCam;
  refs.controller = game;
  return refs;
}
