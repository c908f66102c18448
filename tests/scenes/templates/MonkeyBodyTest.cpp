// The monkeys as the match builds them: skinned models on their bones, the two sides told apart
// by model and marker, the clips moving the bones only on shown frames, the driver passing on
// what the controller does, and the primitive shapes when a model file is missing or damaged.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "match/PickUpObject.h"
#include "platform/TestEnvironment.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/limbs/LimbReach.h"
#include "platform/models/Animator.h"
#include "platform/models/ModelLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "player/TPMovementRB.h"
#include "scenes/templates/AiTemplates.h"
#include "scenes/templates/MonkeyAnimation.h"
#include "scenes/templates/MonkeyBody.h"
#include "scenes/templates/PlayerTemplates.h"
#include "scenes/templates/SideMarker.h"

namespace fs = std::filesystem;

namespace {
constexpr double kFrame = 1.0 / 60.0;

// Searches the direct children only, and returns the mesh of the first renderer under a child
// named SideMarker, or null if there is none. The renderer keeps the mesh; the pointer is for
// comparing while the monkey lives.
const Mesh* MarkerMesh(GameObject& monkey) {
  for (int i = 0; i < monkey.transform().childCount(); ++i) {
    Transform& c = monkey.transform().GetChild(i);
    if (c.gameObject().name != "SideMarker") continue;
    for (Renderer* r : c.gameObject().GetComponentsInChildren<Renderer>()) return r->mesh.get();
  }
  return nullptr;
}

Animator* AnimatorOf(GameObject& monkey) { return monkey.GetComponentInChildren<Animator>(); }

// An assets folder like the shipped one, with the models folder as `models` makes it.
class AssetsCopy {
 public:
  // Copies from the asset folder in force at this moment, so it has to be built before the
  // environment is pointed at the copy. The models folder is left out and handed to `models` to
  // fill, or to leave missing.
  explicit AssetsCopy(const std::function<void(const fs::path&)>& models) {
    CopyFolderWithout(Resources::assetFolder(), dir_.path(), "models");
    models(dir_.path() / "models");
  }
  std::string path() const { return dir_.path().string(); }

 private:
  TempFolder dir_;
};
}  // namespace

TEST(MonkeyBody, BuildsTheModelOnItsBonesWithSocketsAndArmRigs) {
  // Drops models kept from earlier tests, so this one loads its own.
  ModelLibrary::Clear();
  Engine engine;
  for (const MonkeyBodyOptions& look : {MonkeyBodyOptions::Monkey(), MonkeyBodyOptions::Gorilla()}) {
    SCOPED_TRACE(look.model);
    GameObject& root = GameObject::Create("Monkey");
    MonkeyBody body = BuildMonkeyBody(root, look);
    ASSERT_TRUE(body.animator);
    ASSERT_TRUE(body.bodyRenderer);
    // A skinned vertex refers to its joints by index, so the renderer needs one bone for each
    // joint of the model.
    EXPECT_EQ(body.bodyRenderer->bones.size(), body.animator->model->joints.size());
    EXPECT_TRUE(body.bodyRenderer->mesh->skinned());
    EXPECT_TRUE(body.eyeSocket && body.outfitPoint && body.head && body.eyes);
    // The arms' rigs bend the model's arm bones, and wait until the monkey hangs on a wall.
    ASSERT_TRUE(body.leftArm);
    EXPECT_EQ(body.leftArm->shoulder->gameObject().name, "upper_arm.L");
    EXPECT_EQ(body.rightArm->hand->gameObject().name, "hand.R");
    EXPECT_FALSE(body.leftArm->enabled());
    // Items sit upright on the sockets: their frames start out turned like the body.
    EXPECT_GT(std::abs(glm::dot(body.head->rotation(), body.body->rotation())), 0.999f);
    EXPECT_GT(body.eyeSocket->position().z, body.head->position().z);  // the glasses in front
  }
}

