#pragma once
// `quillfen --headless`: the engine loop without a window, on a manual clock at a fixed frame
// step of 1/60 s, as fast as the CPU allows. Runs --frames N (default kDefaultHeadlessFrames) or
// --seconds T of frames, stopping early when the game quits, and prints one summary line:
//   scene=<active scene> frames=<n> game_seconds=<s> wall_ms=<ms> seed=<seed>
// Without --seed the seed comes from the system; the line names it so the run can be repeated.
#include <cstdint>
#include <iosfwd>

#include "app/AppOptions.h"

inline constexpr std::uint64_t kDefaultHeadlessFrames = 600;
inline constexpr double kHeadlessFrameStep = 1.0 / 60.0;

int RunHeadless(const AppOptions& options, std::ostream& out, std::ostream& err);
