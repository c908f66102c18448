// The floating-point from_chars and to_chars of the browser build, checked against the desktop
// library's own on the same cases.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "platform/core/CharConv.h"

namespace {
// Runs the same numbers and texts through the project's float conversion and the standard
// library's and expects identical results. The library's answer is the reference, so its
// floating-point support is needed where these tests are built. Writing is compared as text;
// reading is compared by error code, stopping point and, on success, value.
template <class T>
std::string Std(T value) {
  char text[64];
  auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  return ec == std::errc() ? std::string(text, end) : "error";
}

// Mirrors Std, including the "error" text, so a failure on one side only shows as a mismatch. The
// string is built from the returned end because no terminating zero is written.
template <class T>
std::string Ours(T value) {
  char text[64];
  auto [end, ec] = FloatToChars(text, text + sizeof text, value);
  return ec == std::errc() ? std::string(text, end) : "error";
}

const double kDoubles[] = {0.0,
                           -0.0,
                           0.1,
                           1,
                           100,
                           1e20,
                           1e21,
                           123456789,
                           -2.5e-07,
                           0.0001,
                           1e-05,
                           1.0 / 3,
                           1234567890123456789.0,
                           5e-324,
                           std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()};
// Floats need digits of their own: 0.1f must come out as 0.1, not as the longer digits of its
// value widened to double.
const float kFloats[] = {0.1f, -0.5f, 1.f / 3.f, 16777215.f, 3.4028235e38f, 1.4e-45f, 300.f, 1e10f};
}  // namespace

TEST(CharConv, WritesTheShortestTextTheStandardLibraryWrites) {
  for (double v : kDoubles) EXPECT_EQ(Ours(v), Std(v)) << v;
  for (float v : kFloats) EXPECT_EQ(Ours(v), Std(v)) << v;
  // NaN is left out of the tables and compared with a fixed text.
  EXPECT_EQ(Ours(std::nan("")), "nan");
}

TEST(CharConv, ReadsWhatTheStandardLibraryReadsAndRefusesTheRest) {
  const std::string_view cases[] = {"0.1", "-2.5e-07", "1e308", "1e400", "-0", "3", "1.5abc", "inf",
                                    "",    "+1",       " 1",    "0x1p3", "e5", "-", "1e-400"};
  for (std::string_view text : cases) {
    // Both start from -7, which none of the texts spells.
    double expected = -7, ours = -7;
    const auto s = std::from_chars(text.data(), text.data() + text.size(), expected);
    const auto o = FloatFromChars(text.data(), text.data() + text.size(), ours);
    EXPECT_EQ(o.ec, s.ec) << text;
    // Offsets show how much was read: "1.5abc" stops after 3 characters, "0x1p3" after the leading
    // zero, and "+1" at the start.
    EXPECT_EQ(o.ptr - text.data(), s.ptr - text.data()) << text;
    if (s.ec == std::errc()) {
      EXPECT_EQ(ours, expected) << text;
      // -0.0 equals 0.0 in the comparison above, so the sign of "-0" needs its own check.
      EXPECT_EQ(std::signbit(ours), std::signbit(expected)) << text;
    }
  }
}