TEST(MonkeyBody, RunnersAreGorillasAndHuntersMonkeysWithMarkersOfTheirOwnShape) {
  ModelLibrary::Clear();
  Engine engine;
  GameObject* runner = Instantiate(RunnerAITemplate());
  GameObject* hunter = Instantiate(HunterAITemplate());
  GameObject* player = Instantiate(RunnerPlayerTemplate());
  ASSERT_TRUE(runner && hunter && player);
  // Compared as pointers: monkeys with the same model share the library's one copy.
  EXPECT_EQ(AnimatorOf(*runner)->model, ModelLibrary::Get("gorilla"));
  EXPECT_EQ(AnimatorOf(*player)->model, ModelLibrary::Get("gorilla"));
  EXPECT_EQ(AnimatorOf(*hunter)->model, ModelLibrary::Get("monkey"));
  const Mesh* runnerMarker = MarkerMesh(*runner);
  const Mesh* hunterMarker = MarkerMesh(*hunter);
  ASSERT_TRUE(runnerMarker && hunterMarker);
  // The vertex count stands for the shape; two markers that differed in colour alone would fail
  // here.
  EXPECT_NE(runnerMarker->vertices.size(), hunterMarker->vertices.size()) << "the same shape on both sides";
  // The AI runner and the runner player share one marker mesh, so a side looks the same whoever
  // controls it.
  EXPECT_EQ(runnerMarker, MarkerMesh(*player));
}

TEST(MonkeyBody, ARunThatNeverPresentsBuildsNoBonesClipsOrMarkersButTheSamePlaces) {
  ModelLibrary::Clear();
  for (const MonkeyBodyOptions& look : {MonkeyBodyOptions::Monkey(), MonkeyBodyOptions::Gorilla()}) {
    SCOPED_TRACE(look.model);
    // What one build leaves behind: how many objects it added, the body's references, and whether
    // a side marker was found.
    struct Built {
      std::size_t objects;
      MonkeyBody body;
      bool marker;
    };
    // The count is taken after the root is created, so the difference covers what the body and the
    // marker add below it.
    auto build = [&](Engine& engine) {
      GameObject& root = GameObject::Create("Monkey");
      const std::size_t before = engine.objects().size();
      MonkeyBody body = BuildMonkeyBody(root, look);
      AddSideMarker(body, false, look.scale);
      return Built{engine.objects().size() - before, body, MarkerMesh(root) != nullptr};
    };
    // GameObject::Create is given no engine, so each build follows directly on the making of its
    // own engine. Both engines stay alive to the end of the pass because the references into them
    // are compared below.
    Engine drawnEngine;
    const Built drawn = build(drawnEngine);
    Engine bareEngine;
    // Has to come before the build, which decides then whether to make the bones, the renderers
    // and the marker.
    bareEngine.SetNeverPresenting();
    bareEngine.SetPresenting(true);  // a run that never presents stays so
    EXPECT_FALSE(bareEngine.presenting());
    const Built bare = build(bareEngine);

    ASSERT_TRUE(drawn.body.animator && drawn.marker);
    EXPECT_FALSE(bare.body.animator);
    EXPECT_FALSE(bare.body.bodyRenderer);
    EXPECT_TRUE(bare.body.renderers.empty());
    EXPECT_FALSE(bare.marker);
    EXPECT_LT(bare.objects, drawn.objects);
    // No bone the game does not hang anything on: legs, hips, spine.
    auto named = [](Engine& engine, const char* name) {
      const auto& all = engine.objects();
      return std::any_of(all.begin(), all.end(), [&](const auto& o) { return o->name == name; });
    };
    for (const char* bone : {"foot.L", "thigh.R", "hips", "spine"}) {
      // Finding the bone in the drawn monkey proves the name right; a misspelt one would pass the
      // check for absence below.
      EXPECT_TRUE(named(drawnEngine, bone)) << bone;
      EXPECT_FALSE(named(bareEngine, bone)) << bone;
    }
    // What the game and the items use is where the drawn monkey has it at rest.
    auto expectAt = [](const Ref<Transform>& a, const Ref<Transform>& b, const char* what) {
      ASSERT_TRUE(a && b) << what;
      EXPECT_LT(glm::distance(a->position(), b->position()), 1e-5f) << what;
      EXPECT_GT(std::abs(glm::dot(a->rotation(), b->rotation())), 0.9999f) << what;
    };
    // Neither engine has been stepped, so the drawn monkey is still in the pose it was built in.
    expectAt(bare.body.eyes, drawn.body.eyes, "eyes");
    expectAt(bare.body.head, drawn.body.head, "head");
    expectAt(bare.body.eyeSocket, drawn.body.eyeSocket, "glasses");
    expectAt(bare.body.outfitPoint, drawn.body.outfitPoint, "clothes");
    expectAt(bare.body.leftHand, drawn.body.leftHand, "left hand");
    expectAt(bare.body.rightHandCast, drawn.body.rightHandCast, "right hand's cast");
    EXPECT_EQ(bare.body.height, drawn.body.height);
    // Arms, outline and voice source are used by the game and not just for drawing, so they must
    // exist in a run without pictures too.
    EXPECT_TRUE(bare.body.leftArm && bare.body.rightArm && bare.body.outline && bare.body.voiceSource);
  }
}

