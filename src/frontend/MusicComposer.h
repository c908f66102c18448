#pragma once
// The game's music, composed and synthesised in code, in stereo.
// "theme_menu" and "theme_arena_N" (N from 0, each arena its own key, mode, instruments and
// groove): a looping theme of kThemeBars bars in five sections (intro, A, B, A with a second
// voice over it, bridge) whose melody, harmony and rhythm change from one to the next. Its tempo
// fits the bars to the clip's length, so one loop is exactly one clip and no stretch of it
// repeats before the clip ends; a theme's clip should be 60 s or longer. Notes that ring past the
// end wrap round to the start, so the loop has no seam.
// "sting_win" and "sting_lose": a short rising fanfare and a falling phrase for the result.
// Output: interleaved stereo float frames (left, right) in -1..1, round(length * rate) frames.
#include <string_view>
#include <vector>

inline constexpr int kThemeBars = 40;

bool IsComposedRecipe(std::string_view recipe);
std::vector<float> ComposeMusic(std::string_view recipe, float lengthSeconds, int sampleRate);
