// The paused match in the built game under Xvfb: the pause panel carries the MREC view at the
// centre left and the banner is back at the top, both clear of the panel's buttons.
#include <string>

#include "frontend/ScreenshotFixture.h"

namespace {
using namespace screenshot;

using PauseAdsScreenshotTest = ScreenshotFixture;

TEST_F(PauseAdsScreenshotTest, ThePausePanelShowsTheMrecAndTheBannerBesideItsButtons) {
  const std::string data = dir_.string(), png = (dir_ / "pause.png").string();
  ASSERT_EQ(Spawn({GameBinary().string(), "--data-dir", data, "prefs", "set", "Tutorial_0", "1"}, {}), 0);
  // The pause asks for an interstitial too: closed with its button, as a player would.
  ASSERT_EQ(
      RunGame(*xvfb_, {"--data-dir", data, "--seed", "3", "--screenshot", png, "--seconds", "12", "--scene",
                       "Controller", "--role", "runner", "--arena", "0", "--press", "PauseButton@8,AdCloseButton"}),
      0);
  const Image shot = ReadPng(png);
  ASSERT_EQ(shot.w, 1280);
  auto purple = [](const unsigned char* p) { return p[0] > 90 && p[2] > 80 && p[1] < 60; };
  auto green = [](const unsigned char* p) { return p[1] > 80 && p[1] > p[0] + 30 && p[1] > p[2] + 30; };
  EXPECT_GT(shot.Count(0.37f, 0.41f, 0.63f, 0.52f, Yellow), 10000) << "no Resume button";
  EXPECT_GT(shot.Count(0.37f, 0.57f, 0.63f, 0.68f, Blue), 10000) << "no Main Menu button";
  EXPECT_GT(shot.Count(0.f, 0.36f, 0.19f, 0.64f, purple), 10000) << "no MREC at the centre left";
  EXPECT_GT(shot.Count(0.36f, 0.f, 0.64f, 0.06f, green), 5000) << "no banner at the top";
  EXPECT_EQ(shot.Count(0.2f, 0.36f, 0.37f, 0.64f, purple), 0) << "the MREC reaches the panel";
}
}  // namespace
