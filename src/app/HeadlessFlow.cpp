#include "app/HeadlessFlow.h"

#include <sys/resource.h>

#include <chrono>
#include <functional>
#include <iomanip>
#include <ostream>
#include <sstream>

#include "app/HeadlessGame.h"
#include "game/MatchTrace.h"
#include "game/PrefKeys.h"
#include "game/Role.h"
#include "game/Wallet.h"
#include "match/UI_Manager.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "scenes/items/ItemCatalog.h"

namespace {
// The process's peak resident memory so far.
long PeakMemoryKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// A step that failed: the message says which.
struct FlowError {
  std::string what;
};

class Driver {
 public:
  explicit Driver(Engine& engine) : engine_(engine) {}

  // Frames until `done` holds; fails after kFlowStepSeconds of game time.
  void WaitFor(const std::string& what, const std::function<bool()>& done) {
    const double start = Time::timeAsDouble();
    while (!done()) {
      if (Time::timeAsDouble() - start > kFlowStepSeconds) throw FlowError{"timed out waiting for " + what};
      engine_.Step(1.0 / 60.0);
    }
  }
  void WaitForScene(const std::string& name) {
    WaitFor("scene " + name, [&] { return SceneManager::GetActiveScene().name == name; });
    engine_.Step(1.0 / 60.0);  // the scene's first frame: Start and layout
  }

  // A popup over the screen (the rating prompt from the second start on, the no-internet message
  // offline) is answered as a player would: its dismiss button, pressed where it is drawn.
  void AnswerPopups() {
    for (int guard = 0; guard < 8; ++guard) {
      const NativeDialog* up = Dialogs::current();
      if (!up) return;
      GameObject* button = GameObject::Find("DialogButton_" + std::to_string(up->dismissButton));
      if (!button) throw FlowError{"a popup is up without its buttons"};
      PressAt(*button);
    }
    throw FlowError{"popups keep coming"};
  }

  // Presses the close button of a full-screen ad if it is showing yet; true when it did.
  bool CloseAdNow() {
    GameObject* ad = GameObject::Find("AdOverlay");
    GameObject* close = ad ? FindUnder(ad->transform(), "AdCloseButton") : nullptr;
    if (close) PressAt(*close);
    return close != nullptr;
  }

  // A full-screen ad over the screen is closed as a player would: its close button, pressed where
  // it is drawn once it appears. Its timers run on real time, which goes on at time scale 0.
  void CloseAds() {
    for (int guard = 0; guard < 8; ++guard) {
      GameObject* ad = GameObject::Find("AdOverlay");
      if (!ad || !ad->activeInHierarchy()) return;
      const float shown = Time::realtimeSinceStartup();
      while (!CloseAdNow()) {
        if (Time::realtimeSinceStartup() - shown > kFlowStepSeconds) throw FlowError{"an ad shows no close button"};
        engine_.Step(1.0 / 60.0);
      }
    }
    throw FlowError{"ads keep coming"};
  }

  // Presses the named object where it is drawn, as a finger would: through the event system, and
  // only if nothing covers it there. Ads are closed and popups answered first.
  void Press(const std::string& name, GameObject* under = nullptr) {
    CloseAds();
    AnswerPopups();
    GameObject* target = under ? FindUnder(under->transform(), name) : GameObject::Find(name);
    if (!target) throw FlowError{"no '" + name + "' on screen"};
    Press(*target);
  }
  void Press(GameObject& target) {
    CloseAds();
    AnswerPopups();
    PressAt(target);
  }

 private:
  void PressAt(GameObject& target) {
    EventSystem& events = EventSystem::current();
    const Vector2 at = ScreenRectOf(target, events.screenSize()).center();
    Graphic* hit = events.Raycast(at);
    if (!hit || !IsWithin(hit->gameObject(), target)) throw FlowError{"'" + target.name + "' is covered"};
    events.Click(at);
    engine_.Step(1.0 / 60.0);
  }

 public:
  // The way back, as Esc or a controller's B would take it, then frames until `done` holds.
  void Back(const std::string& what, const std::function<bool()>& done) {
    if (!EventSystem::current().Back()) throw FlowError{"nothing on screen has a way back to " + what};
    WaitFor(what, done);
  }

  static GameObject* FindUnder(Transform& root, const std::string& name) {
    for (Transform* child : root.children()) {
      GameObject& go = child->gameObject();
      if (!go.activeInHierarchy()) continue;
      if (go.name == name) return &go;
      if (GameObject* found = FindUnder(*child, name)) return found;
    }
    return nullptr;
  }

 private:
  static bool IsWithin(const GameObject& obj, const GameObject& root) {
    for (const Transform* t = &obj.transform(); t; t = t->parent())
      if (&t->gameObject() == &root) return true;
    return false;
  }
  Engine& engine_;
};

void Expect(const std::string& key, int expected) {
  const int actual = PlayerPrefs::GetInt(key);
  if (actual != expected)
    throw FlowError{"store: " + key + " is " + std::to_string(actual) + ", expected " + std::to_string(expected)};
}

GameObject& ShownResultPanel() {
  UI_Manager* ui = UI_Manager::instance.get();
  if (ui && ui->WinPanel && ui->WinPanel->activeSelf()) return *ui->WinPanel;
  if (ui && ui->LosePanel && ui->LosePanel->activeSelf()) return *ui->LosePanel;
  throw FlowError{"no result panel"};
}
}  // namespace