TEST(MonkeyBody, ClipsMoveTheBonesOnShownFramesOnly) {
  ModelLibrary::Clear();
  Engine engine;
  GameObject& root = GameObject::Create("Monkey");
  MonkeyBody body = BuildMonkeyBody(root, MonkeyBodyOptions::Monkey());
  ASSERT_TRUE(body.animator);
  // A moving speed is set before the hidden frames, so the bones stay still because nothing is
  // shown and not because the monkey stands.
  body.animator->speed = 3;
  Transform& thigh = *body.leftShoulder;  // any bone the walk moves
  engine.SetPresenting(false);
  // One step to get start-up over with before the reference rotation is taken.
  engine.Step(kFrame);
  const Quaternion still = thigh.localRotation();
  for (int i = 0; i < 10; ++i) engine.Step(kFrame);
  // Exact equality is right here: a bone that nobody writes to keeps its very bits.
  EXPECT_EQ(thigh.localRotation(), still);
  engine.SetPresenting(true);
  for (int i = 0; i < 10; ++i) engine.Step(kFrame);
  // Ten frames are a sixth of a second, in which the bone must have turned by more than about 1.6
  // degrees.
  EXPECT_LT(std::abs(glm::dot(thigh.localRotation(), still)), 0.9999f);
  EXPECT_GT(body.animator->cyclePhase(), 0.f);
}

