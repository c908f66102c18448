// The committed models: every file loads with its parts, skeleton and clips; looping clips meet
// themselves at the seam; the walking clips keep the planted foot still at the speed they are
// played for, and the Animator plays them at that rate; damaged and missing files are refused
// by name.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/TestEnvironment.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/models/Animator.h"
#include "platform/models/GltfModel.h"
#include "platform/models/ModelLibrary.h"
#include "platform/models/Pose.h"

namespace fs = std::filesystem;

namespace {
const std::vector<std::string> kCharacterClips = {"Idle", "Walk",  "Run",    "Jump",     "Fall",  "Land",
                                                  "Hang", "Carry", "Caught", "Released", "Cheer", "Slump"};
// Jump, Land, Caught and Released are left out: they aren't required to end in the pose they began
// with.
const std::vector<std::string> kLoopingClips = {"Idle", "Walk", "Run", "Fall", "Hang", "Carry", "Cheer", "Slump"};

fs::path ModelFile(const std::string& name) { return Resources::assetFolder() / "models" / (name + ".glb"); }

// Returns null after a failed load. ASSERT can't be used in a function that returns a value, so
// each caller has to assert the result before using it.
ModelPtr Load(const std::string& name) {
  GltfResult r = LoadGltfModel(ModelFile(name));
  EXPECT_TRUE(r.model) << r.error;
  return r.model;
}

// Gives the largest difference at any joint, as a distance in position or as 1 - |dot| in
// rotation. The absolute value is needed because q and -q are the same rotation. The second pose
// must have at least as many joints as the first.
float PoseDistance(const std::vector<JointPose>& a, const std::vector<JointPose>& b) {
  float worst = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    worst = std::max(worst, glm::distance(a[i].position, b[i].position));
    worst = std::max(worst, 1 - std::abs(glm::dot(a[i].rotation, b[i].rotation)));
  }
  return worst;
}
}  // namespace

TEST(Models, EveryFileInTheFolderLoadsWithItsParts) {
  int files = 0;
  for (const auto& entry : fs::directory_iterator(Resources::assetFolder() / "models")) {
    if (entry.path().extension() != ".glb") continue;
    ++files;
    GltfResult r = LoadGltfModel(entry.path());
    ASSERT_TRUE(r.model) << r.error;
    EXPECT_FALSE(r.model->parts.empty()) << entry.path();
    for (const ModelPart& p : r.model->parts) {
      EXPECT_FALSE(p.mesh->vertices.empty()) << p.name;
      EXPECT_EQ(p.mesh->normals.size(), p.mesh->vertices.size()) << p.name;
      EXPECT_EQ(p.mesh->triangles.size() % 3, 0u) << p.name;
    }
  }
  // An empty folder would pass the loop without a single check, so a minimum count is required.
  EXPECT_GE(files, 3);
}

TEST(Models, CharactersAreSkinnedAndCarryEveryClip) {
  for (const char* name : {"monkey", "gorilla"}) {
    SCOPED_TRACE(name);
    ModelPtr m = Load(name);
    ASSERT_TRUE(m);
    for (const char* joint : {"root", "hips", "head", "upper_arm.L", "forearm.L", "hand.L", "foot.R"})
      EXPECT_TRUE(m->Joint(joint)) << joint;
    // Parents come before their children, so world poses can be built in one forward pass. For
    // joint 0 this means a negative parent.
    for (size_t i = 0; i < m->joints.size(); ++i) EXPECT_LT(m->joints[i].parent, static_cast<int>(i));
    const auto fur = m->PartsOf(name == std::string("monkey") ? "Monkey" : "Gorilla");
    ASSERT_FALSE(fur.empty());
    EXPECT_TRUE(fur.front()->mesh->skinned());
    // Bindposes are matched to joints by index, so there must be one for each.
    EXPECT_EQ(fur.front()->mesh->bindposes.size(), m->joints.size());
    for (const std::string& clip : kCharacterClips) {
      const AnimationClip* c = m->Clip(clip);
      ASSERT_TRUE(c) << clip;
      EXPECT_GT(c->duration, 0.1f) << clip;
      ASSERT_FALSE(c->channels.empty()) << clip;
      // Starts at the clip's length and drops to the earliest first key of all channels. If that
      // were above 0, the clip would stand still until then each time it is played.
      float first = c->duration;
      for (const ClipChannel& ch : c->channels) first = std::min(first, ch.times.front());
      EXPECT_EQ(first, 0.f) << clip << " holds its first pose before it moves";
    }
  }
  ModelPtr props = Load("props");
  ASSERT_TRUE(props);
  for (const char* node : {"Banana", "MarkerRunner", "MarkerHunter"})
    EXPECT_FALSE(props->PartsOf(node).empty()) << node;
}