FlowSummary RunFlow(Engine& engine, std::uint32_t seed, FlowStart from) {
  FlowSummary summary;
  summary.role = static_cast<int>(seed % 2);
  const double start = Time::timeAsDouble();
  const auto wallStart = std::chrono::steady_clock::now();
  Driver d(engine);
  try {
    if (from == FlowStart::Startup) {
      SceneManager::LoadSceneAsync(0);
      d.WaitForScene(engine.scenes().NameAt(0));
    } else {
      SceneManager::LoadSceneAsync("MainMenu");
    }
    d.WaitForScene("MainMenu");
    d.Press("SettingsButton");
    d.Press("MidToggle");
    d.Press("CloseSettingsButton");
    d.Press("SettingsButton");
    d.Back("the settings closed", [] { return !GameObject::Find("SettingPanel"); });
    d.Press("PlayButton");
    d.WaitForScene("CharacterSelection");
    d.Press(summary.role == 0 ? "RunnerButton" : "HunterButton");
    d.WaitForScene("Customizations");
    const int coinsBefore = Wallet::Balance();
    d.Press("RewardButton");
    GameObject* grid = GameObject::Find("SkinGrid");
    if (!grid || grid->transform().children().size() <= kFlowSkin) throw FlowError{"the skin panel has no item 1"};
    d.Press(grid->transform().children()[kFlowSkin]->gameObject());
    // A store that already owns or wears the skin (a second round) skips those presses.
    const bool buys = PlayerPrefs::GetInt(PrefKeys::ItemOwned(PrefKeys::Skin, kFlowSkin)) != 1;
    if (buys) d.Press("BuyButton");
    if (PlayerPrefs::GetInt(PrefKeys::Skin) != kFlowSkin) d.Press("EquipButton");
    d.Press("NextButton");
    d.WaitForScene("EnvSelection");
    d.Press("EnvButton_0");
    d.WaitFor("the match scene", [] { return SceneManager::GetActiveScene().name == "Controller"; });
    // Ads hold game time, so the rating prompt can come up as late as the match, which it holds
    // until answered.
    summary.match = PlayLoadedMatch(engine, /*autoplay=*/true, kMatchSafetySeconds, [&d] {
      d.CloseAdNow();
      d.AnswerPopups();
    });
    if (!summary.match.refusal.empty()) throw FlowError{"the arena was refused: " + summary.match.refusal};
    if (!summary.match.ended()) throw FlowError{"the match showed no result"};
    d.Press("MainMenuButton", &ShownResultPanel());
    d.WaitForScene("MainMenu");

    if (std::string problem = engine.prefs().SaveProblem(); !problem.empty())
      throw FlowError{"store: progress could not be saved: " + problem};
    const int price = ItemCatalog::Get().categories[0].items.at(kFlowSkin).price;
    const int winnings = summary.match.outcome == "win" ? Wallet::kWinReward : 0;
    // The game's own sums saturate, so these do too (a stored balance near the top stays there).
    Expect(std::string(PrefKeys::Coins),
           Wallet::Saturated(Wallet::Saturated(coinsBefore, Wallet::kRewardedAdReward) - (buys ? price : 0), winnings));
    Expect(std::string(PrefKeys::FirstStart), 1);
    Expect(std::string(PrefKeys::GraphicsSetting), 1);
    Expect(std::string(PrefKeys::Character), summary.role);
    Expect(std::string(PrefKeys::Env), 0);
    Expect(PrefKeys::EnvUnlocked(0), 1);
    Expect(std::string(PrefKeys::Skin), kFlowSkin);
    Expect(PrefKeys::ItemOwned(PrefKeys::Skin, kFlowSkin), 1);
    for (std::string_view key : PrefKeys::CategoryKeys) Expect(PrefKeys::ItemOwned(key, 0), 1);
  } catch (const FlowError& e) {
    summary.failure = e.what + " (in scene " + SceneManager::GetActiveScene().name + ")";
  }
  summary.coins = Wallet::Balance();
  summary.gameSeconds = Time::timeAsDouble() - start;
  summary.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
  return summary;
}

std::string FlowSummaryLine(const FlowSummary& summary, std::uint32_t seed) {
  std::ostringstream line;
  line << "flow=" << (summary.ok() ? "ok" : "failed") << " role=" << RoleName(RoleOf(summary.role))
       << " outcome=" << summary.match.outcome << " coins=" << summary.coins << std::fixed << std::setprecision(3)
       << " game_seconds=" << summary.gameSeconds << " wall_ms=" << summary.wallMs << " seed=" << seed;
  return line.str();
}

int RunHeadlessFlow(const AppOptions& options, std::ostream& out, std::ostream& err) {
  Engine engine;
  const auto seed = SetUpHeadlessGame(engine, options, DefaultStore::ThrowAway, err);
  if (!seed) return 2;
  const std::uint64_t rounds = options.rounds.value_or(1);
  for (std::uint64_t round = 1; round <= rounds; ++round) {
    // A player starts the game once and then goes round from the main menu.
    const FlowSummary summary = RunFlow(engine, *seed, round == 1 ? FlowStart::Startup : FlowStart::MainMenu);
    out << FlowSummaryLine(summary, *seed);
    if (options.rounds) out << " round=" << round << " peak_rss_kb=" << PeakMemoryKb();
    out << std::endl;  // a long run is watched as it goes
    if (!summary.ok()) {
      err << "quillfen: the flow failed: " << summary.failure << '\n';
      return 1;
    }
  }
  return HeadlessExitCode(engine, options, err);
}
