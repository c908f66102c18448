#pragma once
// A screenshot test's set-up: skipped without xvfb-run, a scratch folder of its own (removed
// after), and the colours of the game's widgets for counting pixels.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "frontend/Screenshot.h"

namespace screenshot {
inline bool Yellow(const unsigned char* p) { return p[0] > 200 && p[1] > 150 && p[2] < 90; }
// The secondary buttons' deep blue (not the sky's light one).
inline bool Blue(const unsigned char* p) { return p[2] > 140 && p[0] < 80 && p[1] > 60 && p[1] < 130; }
inline bool White(const unsigned char* p) { return p[0] > 220 && p[1] > 220 && p[2] > 220; }
inline bool Green(const unsigned char* p) { return p[1] > 180 && p[0] < 120 && p[2] < 120; }

class ScreenshotFixture : public testing::Test {
 protected:
  void SetUp() override {
    xvfb_ = XvfbRun();
    if (!xvfb_) GTEST_SKIP() << "xvfb-run is not installed; install xvfb to run the window test";
    ASSERT_TRUE(fs::exists(GameBinary())) << GameBinary();
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("quillfen-shot-" + std::string(test->test_suite_name()) + "-" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    if (!dir_.empty()) fs::remove_all(dir_);
  }
  std::optional<fs::path> xvfb_;
  fs::path dir_;
};
}  // namespace screenshot