TEST(Models, TheRestPoseStandsOnTheFeetFacingForward) {
  for (const char* name : {"monkey", "gorilla"}) {
    SCOPED_TRACE(name);
    ModelPtr m = Load(name);
    ASSERT_TRUE(m);
    const auto world = ModelSpace(*m, RestPose(*m));
    // Column 3 of the matrix is its translation, which is the joint's position in model space.
    const Vector3 head(world[static_cast<size_t>(*m->Joint("head"))][3]);
    const Vector3 left(world[static_cast<size_t>(*m->Joint("hand.L"))][3]);
    const Vector3 foot(world[static_cast<size_t>(*m->Joint("foot.L"))][3]);
    EXPECT_GT(head.y, 1.0f);
    EXPECT_LT(foot.y, 0.15f);
    EXPECT_LT(left.x, 0.f);  // the left hand on the left (-X) once mirrored into the game's axes
    // Undeformed, the bindposes put each bone at the origin: a vertex skinned at rest stays put.
    const auto& mesh = *m->parts.front().mesh;
    for (size_t i = 0; i < m->joints.size(); ++i) {
      // At rest the product should be the identity. The probe point lies away from the origin, so
      // a wrong rotation or scale can move it as well as a wrong offset.
      const Matrix4x4 rest = world[i] * mesh.bindposes[i];
      EXPECT_NEAR(glm::distance(Vector3(rest * Vector4(0.3f, 1, 0.2f, 1)), Vector3(0.3f, 1, 0.2f)), 0, 1e-3f)
          << m->joints[i].name;
    }
  }
}

TEST(Models, LoopingClipsMeetThemselvesAtTheSeam) {
  for (const char* name : {"monkey", "gorilla"}) {
    ModelPtr m = Load(name);
    ASSERT_TRUE(m);
    for (const std::string& clip : kLoopingClips) {
      const AnimationClip& c = *m->Clip(clip);
      // Both poses start from the same rest pose, so a joint the clip doesn't drive compares
      // equal.
      std::vector<JointPose> start = RestPose(*m), end = RestPose(*m);
      SampleClip(c, 0, start);
      SampleClip(c, c.duration, end);
      EXPECT_LT(PoseDistance(start, end), 1e-3f) << name << " " << clip;
    }
  }
}

