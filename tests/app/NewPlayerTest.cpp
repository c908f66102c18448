// A new player's first matches through the real desktop input path: from the tour's "Let's Go!"
// (a click through the UI's pointer path, as the window sends it), keyboard and mouse only, as SDL
// events into DesktopInput. The mouse looks while the match holds it (the window's relative mode);
// the player turns the camera toward where it wants to go and walks with W, running with Shift,
// jumping with Space when it makes no headway, as a person steering by eye does.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "ai/AI_Manager.h"
#include "frontend/DesktopInput.h"
#include "game/PrefKeys.h"
#include "match/GameController.h"
#include "match/PickObj.h"
#include "match/PickUpObject.h"
#include "match/UI_Manager.h"
#include "platform/camera/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Cursor.h"
#include "platform/input/Input.h"
#include "platform/navigation/NavMesh.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "player/TPMovementRB.h"
#include "scenes/SceneList.h"

namespace {
constexpr double kFrame = 1.0 / 60;
constexpr float kDegreesPerPixel = 0.25f;  // the orbit camera's turn per mouse pixel at 60 frames a second

float YawOf(const Vector3& v) { return std::atan2(v.x, v.z) * Mathf::Rad2Deg; }

class NewPlayer {
 public:
  explicit NewPlayer(int role) {
    Screen::SetResolution(1280, 720, false);
    RegisterGameScenes(engine_.scenes());
    PlayerPrefs::SetInt(PrefKeys::Character, role);
    PlayerPrefs::SetInt(PrefKeys::Env, 0);
    Input::AddSource(keyboard_);
    SceneManager::LoadSceneAsync("Controller");
  }

  // Waits for the tour's first card and clicks its "Let's Go!"; false when it never came.
  bool LetsGo() {
    for (int i = 0; i < 1200; ++i) {
      Frame();
      UI_Manager* ui = UI_Manager::instance.get();
      if (!ui || !ui->TutorialStart || !ui->TutorialStart->activeInHierarchy()) continue;
      // Clicked once the button shows on top (the fade over the match's start has gone).
      const Vector2 at = ui->TutorialStart->GetComponent<RectTransform>()->ScreenRect({1280, 720}).center();
      const Graphic* top = EventSystem::current().Raycast(at);
      if (top && top->transform().IsChildOf(ui->TutorialStart->transform())) {
        EventSystem::current().Click(at);
        startedAt_ = Time::time();
        return true;
      }
    }
    return false;
  }

  // Plays until `done` or `seconds` of game time since "Let's Go!"; the game seconds it took.
  template <class Done>
  float PlayUntil(Done done, float seconds) {
    while (Time::time() - startedAt_ < seconds) {
      if (done()) return Time::time() - startedAt_;
      Steer();
      Frame();
    }
    return std::numeric_limits<float>::infinity();
  }

 private:
  void Frame() {
    keyboard_->SetBindings(Input::bindings());  // what the window does every frame
    keyboard_->SetMouseLook(Cursor::lockState() == CursorLockMode::Locked);
    engine_.Step(kFrame);
  }
  void Send(SDL_Event e) { keyboard_->HandleEvent(e, 720); }
  void Hold(SDL_Keycode key, bool down) {
    bool& held = held_[key];
    if (held == down) return;
    held = down;
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    Send(e);
  }
  void Tap(SDL_Keycode key) {
    Hold(key, true);
    Hold(key, false);
  }

  bool Goal(const TPMovementRB& me, Vector3& goal) const {
    const GameController* game = GameController::instance.get();
    if (!game) return false;
    const Vector3 at = me.transform().position();
    float best = std::numeric_limits<float>::max();
    bool found = false;
    auto consider = [&](const Vector3& p) {
      if (const float d = Vec3::Distance(at, p); d < best) {
        best = d;
        goal = p;
        found = true;
      }
    };
    if (me.isChaser) {
      for (const Ref<AI_Manager>& ai : game->runners)
        if (ai && ai->gameObject().activeInHierarchy() &&
            Vec3::Distance(ai->transform().position(), game->jailPoint->position()) > 4)
          consider(ai->transform().position());
      return found;
    }
    const PickUpObject* hands = me.GetComponentInChildren<PickUpObject>();
    for (const Ref<PickObj>& banana : game->pickableObjects) {
      if (!banana || !banana->gameObject().activeInHierarchy()) continue;
      if (hands && hands->objectPicked) {
        if (banana->PickCharacter.get() == hands) consider(banana->TargetPos->position());
      } else if (!banana->isPicked) {
        consider(banana->transform().position());
      }
    }
    return found;
  }

  void Steer() {
    const TPMovementRB* me = GameController::instance ? GameController::instance->player.get() : nullptr;
    Vector3 goal;
    if (!me || !Input::playerControlsEnabled() || !Goal(*me, goal)) {
      for (SDL_Keycode k : {SDLK_w, SDLK_LSHIFT}) Hold(k, false);
      return;
    }
    const Vector3 at = me->transform().position();
    NavMeshPath path;
    Vector3 next = goal;
    if (NavMesh::CalculatePath(at, goal, NavMesh::AllAreas, path))
      for (size_t i = 1; i < path.corners().size(); ++i)
        if (glm::length(Vector2(path.corners()[i].x - at.x, path.corners()[i].z - at.z)) > 0.6f) {
          next = path.corners()[i];
          break;
        }
    // Turn the camera toward the next corner with the mouse, walk when roughly facing it.
    const float error = Mathf::DeltaAngle(YawOf(Camera::main()->transform().forward()), YawOf(next - at));
    SDL_Event look{};
    look.type = SDL_MOUSEMOTION;
    look.motion.xrel = static_cast<int>(std::clamp(error / kDegreesPerPixel * 0.5f, -80.f, 80.f));
    Send(look);
    Hold(SDLK_w, std::abs(error) < 50);
    Hold(SDLK_LSHIFT, std::abs(error) < 20);
    // No headway for a while: jump, as a person would at a step or a wall.
    if (Vec3::Distance(at, headwayFrom_) > 0.5f) {
      headwayFrom_ = at;
      stuckSince_ = Time::time();
    } else if (Time::time() - stuckSince_ > 0.8f) {
      Tap(SDLK_SPACE);
      stuckSince_ = Time::time();
    }
  }

  Engine engine_;
  std::shared_ptr<DesktopInput> keyboard_ = std::make_shared<DesktopInput>();
  std::map<SDL_Keycode, bool> held_;
  float startedAt_ = 0;
  Vector3 headwayFrom_{0};
  float stuckSince_ = 0;
};

TEST(NewPlayerTest, ARunnerDeliversABananaInArenaZeroWithin30SecondsOfLetsGo) {
  NewPlayer player(0);
  ASSERT_TRUE(player.LetsGo());
  const float took = player.PlayUntil([] { return MatchRules::current && MatchRules::current->runnerScore > 0; }, 30);
  EXPECT_LT(took, 30.f) << "no delivery in 30 s of game time";
  RecordProperty("first_delivery_seconds", std::to_string(took));
}

TEST(NewPlayerTest, AHunterCatchesARunnerInArenaZero) {
  NewPlayer player(1);
  ASSERT_TRUE(player.LetsGo());
  const float took = player.PlayUntil([] { return MatchRules::current && MatchRules::current->chaserScore > 0; }, 60);
  EXPECT_LT(took, 60.f) << "no catch in 60 s of game time";
  RecordProperty("first_catch_seconds", std::to_string(took));
}
}  // namespace
