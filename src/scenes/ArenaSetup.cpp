#include "scenes/ArenaSetup.h"

#include <algorithm>
#include <vector>

#include "match/DropObj.h"
#include "match/PickObj.h"
#include "match/SceneSetupController.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/outline/Outline.h"
#include "platform/radar/HudNavigationElement.h"
#include "platform/tween/IdleAnimation.h"
#include "scenes/arena/ArenaSceneBuilder.h"
#include "scenes/templates/JumpMascot.h"

namespace {
constexpr int kCutscenePriority = 50;  // above every camera of the match scene
constexpr Color kDropMarker{1.f, 0.85f, 0.2f, 1};

// Plays the opening fly-over: moves its virtual camera through the keyframes (a Catmull-Rom curve
// through the positions, the aim point blended linearly) on game time, then ends the cut-scene
// once. Restarts from the first keyframe each time its object is shown.
class OpeningCutscene : public Behaviour {
 public:
  std::vector<CameraKeyframe> path;  // at least one, times ascending from 0
  Ref<Transform> cameraRig;
  Ref<SceneSetupController> setup;

 protected:
  void OnEnable() override {
    elapsed_ = 0;
    ended_ = false;
    Place(0);
  }
  void Update() override {
    if (ended_) return;
    elapsed_ += Time::deltaTime();
    Place(elapsed_);
    if (elapsed_ < path.back().time) return;
    ended_ = true;
    if (setup) setup->EndCutscene();
  }

 private:
  static Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float s) {
    const float s2 = s * s, s3 = s2 * s;
    return 0.5f * ((2.f * p1) + (p2 - p0) * s + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * s2 +
                   (3.f * p1 - p0 - 3.f * p2 + p3) * s3);
  }

  void Place(float time) {
    if (!cameraRig || path.empty()) return;
    const int last = static_cast<int>(path.size()) - 1;
    int k = 0;
    while (k < last - 1 && time >= path[static_cast<size_t>(k + 1)].time) ++k;
    const auto& at = [&](int i) -> const CameraKeyframe& { return path[static_cast<size_t>(std::clamp(i, 0, last))]; };
    Vector3 position = at(k).position, aim = at(k).lookAt;
    if (last > 0) {
      const float span = at(k + 1).time - at(k).time;
      const float s = span > 0 ? std::clamp((time - at(k).time) / span, 0.f, 1.f) : 1.f;
      // Mirrored end tangents, as the path tweens do.
      const Vector3 before = k > 0 ? at(k - 1).position : 2.f * at(k).position - at(k + 1).position;
      const Vector3 after = k + 2 <= last ? at(k + 2).position : 2.f * at(k + 1).position - at(k).position;
      position = CatmullRom(before, at(k).position, at(k + 1).position, after, s);
      aim = Vec3::Lerp(at(k).lookAt, at(k + 1).lookAt, s);
    }
    cameraRig->SetPosition(position);
    if (Vec3::Magnitude(aim - position) > 1e-3f) cameraRig->SetRotation(Quat::LookRotation(aim - position));
  }

  float elapsed_ = 0;
  bool ended_ = false;
};

void BuildCutscene(GameObject& holder, const ArenaRefs& refs, SceneSetupController& setup) {
  holder.tag = "MainCamera";  // the match camera is off while the cut-scene plays
  holder.AddComponent<Camera>();
  holder.AddComponent<CameraBrain>().defaultBlend = 0;
  GameObject& rig = GameObject::Create("CutsceneCamera");
  rig.transform().SetParent(&holder.transform(), false);
  rig.AddComponent<VirtualCamera>().priority = kCutscenePriority;
  auto& cutscene = holder.AddComponent<OpeningCutscene>();
  cutscene.path = refs.arena.cameraPath;
  if (cutscene.path.empty()) cutscene.path.push_back({});
  cutscene.cameraRig = rig.transform();
  cutscene.setup = setup;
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
  zone.AddComponent<DropObj>().relatedObj = pick;
}
}  // namespace

void SetUpArenaForMatch(const ArenaRefs& refs) {
  if (!refs.ok() || !refs.setupHolder) return;
  auto& setup = refs.setupHolder->AddComponent<SceneSetupController>();
  setup.SpawnPos->assign(refs.spawnPoints.begin(), refs.spawnPoints.end());
  setup.Timer_ = refs.arena.matchLength;
  setup.JailPos = refs.jailPoint;
  for (size_t i = 0; i < refs.bananas.size() && i < refs.dropZones.size(); ++i) {
    if (!refs.bananas[i] || !refs.dropZones[i]) continue;
    SetUpBanana(*refs.bananas[i], *refs.dropZones[i]);
    setup.pickableObjects.emplace_back(refs.bananas[i]->GetComponent<PickObj>());
  }
  if (refs.startCutscene) {
    BuildCutscene(*refs.startCutscene, refs, setup);
    setup.StartCutscene = refs.startCutscene;
  }
  if (refs.navMeshBaked)
    for (const JumpLink& link : refs.arena.jumpLinks) SpawnJumpMascot(link);
}