// The clips move the legs in place, so a planted foot travels backward in model space. Adding the
// forward travel at the speed GroundSpeed reports should cancel that, and whatever movement is
// left is sliding.
TEST(Models, PlantedFeetStayPutAtTheSpeedTheClipIsPlayedFor) {
  for (const char* name : {"monkey", "gorilla"}) {
    ModelPtr m = Load(name);
    ASSERT_TRUE(m);
    const std::vector<int> feet = {*m->Joint("foot.L"), *m->Joint("foot.R")};
    for (const char* clip : {"Walk", "Run"}) {
      SCOPED_TRACE(std::string(name) + " " + clip);
      const AnimationClip& c = *m->Clip(clip);
      const float speed = Animator::GroundSpeed(*m, c, feet);
      ASSERT_GT(speed, 0.5f);
      // Moving forward at `speed`, each foot hardly moves in the world while it is down.
      constexpr int kSamples = 60;
      std::vector<std::vector<Vector3>> track(feet.size());
      // The bound is inclusive: 60 intervals need 61 samples, with both ends of the clip among
      // them.
      for (int s = 0; s <= kSamples; ++s) {
        const float t = c.duration * static_cast<float>(s) / kSamples;
        // Each sample starts again from the rest pose, so nothing is left over from the one
        // before.
        std::vector<JointPose> pose = RestPose(*m);
        SampleClip(c, t, pose);
        const auto w = ModelSpace(*m, pose);
        for (size_t f = 0; f < feet.size(); ++f)
          track[f].push_back(Vector3(w[static_cast<size_t>(feet[f])][3]) + Vector3(0, 0, speed * t));
      }
      // Both sums run over the two feet: how far they slid while down, and how far the body
      // travelled in that time.
      float slide = 0, planted = 0;
      for (const auto& foot : track) {
        // Ground height is taken from each foot's own lowest point. An interval counts as planted
        // when both of its ends lie within 0.005 of it, which leaves out lifting and landing.
        float low = foot.front().y;
        for (const Vector3& p : foot) low = std::min(low, p.y);
        for (size_t s = 0; s + 1 < foot.size(); ++s)
          if (foot[s].y < low + 0.005f && foot[s + 1].y < low + 0.005f) {
            slide += std::abs(foot[s + 1].z - foot[s].z);
            // One interval's share of the travel: at 1.2 units/s and a clip of 1 s, 1.2 / 60 =
            // 0.02.
            planted += speed * c.duration / kSamples;
          }
      }
      // Guards the division below, and fails a clip whose feet are never down for a whole
      // interval.
      ASSERT_GT(planted, 0.f);
      // A foot may slip by less than a fifth of the distance covered while it is down.
      EXPECT_LT(slide / planted, 0.2f) << "the planted foot slides " << slide << " over " << planted;
    }
  }
}

