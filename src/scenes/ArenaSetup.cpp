/*
 * Wires match behaviour onto objects the arena builder has already placed. The refs are checked
 * first, so a refused arena gets no components at all. The setup controller is created next
 * because the bananas and the cut-scene are both registered with it. Each banana is tied to the
 * drop zone at the same index, and the cut-scene gets a reference back to the controller so that
 * it can hand over when it ends.
 */
#include "scenes/ArenaSetup.h"

#include "ads/TimelineAdsController.h"
#include "match/DropObj.h"
#include "match/PickObj.h"
#include "match/SceneSetupController.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/outline/Outline.h"
#include "platform/radar/HudNavigationElement.h"
#include "platform/tween/IdleAnimation.h"
#include "platform/ui/Notices.h"
#include "scenes/OpeningCutscene.h"
#include "scenes/arena/ArenaSceneBuilder.h"
#include "scenes/templates/JumpMascot.h"

namespace {
constexpr int kCutscenePriority = 50;  // above every camera of the match scene
constexpr Color kDropMarker{1.f, 0.85f, 0.2f, 1};

void BuildCutscene(GameObject& holder, const ArenaRefs& refs, SceneSetupController& setup) {
  holder.tag = "MainCamera";  // the match camera is off while the cut-scene plays
  holder.AddComponent<Camera>();
  // A zero blend makes the view cut straight to the cut-scene camera.
  holder.AddComponent<CameraBrain>().defaultBlend = 0;
  GameObject& rig = GameObject::Create("CutsceneCamera");
  rig.transform().SetParent(&holder.transform(), false);
  rig.AddComponent<VirtualCamera>().priority = kCutscenePriority;
  auto& cutscene = holder.AddComponent<OpeningCutscene>();
  // Path and rig must be in place before the holder becomes active, since
  // OpeningCutscene::OnEnable puts the rig at the start of the path and does nothing without them.
  cutscene.SetPath(refs.arena.cameraPath);
  cutscene.cameraRig = rig.transform();
  cutscene.setup = setup;
  holder.AddComponent<TimelineAdsController>();
}

void SetUpBanana(GameObject& banana, GameObject& zone) {
  auto& idle = banana.AddComponent<IdleAnimation>();
  auto& outline = banana.AddComponent<Outline>();
  outline.outlineColor = {1.f, 0.95f, 0.4f, 1};
  outline.SetEnabled(false);
  auto& blip = banana.AddComponent<HudNavigationElement>();
  blip.icon = "banana";
  blip.color = kDropMarker;
  blip.showIndicator = false;

  // The marker is a child object and not a component of the zone, so it can be shown and hidden
  // without switching off the zone and its DropObj.
  GameObject& marker = GameObject::Create("DropPointMarker");
  marker.transform().SetParent(&zone.transform(), false);
  auto& target = marker.AddComponent<HudNavigationElement>();
  target.icon = "drop_point";
  target.color = kDropMarker;
  marker.SetActive(false);

  auto& pick = banana.AddComponent<PickObj>();
  pick.anim = idle;
  pick.TargetPos = zone.transform();
  pick.TargetHud = marker;
  pick.outLine = outline;
  // The link runs both ways: the pick knows its zone as TargetPos, and the zone knows its pick as
  // relatedObj.
  zone.AddComponent<DropObj>().relatedObj = pick;
}
}  // namespace

void SetUpArenaForMatch(const ArenaRefs& refs) {
  if (!refs.ok()) {
    Engine::Current().Service<ArenaRefusal>().message = refs.error;
    Notices::Get().Post("This arena cannot be played.\n\n" + refs.error);
    SceneManager::LoadSceneAsync("EnvSelection");
    return;
  }
  if (!refs.setupHolder) return;
  auto& setup = refs.setupHolder->AddComponent<SceneSetupController>();
  setup.SpawnPos->assign(refs.spawnPoints.begin(), refs.spawnPoints.end());
  setup.Timer_ = refs.arena.matchLength;
  setup.JailPos = refs.jailPoint;
  // Pairs go by index up to the shorter list: three bananas with two zones give two pairs. An
  // empty slot skips that index without shifting the later ones.
  for (size_t i = 0; i < refs.bananas.size() && i < refs.dropZones.size(); ++i) {
    if (!refs.bananas[i] || !refs.dropZones[i]) continue;
    SetUpBanana(*refs.bananas[i], *refs.dropZones[i]);
    // Must follow SetUpBanana, which adds the PickObj looked up here. Only paired bananas are
    // listed, so the list can be shorter than the arena's.
    setup.pickableObjects.emplace_back(refs.bananas[i]->GetComponent<PickObj>());
  }
  // The cut-scene is optional; without a holder for it, StartCutscene keeps its default.
  if (refs.startCutscene) {
    BuildCutscene(*refs.startCutscene, refs, setup);
    setup.StartCutscene = refs.startCutscene;
  }
  if (refs.navMeshBaked)
    for (const JumpLink& link : refs.arena.jumpLinks) SpawnJumpMascot(link);
}
