// A frame is drawn again only when something it shows changed, and at least every
// kMaxSkippedFrames frames.
#include <gtest/gtest.h>

#include "frontend/DrawList.h"
#include "frontend/FrameSignature.h"

namespace {
// Hashes draw lists that differ in one detail and expects different values, then hands plain
// numbers to a FrameSkipper as if they were signatures. The helper adds draws, size and quality in
// a fixed order. Its defaults hold the last two still, so a difference comes from the detail under
// test.
std::uint64_t SignatureOf(const DrawList& draws, PixelSize size = {1280, 720}, int quality = 2) {
  FrameSignature s;
  s.Add(draws);
  s.Add(size);
  s.Add(quality);
  return s.value();
}
}  // namespace

TEST(FrameSignatureTest, AnyChangeToWhatIsShownChangesTheSignature) {
  static const Mesh mesh{};
  DrawList draws;
  draws.opaque.push_back({});
  draws.opaque.back().mesh = &mesh;
  const std::uint64_t still = SignatureOf(draws);
  // Equal input must repeat its value, or the inequality checks below would prove nothing.
  EXPECT_EQ(SignatureOf(draws), still);
  struct Change {
    const char* what;
    void (*apply)(DrawList&);
  };
  const Change changes[] = {
      {"a moved mesh", [](DrawList& d) { d.opaque[0].model[3][1] += 0.01f; }},
      {"a new colour", [](DrawList& d) { d.opaque[0].color.g = 0.5f; }},
      {"an outline", [](DrawList& d) { d.opaque[0].outlined = true; }},
      {"one more draw", [](DrawList& d) { d.transparent.push_back(d.opaque[0]); }},
      {"a particle", [](DrawList& d) { d.particles.push_back({}); }},
      {"a bent bone", [](DrawList& d) { d.bonePalette.emplace_back(2.f); }},
      {"the camera turning", [](DrawList& d) { d.camera.rotation.y += 0.01f; }},
  };
  for (const Change& c : changes) {
    // Starting from a fresh copy keeps one change from hiding behind an earlier one.
    DrawList changed = draws;
    c.apply(changed);
    EXPECT_NE(SignatureOf(changed), still) << c.what;
  }
  EXPECT_NE(SignatureOf(draws, {1920, 1080}), still) << "a resized window";
  EXPECT_NE(SignatureOf(draws, {1280, 720}, 0), still) << "another quality";
}

TEST(FrameSignatureTest, AStillFrameIsSkippedUntilItChangesOrHasWaitedTooLong) {
  FrameSkipper skipper;
  EXPECT_TRUE(skipper.MustDraw(7)) << "the first frame";
  // The same signature is refused kMaxSkippedFrames times in a row; the next call must draw, and
  // the refusals then begin again.
  for (int i = 0; i < FrameSignature::kMaxSkippedFrames; ++i) EXPECT_FALSE(skipper.MustDraw(7)) << i;
  EXPECT_TRUE(skipper.MustDraw(7)) << "drawn again after waiting";
  EXPECT_FALSE(skipper.MustDraw(7));
  EXPECT_TRUE(skipper.MustDraw(8)) << "a change";
  EXPECT_FALSE(skipper.MustDraw(8));
}