TEST(Models, DamagedAndMissingFilesAreRefusedByName) {
  TempFolder dir;
  std::ifstream in(ModelFile("monkey"), std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Proves that the source file was read, and that it exceeds the 1000 byte limit set further
  // down.
  ASSERT_GT(bytes.size(), 1000u);
  struct Case {
    const char* file;
    std::string content;
  };
  const Case cases[] = {
      {"truncated.glb", bytes.substr(0, bytes.size() / 2)},
      {"garbage.glb", std::string(4096, 'x')},
      {"empty.glb", ""},
  };
  for (const Case& c : cases) {
    const fs::path path = dir.path() / c.file;
    // The temporary stream is closed at the end of this statement, so the whole file is on disk
    // before it is loaded.
    std::ofstream(path, std::ios::binary) << c.content;
    GltfResult r = LoadGltfModel(path);
    EXPECT_FALSE(r.model) << c.file;
    EXPECT_NE(r.error.find(path.string()), std::string::npos) << r.error;
  }
  const fs::path missing = dir.path() / "missing.glb";
  GltfResult r = LoadGltfModel(missing);
  EXPECT_FALSE(r.model);
  EXPECT_NE(r.error.find(missing.string()), std::string::npos) << r.error;

  GltfLimits tight;
  tight.maxFileBytes = 1000;
  r = LoadGltfModel(ModelFile("monkey"), tight);
  EXPECT_FALSE(r.model);
  EXPECT_NE(r.error.find("larger"), std::string::npos) << r.error;
  // Back to the defaults, so that the joint limit alone can cause the next refusal.
  tight = {};
  tight.maxJoints = 4;
  EXPECT_FALSE(LoadGltfModel(ModelFile("monkey"), tight).model);
}

TEST(Models, FlippedBytesAnywhereAreReadOrRefusedByName) {
  TempFolder dir;
  std::ifstream in(ModelFile("gorilla"), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const fs::path path = dir.path() / "flipped.glb";
  int refused = 0;
  // Spreads at most 47 flips over the file. With 47000 bytes the stride is 1001, which gives
  // offsets 7, 1008, 2009 and so on. The added 1 keeps the stride above zero for a tiny file.
  for (size_t at = 7; at < bytes.size(); at += bytes.size() / 47 + 1) {
    std::string damaged = bytes;
    // XOR with a value other than zero changes the byte whatever it held.
    damaged[at] = static_cast<char>(damaged[at] ^ 0x5a);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << damaged;
    GltfResult r = LoadGltfModel(path);
    if (r.model) continue;  // a flip in vertex data still makes a model
    ++refused;
    EXPECT_NE(r.error.find(path.string()), std::string::npos) << r.error;
  }
  // If no flip were refused, the check of the message above would never have run.
  EXPECT_GT(refused, 0);
}

TEST(Models, TheLibraryGivesNothingForAFileItCannotReadAndSharesTheRest) {
  // Starts with an empty library, so a model cached by an earlier test can't answer for this one.
  ModelLibrary::Clear();
  EXPECT_FALSE(ModelLibrary::Get("no_such_model"));
  // A name that climbs out of the folder gets nothing, just like a missing model.
  EXPECT_FALSE(ModelLibrary::Get("../escape"));
  ModelPtr a = ModelLibrary::Get("monkey");
  ASSERT_TRUE(a);
  // The pointers are equal, so the second request shares the loaded model instead of reading the
  // file again.
  EXPECT_EQ(a, ModelLibrary::Get("monkey"));
}

TEST(Models, TheAnimatorTurnsTheCycleOverAtTheRateThatKeepsTheFeetStill) {
  Engine engine;
  ModelPtr m = Load("gorilla");
  ASSERT_TRUE(m);
  const std::vector<int> feet = {*m->Joint("foot.L"), *m->Joint("foot.R")};
  const AnimationClip& walk = *m->Clip("Walk");
  const AnimationClip& run = *m->Clip("Run");
  const float walking = Animator::GroundSpeed(*m, walk, feet);
  const float running = Animator::GroundSpeed(*m, run, feet);
  GameObject& go = GameObject::Create("Gorilla");
  auto& animator = go.AddComponent<Animator>();
  animator.model = m;
  // Bones go in by joint index, one for each joint, and must be in place before the first Step
  // runs Start.
  for (size_t i = 0; i < m->joints.size(); ++i)
    animator.bones.emplace_back(&GameObject::Create(m->joints[i].name).transform());
  engine.SetPresenting(false);
  engine.Step(1.0 / 60);  // Start
  struct Case {
    float speed;   // units/s
    float scale;   // of the drawn monkey
    float run;     // share of Run once the gait has changed
    float cycles;  // expected per second
  };
  // The cycle rate is the speed divided by the clip's ground speed, the scale and the clip's
  // length. Twice the running speed gives 2 cycles per clip length, while 1.5 times the speed at
  // 1.5 times the size gives 1 again and keeps the same gait.
  const Case cases[] = {{walking, 1, 0, 1 / walk.duration},
                        {running, 1, 1, 1 / run.duration},
                        {2 * running, 1, 1, 2 / run.duration},
                        {1.5f * walking, 1.5f, 0, 1 / walk.duration},  // a bigger monkey takes longer strides
                        {1.5f * running, 1.5f, 1, 1 / run.duration}};
  for (const Case c : cases) {
    go.transform().SetLocalScale(Vector3(c.scale));
    animator.speed = c.speed;
    // Lets the fade between gaits finish first, so that the run weight is exactly 0 or 1 and the
    // phase moves at a steady rate while it is measured.
    animator.Advance(Animator::kFadeSeconds);
    const float before = animator.cyclePhase();
    animator.Advance(0.05f);
    EXPECT_EQ(animator.runWeight(), c.run) << c.speed;
    // The phase wraps at 1. Going from 0.98 to 0.03 gives -0.95, and adding 1 before the remainder
    // turns that into 0.05. This holds as long as less than one full cycle passes in the 0.05 s.
    EXPECT_NEAR(std::fmod(animator.cyclePhase() - before + 1, 1.f), 0.05f * c.cycles, 1e-4f) << c.speed;
  }
}
