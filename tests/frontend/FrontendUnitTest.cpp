// What the window does without a GPU: mesh shapes, the scene image size, synthesised lengths,
// the mixer's overlapping voices, key and stick mapping from SDL events, the UI's y flip, the sun's
// shadow fit, the world's themes and surfaces.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "frontend/DesktopInput.h"
#include "frontend/DrawList.h"
#include "frontend/FramePacer.h"
#include "frontend/MeshGeometry.h"
#include "frontend/Mixer.h"
#include "frontend/RenderScale.h"
#include "frontend/Synth.h"
#include "frontend/UiPainter.h"
#include "frontend/WorldRenderer.h"
#include "platform/audio/AudioClip.h"

// Exercises the window's helpers directly, with hand-made meshes, SDL events, sample buffers and
// clock values in place of a window, a sound device or real time. Most tests run a table of inputs
// against worked results. The mixer and input tests are sequences instead: state carries over from
// one Mix or Sample call to the next, so the order of their steps is part of what they check.
TEST(MeshGeometryTest, PrimitivesSpanTheirSizeWithUnitNormals) {
  struct Case {
    MeshKind kind;
    Vector3 size;
    Vector3 min, max;
  };
  const Case cases[] = {
      {MeshKind::Box, {2, 4, 6}, {-1, -2, -3}, {1, 2, 3}},
      {MeshKind::Sphere, {2, 2, 2}, {-1, -1, -1}, {1, 1, 1}},
      {MeshKind::Capsule, {1, 3, 1}, {-0.5f, -1.5f, -0.5f}, {0.5f, 1.5f, 0.5f}},
      {MeshKind::Cylinder, {2, 2, 2}, {-1, -1, -1}, {1, 1, 1}},
      {MeshKind::Wedge, {2, 2, 2}, {-1, -1, -1}, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    MeshGeometry g = BuildMeshGeometry(*Mesh::Primitive(c.kind, c.size));
    ASSERT_FALSE(g.indices.empty());
    EXPECT_EQ(g.indices.size() % 3, 0u);
    Vector3 lo(1e9f), hi(-1e9f);
    for (const MeshVertex& v : g.vertices) {
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
      EXPECT_NEAR(glm::length(v.normal), 1, 1e-3f);
    }
    for (int a = 0; a < 3; ++a) {
      EXPECT_NEAR(lo[a], c.min[a], 1e-3f) << static_cast<int>(c.kind);
      EXPECT_NEAR(hi[a], c.max[a], 1e-3f) << static_cast<int>(c.kind);
    }
    for (auto i : g.indices) EXPECT_LT(i, g.vertices.size());
  }
}

// The second triangle names vertex 7 of a mesh with three vertices. It must be dropped whole,
// leaving 3 of the 6 indices, since a partial triangle would shift the grouping of those after it.
TEST(MeshGeometryTest, CustomMeshSkipsBadIndices) {
  auto mesh = Mesh::Triangles({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 2, 1, 0, 1, 7});
  EXPECT_EQ(BuildMeshGeometry(*mesh).indices.size(), 3u);
}

TEST(RenderScaleTest, SceneImageFollowsScaleAndDynamicFactors) {
  struct Case {
    float scale, fx, fy;
    bool dynamic;
    PixelSize want;
  };
  // The dynamic factors scale width and height separately, and only with the flag set: 1280 * 0.5
  // by 720 * 0.25 gives 640x180. A scale of 5 stops at twice the window, and factors of zero still
  // leave one pixel, not an empty image.
  const Case cases[] = {
      {1, 1, 1, false, {1280, 720}},      {0.5f, 1, 1, false, {640, 360}},      {5, 1, 1, false, {2560, 1440}},
      {1, 0.5f, 0.25f, true, {640, 180}}, {1, 0.5f, 0.25f, false, {1280, 720}}, {1, 0, 0, true, {1, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(SceneImageSize({1280, 720}, c.scale, c.fx, c.fy, c.dynamic), c.want) << c.scale;
}

TEST(SynthTest, EveryRecipeIsExactlyItsLengthAndInRange) {
  // The last name stands for a recipe the synthesiser does not know; it must still produce audible
  // sound of the right length.
  for (const char* recipe : {"scream_a", "scream_b", "jump", "punch", "caught", "click", "deliver", "catch_cue", "jail",
                             "release", "unknown"}) {
    std::vector<float> s = SynthesiseClip(recipe, 0.5f, 8000);
    // Half a second at 8000 samples a second is 4000 samples.
    EXPECT_EQ(s.size(), 4000u) << recipe;
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 0.05f) << recipe << " is silent";
    EXPECT_LE(peak, 1.f);
  }
  // A length of zero yields one sample, so callers get a buffer that is not empty.
  EXPECT_EQ(SynthesiseClip("jump", 0, 8000).size(), 1u);
}

namespace {
// The initialiser is positional and must follow the member order of AudioVoice. A loop passes 1e9
// as the last value where a one-shot passes 0.1, whatever the clip's own length.
AudioVoice Voice(std::uint64_t id, std::shared_ptr<const AudioClip> clip, float volume, bool loop = false,
                 float pan = 0) {
  AudioVoice v{id, std::move(clip), "source", volume, 1, loop, !loop, 0, loop ? 1e9 : 0.1};
  v.pan = pan;
  return v;
}

// Negative swings count as much as positive ones, and an empty buffer gives 0.
float Peak(const std::vector<float>& samples) {
  float peak = 0;
  for (float v : samples) peak = std::max(peak, std::abs(v));
  return peak;
}
}  // namespace

TEST(MixerTest, OneShotsOverlapScaleByVolumeAndEnd) {
  // At 1000 frames a second the 0.1 s clip lasts 100 frames. The output is interleaved stereo, so
  // 50 frames fill 100 floats.
  Mixer mixer(1000);
  auto clip = AudioClip::Create("c", 0.1f, "click");
  mixer.OnVoiceStarted(Voice(1, clip, 1.f));
  std::vector<float> one(100);
  mixer.Mix(one.data(), 50);
  Mixer both(1000);
  both.OnVoiceStarted(Voice(1, clip, 1.f));
  both.OnVoiceStarted(Voice(2, clip, 0.5f));
  std::vector<float> two(100);
  both.Mix(two.data(), 50);
  EXPECT_EQ(both.voiceCount(), 2);
  // Centred, quiet enough for the limiter to leave alone: a plain sum, the same on both sides.
  EXPECT_GT(Peak(one), 0.1f);
  // Two copies of one clip at volumes 1 and 0.5 start together, so their sum is 1.5 times the
  // first alone.
  for (size_t i = 0; i < 100; ++i) EXPECT_NEAR(two[i], one[i] * 1.5f, 1e-5f);
  for (size_t i = 0; i < 100; i += 2) EXPECT_EQ(one[i], one[i + 1]);
  // The buffer grows first because 60 frames need 120 floats. With the 50 already mixed that makes
  // 110, ten past the end of the clip.
  two.resize(120);
  both.Mix(two.data(), 60);  // past the end: both one-shots are done
  EXPECT_EQ(both.voiceCount(), 0);
  // Three mixes of 50 frames run beyond the 100 frame clip, yet the loop stays until it is stopped
  // by its id.
  both.OnVoiceStarted(Voice(3, clip, 1, true));
  both.Mix(two.data(), 50);
  both.Mix(two.data(), 50);
  both.Mix(two.data(), 50);
  EXPECT_EQ(both.voiceCount(), 1);
  both.OnVoiceStopped(3);
  EXPECT_EQ(both.voiceCount(), 0);
}

TEST(MixerTest, PanTurnsTheOtherSideDownAndMovesWithoutAJump) {
  Mixer mixer(1000);
  auto tone = AudioClip::Create("t", 1, "caught");
  // The voice loops so that it cannot end during the mixes, and a pan of 1 puts it fully on the
  // right. Even samples are the left side, odd ones the right.
  mixer.OnVoiceStarted(Voice(1, tone, 0.5f, true, 1));
  std::vector<float> out(200);
  mixer.Mix(out.data(), 100);
  float right = 0;
  for (size_t i = 0; i < out.size(); i += 2) {
    EXPECT_EQ(out[i], 0) << "a sound all the way right is heard on the left";
    right = std::max(right, std::abs(out[i + 1]));
  }
  EXPECT_GT(right, 0.01f);
  mixer.OnVoicePan(1, -1);
  mixer.Mix(out.data(), 100);  // the left side comes up over the buffer, the right goes down
  // The first frame after the pan change must still be almost wholly on the right. A jump to the
  // new pan at once would be heard as a click.
  EXPECT_LT(std::abs(out[0]), std::abs(out[1]) * 0.05f + 1e-4f);
  mixer.Mix(out.data(), 100);
  // The ramp is finished after one buffer, so the right side is now exactly zero and not merely
  // quiet.
  for (size_t i = 0; i < out.size(); i += 2) EXPECT_EQ(out[i + 1], 0);
}

TEST(MixerTest, TheLimiterKeepsAPileOfLoudVoicesBelowFullScale) {
  Mixer mixer(8000);
  auto scream = AudioClip::Create("s", 0.7f, "scream_a");
  auto punch = AudioClip::Create("p", 0.15f, "punch");
  // Odd ids scream and even ids punch, 20 of each at full volume, far more than the output range
  // could hold as a plain sum.
  for (std::uint64_t id = 1; id <= 40; ++id) mixer.OnVoiceStarted(Voice(id, id % 2 ? scream : punch, 1));
  std::vector<float> out(2 * 8000);
  mixer.Mix(out.data(), 8000);
  const float peak = Peak(out);
  EXPECT_LE(peak, Mixer::kLimiterCeiling + 1e-6f);
  // The lower bound catches a limiter that meets the ceiling by turning the mix down much too far.
  EXPECT_GT(peak, Mixer::kLimiterCeiling * 0.9f) << "the pile is loud, only not clipped";
}

TEST(DesktopInputTest, KeysSticksAndLookDragsFromSdlEvents) {
  EXPECT_EQ(KeyCodeFromSdl(SDLK_w), KeyCode::W);
  EXPECT_EQ(KeyCodeFromSdl(SDLK_SPACE), KeyCode::Space);
  EXPECT_EQ(KeyCodeFromSdl(SDLK_LSHIFT), KeyCode::LeftShift);
  // A key the game has no use for maps to None.
  EXPECT_EQ(KeyCodeFromSdl(SDLK_F5), KeyCode::None);
  EXPECT_EQ(KeyCodeFromControllerButton(SDL_CONTROLLER_BUTTON_A), KeyCode::Space);
  EXPECT_EQ(KeyCodeFromControllerButton(SDL_CONTROLLER_BUTTON_X), KeyCode::LeftShift);
  // A small deflection counts as rest, so a stick that does not centre perfectly causes no
  // movement. The negative end of the range is one step longer than the positive, and both must
  // still reach full deflection.
  EXPECT_EQ(StickValue(1000), 0);
  EXPECT_NEAR(StickValue(32767), 1, 1e-4f);
  EXPECT_NEAR(StickValue(-32768), -1, 1e-4f);

  DesktopInput input;
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_w;
  input.HandleEvent(e, 720);
  e.key.keysym.sym = SDLK_LEFT;
  input.HandleEvent(e, 720);
  e.key.keysym.sym = SDLK_SPACE;
  input.HandleEvent(e, 720);
  // The event still carries Space from the last press, so Space alone is released while W and Left
  // stay down.
  e.type = SDL_KEYUP;
  input.HandleEvent(e, 720);  // a tap between two frames still counts as a press
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 100;
  motion.motion.y = 20;
  motion.motion.xrel = 30;
  motion.motion.yrel = 10;
  input.HandleEvent(motion, 720);  // no drag yet: the camera stays
  input.SetLookDrag(true);
  // The same motion was sent before the drag began, so a look value of 30 pixels and not 60 shows
  // that the earlier one was discarded.
  input.HandleEvent(motion, 720);
  InputFrame frame;
  input.Sample(frame);
  EXPECT_TRUE(frame.held[static_cast<size_t>(KeyCode::W)]);
  EXPECT_FALSE(frame.held[static_cast<size_t>(KeyCode::Space)]);
  EXPECT_TRUE(frame.pressed[static_cast<size_t>(KeyCode::Space)]);
  EXPECT_EQ(frame.digital[static_cast<size_t>(InputAxis::Vertical)], 1);
  EXPECT_EQ(frame.digital[static_cast<size_t>(InputAxis::Horizontal)], -1);
  EXPECT_NEAR(frame.analog[static_cast<size_t>(InputAxis::MouseX)], 30 * kMouseAxisPerPixel, 1e-5f);
  // SDL counts y downwards and the look axis upwards, so moving 10 pixels down gives a negative
  // value.
  EXPECT_NEAR(frame.analog[static_cast<size_t>(InputAxis::MouseY)], -10 * kMouseAxisPerPixel, 1e-5f);
  // The pointer is measured from the bottom of the 720 pixel window: 720 - 20 = 700.
  EXPECT_EQ(frame.pointer, Vector2(100, 700));

  SDL_Event stick{};
  stick.type = SDL_CONTROLLERAXISMOTION;
  stick.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
  stick.caxis.value = -32768;  // pushed up
  input.HandleEvent(stick, 720);
  InputFrame next;
  input.Sample(next);
  EXPECT_NEAR(next.analog[static_cast<size_t>(InputAxis::Vertical)], 1, 1e-4f);
  // Mouse movement and presses belong to one sample. Were they kept, a single flick would go on
  // turning the camera and a tap would jump again.
  EXPECT_EQ(next.analog[static_cast<size_t>(InputAxis::MouseX)], 0);
  EXPECT_FALSE(next.pressed[static_cast<size_t>(KeyCode::Space)]);
}

// While the mouse looks (relative mode), movement with no button held turns the camera; when it
// lets go, plain movement is a pointer again.
TEST(DesktopInputTest, MouseLookTurnsEveryMovementIntoTheLookAxes) {
  DesktopInput input;
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.xrel = 40;
  motion.motion.yrel = -20;
  // Each call sends the same movement and takes one sample, so the mouse look flag is the sole
  // difference between the results.
  const auto lookX = [&](bool looking) {
    input.SetMouseLook(looking);
    input.HandleEvent(motion, 720);
    InputFrame frame;
    input.Sample(frame);
    EXPECT_NEAR(frame.analog[static_cast<size_t>(InputAxis::MouseY)], looking ? 20 * kMouseAxisPerPixel : 0, 1e-5f);
    return frame.analog[static_cast<size_t>(InputAxis::MouseX)];
  };
  EXPECT_EQ(lookX(false), 0);
  EXPECT_NEAR(lookX(true), 40 * kMouseAxisPerPixel, 1e-5f);
  // Switching back must leave no look movement behind from the call before.
  EXPECT_EQ(lookX(false), 0);
}

TEST(UiPainterTest, RectanglesFlipToTopLeftPixels) {
  // The rectangle's top edge is at 20 + 50 = 70 from the bottom, which is 720 - 70 = 650 from the
  // top; its bottom edge lands at 700.
  DrawRect r = ToDrawRect({10, 20, 100, 50}, 720);
  EXPECT_EQ(r.min.x, 10);
  EXPECT_EQ(r.min.y, 650);
  EXPECT_EQ(r.max.x, 110);
  EXPECT_EQ(r.max.y, 700);
}

TEST(FramePacerTest, FramesStartOneIntervalApartWhateverTheyTakeAndALateOneIsNotMadeUp) {
  struct Case {
    const char* what;
    double work;  // seconds each frame takes before the pacer is asked
    double wait;  // what it should then wait, from the third frame on
  };
  // At 60 frames a second the interval is about 16.7 ms, so 2 ms of work leaves about 14.7 ms to
  // wait, and 30 ms of work leaves none.
  const Case cases[] = {
      {"a still menu without vsync", 0.002, 1 / 60.0 - 0.002},
      {"vsync already at 60", 1 / 60.0, 0},
      {"a frame slower than the cap", 0.030, 0},
  };
  for (const Case& c : cases) {
    FramePacer pacer(60);
    double now = 0;
    for (int frame = 0; frame < 10; ++frame) {
      now += c.work;
      const double wait = pacer.WaitBeforeNextFrame(now);
      // The first two frames are not judged, which gives the pacer time to settle into its rhythm.
      if (frame >= 2) {
        EXPECT_NEAR(wait, c.wait, 1e-9) << c.what << ", frame " << frame;
      }
      // The simulated clock also advances by the wait, as it would if the loop had slept, so the
      // test needs no real time.
      now += wait;
    }
  }
  // A rate of zero means no cap, hence no wait.
  FramePacer uncapped(0);
  EXPECT_EQ(uncapped.WaitBeforeNextFrame(1), 0);
}

// Jump rebound to J and run to Space: the keyboard's Space now runs and no longer jumps, J jumps,
// I moves forward in W's place, and the controller's A still jumps.
TEST(DesktopInputTest, ReboundKeysStandForTheActionsTheGameReads) {
  DesktopInput input;
  KeyBindings keys;
  keys.forward = KeyCode::I;
  keys.jump = KeyCode::J;
  keys.run = KeyCode::Space;
  input.SetBindings(keys);
  // Presses the keys, samples once and releases them, so nothing held leaks into the next call.
  // The controller's button is sent as up unless asked for, which keeps it out of the keyboard
  // cases.
  auto sample = [&](std::initializer_list<SDL_Keycode> down, bool padA) {
    for (SDL_Keycode k : down) {
      SDL_Event e{};
      e.type = SDL_KEYDOWN;
      e.key.keysym.sym = k;
      input.HandleEvent(e, 720);
    }
    SDL_Event pad{};
    pad.type = padA ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    pad.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    input.HandleEvent(pad, 720);
    InputFrame frame;
    input.Sample(frame);
    for (SDL_Keycode k : down) {
      SDL_Event e{};
      e.type = SDL_KEYUP;
      e.key.keysym.sym = k;
      input.HandleEvent(e, 720);
    }
    return frame;
  };
  auto held = [](const InputFrame& f, KeyCode k) { return bool(f.held[static_cast<size_t>(k)]); };
  // The sampled frame speaks in the default keys whatever is bound: LeftShift there stands for
  // running and Space for jumping.
  const InputFrame space = sample({SDLK_SPACE}, false);
  EXPECT_TRUE(held(space, KeyCode::LeftShift));
  EXPECT_FALSE(held(space, KeyCode::Space));
  const InputFrame j = sample({SDLK_j, SDLK_w}, false);
  EXPECT_TRUE(held(j, KeyCode::Space));
  EXPECT_TRUE(j.pressed[static_cast<size_t>(KeyCode::Space)]);
  EXPECT_EQ(j.digital[static_cast<size_t>(InputAxis::Vertical)], 0);  // W moves no more
  const InputFrame i = sample({SDLK_i}, false);
  EXPECT_EQ(i.digital[static_cast<size_t>(InputAxis::Vertical)], 1);
  // No key is down here, so the jump can come from the controller alone, which the keyboard's
  // bindings leave as it was.
  const InputFrame a = sample({}, true);
  EXPECT_TRUE(held(a, KeyCode::Space));
}

TEST(WorldRendererTest, ShadowFitHoldsTheViewSliceAndMovesInWholeTexels) {
  struct Case {
    Vector3 position, euler, sun;
    float fov, aspect;
    int mapSize;
  };
  // The views differ in pitch, turn, field of view, aspect and map size. The last sun points
  // straight down, where a light view built around a vertical up vector would break down.
  const Case cases[] = {
      {{0, 6, -10}, {20, 0, 0}, {-0.4f, -1, -0.3f}, 60, 16.f / 9, 4096},
      {{30, 12, 5}, {35, 120, 0}, {0.5f, -0.8f, 0.3f}, 70, 21.f / 9, 2048},
      {{-12, 2, 40}, {-10, 250, 0}, {0, -1, 0}, 50, 4.f / 3, 4096},
  };
  for (const Case& c : cases) {
    CameraView camera;
    camera.position = c.position;
    camera.rotation = Quat::Euler(c.euler);
    camera.fieldOfView = c.fov;
    const Matrix4x4 light = WorldRenderer::FitShadow(camera, c.aspect, c.sun, c.mapSize);
    // Every corner of the view's slice out to the shadow distance lands inside the map.
    const Matrix4x4 slice =
        glm::inverse(glm::perspective(glm::radians(c.fov), c.aspect, camera.nearClip, WorldRenderer::kShadowDistance) *
                     camera.View());
    for (int i = 0; i < 8; ++i) {
      // The three bits of i pick the signs of a clip space corner: i = 5 gives x = 1, y = -1, z =
      // 1. Dividing by w afterwards undoes the perspective and yields a world position.
      Vector4 corner = slice * Vector4(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1, 1);
      const Vector4 p = light * (corner / corner.w);
      // All three axes are checked, so the depth range has to hold the corner as well as the map's
      // area.
      for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::abs(p[axis]), 1.0001f) << i << " " << axis;
    }
    // A small step of the camera moves the map by whole texels (2 / size in clip space) or not at all.
    camera.position += Vector3(0.013f, 0, 0.007f);
    const Matrix4x4 moved = WorldRenderer::FitShadow(camera, c.aspect, c.sun, c.mapSize);
    for (int axis = 0; axis < 2; ++axis) {
      // Clip space is 2 wide, so with a 4096 map a shift of 2 / 4096 is one texel. Shifts by a
      // fraction of a texel would make shadow edges shimmer as the camera moves.
      const float texels = (moved[3][axis] - light[3][axis]) * static_cast<float>(c.mapSize) / 2;
      EXPECT_NEAR(texels, std::round(texels), 0.02f) << axis;
    }
  }
}

TEST(WorldThemeTest, EachShippedArenaPaletteReadsAsItsOwnTheme) {
  // The ground colours of Environment_0..2.json.
  EXPECT_EQ(ThemeOf({0.3f, 0.55f, 0.22f}), WorldTheme::Grass);
  // Sand and stone both run from red down to blue, so channel order cannot tell them apart. Sand
  // is brighter and spreads 0.26 between red and blue against 0.1 for stone.
  EXPECT_EQ(ThemeOf({0.76f, 0.68f, 0.5f}), WorldTheme::Sand);
  EXPECT_EQ(ThemeOf({0.5f, 0.46f, 0.4f}), WorldTheme::Stone);
  EXPECT_EQ(SurfaceOf(SurfaceHint::Ground), WorldSurface::Ground);
  EXPECT_EQ(SurfaceOf(SurfaceHint::Climbable), WorldSurface::Climbable);
  EXPECT_EQ(SurfaceOf(SurfaceHint::Obstacle), WorldSurface::Obstacle);
  EXPECT_EQ(SurfaceOf(SurfaceHint::Plain), WorldSurface::Plain);
  EXPECT_EQ(SurfaceOf(SurfaceHint::RopeBridge), WorldSurface::Plain);  // its planks are drawn as planks
}
