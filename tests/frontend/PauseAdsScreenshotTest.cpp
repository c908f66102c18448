// The paused match in the built game under Xvfb: the pause panel carries the MREC view at the
// centre left and the banner is back at the top, both clear of the panel's buttons.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "frontend/Screenshot.h"

namespace {
using namespace screenshot;

TEST(PauseAdsScreenshotTest, ThePausePanelShowsTheMrecAndTheBannerBesideItsButtons) {
  const auto xvfb = XvfbRun();
  if (!xvfb) GTEST_SKIP() << "xvfb-run is not installed; install xvfb to run the window test";
  const fs::path dir = fs::temp_directory_path() / ("quillfen-shot-pause-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string data = dir.string(), png = (dir / "pause.png").string();
  ASSERT_EQ(Spawn({GameBinary().string(), "--data-dir", data, "prefs", "set", "Tutorial_0", "1"}, {}), 0);
  // The pause asks for an interstitial too: closed with its button, as a player would.
  ASSERT_EQ(RunGame(*xvfb, {"--data-dir", data, "--seed", "3", "--screenshot", png, "--seconds", "12", "--scene",
                            "Controller", "--role", "runner", "--arena", "0", "--press", "PauseButton@8,AdCloseButton"}),
            0);
  const Image shot = ReadPng(png);
  fs::remove_all(dir);
  ASSERT_EQ(shot.w, 1280);
  auto yellow = [](const unsigned char* p) { return p[0] > 200 && p[1] > 150 && p[2] < 90; };
  auto blue = [](const unsigned char* p) { return p[2] > 180 && p[0] < 130 && p[1] > 120; };
  auto purple = [](const unsigned char* p) { return p[0] > 90 && p[2] > 80 && p[1] < 60; };
  auto green = [](const unsigned char* p) { return p[1] > 80 && p[1] > p[0] + 30 && p[1] > p[2] + 30; };
  EXPECT_GT(shot.Count(0.37f, 0.41f, 0.63f, 0.52f, yellow), 10000) << "no Resume button";
  EXPECT_GT(shot.Count(0.37f, 0.57f, 0.63f, 0.68f, blue), 10000) << "no Main Menu button";
  EXPECT_GT(shot.Count(0.f, 0.36f, 0.19f, 0.64f, purple), 10000) << "no MREC at the centre left";
  EXPECT_GT(shot.Count(0.36f, 0.f, 0.64f, 0.06f, green), 5000) << "no banner at the top";
  EXPECT_EQ(shot.Count(0.2f, 0.36f, 0.37f, 0.64f, purple), 0) << "the MREC reaches the panel";
}
}  // namespace