TEST(MonkeyBody, AMissingOrDamagedModelIsNamedAndThePrimitiveShapesStandIn) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> models;
  };
  // Worked out while the asset folder is still the shipped one; the damaged case reads it through
  // the captured reference.
  const std::string shipped = (Resources::assetFolder() / "models" / "monkey.glb").string();
  const Case cases[] = {
      {"missing", [](const fs::path&) {}},
      {"damaged",
       [&](const fs::path& dir) {
         std::ifstream in(shipped, std::ios::binary);
         std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
         // A third of the bytes leaves a file that opens and begins properly but ends too early.
         // The unnamed stream is closed at the end of this statement, so the bytes are on disk
         // before the model is loaded.
         std::ofstream(dir / "monkey.glb", std::ios::binary) << bytes.substr(0, bytes.size() / 3);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The order matters: the copy is taken from the shipped assets, then the environment points to
    // it, and then the library is cleared so that the model is read from there and not from
    // memory.
    AssetsCopy assets(c.models);
    ScopedEnv env{"QUILLFEN_ASSETS", assets.path()};
    ModelLibrary::Clear();
    Engine engine;
    // Started before the build, which is where the failed load is logged.
    LogCapture log;
    GameObject& root = GameObject::Create("Monkey");
    MonkeyBody body = BuildMonkeyBody(root, MonkeyBodyOptions::Monkey());
    EXPECT_TRUE(log.Contains((fs::path(assets.path()) / "models" / "monkey.glb").string()));
    EXPECT_FALSE(body.animator);
    ASSERT_TRUE(body.bodyRenderer);
    // The capsule shows that the primitive body was built, and the check below that the places the
    // game relies on exist on it too.
    EXPECT_EQ(body.bodyRenderer->mesh->kind, MeshKind::Capsule);
    EXPECT_TRUE(body.leftArm && body.head && body.eyes);
  }
  // Keeps the outcome of the failed load from reaching the tests that follow.
  ModelLibrary::Clear();
}

TEST(MonkeyBody, TheDriverHangsTheArmsOnTheRigsAndCarriesWhatTheRunnerHolds) {
  ModelLibrary::Clear();
  Engine engine;
  GameObject* player = Instantiate(RunnerPlayerTemplate());
  ASSERT_TRUE(player);
  auto* move = player->GetComponent<TPMovementRB>();
  auto* look = player->GetComponent<MonkeyAnimation>();
  ASSERT_TRUE(move && look && look->animator && look->leftArm && look->pickUp);
  move->isControlable = false;  // the controller leaves its state as the test sets it
  // Lets the components start before the flags are set; on the ground and not hanging, the arm
  // rigs must be off.
  engine.Step(kFrame);
  EXPECT_FALSE(look->leftArm->enabled());
  struct Case {
    bool grounded, hanging, carrying;
  };
  // Each flag takes both values, so one that is stuck fails. The last case is in the air and
  // carrying but not hanging: the arm rigs must follow the hanging flag alone.
  for (const Case c : {Case{false, true, true}, Case{true, false, false}, Case{false, false, true}}) {
    move->_isGrounded = c.grounded;
    move->_isWallHanging = c.hanging;
    look->pickUp->objectPicked = c.carrying;
    // The driver copies the controller's state during the step, so the flags are set before it and
    // read after it.
    engine.Step(kFrame);
    EXPECT_EQ(look->animator->grounded, c.grounded);
    EXPECT_EQ(look->animator->hanging, c.hanging);
    EXPECT_EQ(look->animator->carrying, c.carrying);
    EXPECT_EQ(look->leftArm->enabled(), c.hanging);
    EXPECT_EQ(look->rightArm->enabled(), c.hanging);
  }
}

// Only the player's own monkey wears the ring; a run that never presents builds none.
TEST(MonkeyBody, ThePlayersMonkeyAloneWearsTheRingAtItsFeet) {
  // Counts the renderers below the direct child named PlayerMarker; 0 means that there is no such
  // child or that it draws nothing.
  auto ringOf = [](GameObject& monkey) -> std::size_t {
    for (int i = 0; i < monkey.transform().childCount(); ++i)
      if (Transform& c = monkey.transform().GetChild(i); c.gameObject().name == "PlayerMarker")
        return c.gameObject().GetComponentsInChildren<Renderer>().size();
    return 0;
  };
  ModelLibrary::Clear();
  {
    // In its own block, so this engine is gone before the one that never presents is made.
    Engine engine;
    // The AI monkeys of both sides are checked, so the ring cannot hang on the side instead of the
    // player.
    for (const Prefab& ai : {RunnerAITemplate(), HunterAITemplate()}) EXPECT_EQ(ringOf(*Instantiate(ai)), 0u);
    for (const Prefab& own : {RunnerPlayerTemplate(), HunterPlayerTemplate()}) {
      GameObject& player = *Instantiate(own);
      EXPECT_EQ(ringOf(player), 2u) << own.name() << ": the ring and its arrowheads";
      for (Renderer* r : player.transform().Find("PlayerMarker")->gameObject().GetComponentsInChildren<Renderer>())
        EXPECT_FALSE(r->castShadows);
    }
  }
  Engine bare;
  // Set before the template is instantiated, as the ring is left out while the monkey is built.
  bare.SetNeverPresenting();
  EXPECT_EQ(ringOf(*Instantiate(RunnerPlayerTemplate())), 0u);
}
