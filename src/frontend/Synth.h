#pragma once
// The game's sounds, synthesised from a clip's recipe id (AudioClip.h): "scream_a", "scream_b"
// (two monkey screams), "jump", "punch", "caught", "click", "collect_*" (a pick-up chirp), and the match's cues
// "deliver", "catch_cue", "jail" and "release". The music is composed elsewhere (MusicComposer.h). Any other recipe
// gets a short soft beep, so a new clip is heard rather than silent. Output: mono
// float samples in -1..1 at the given rate, exactly round(length * rate) long (at least one sample), with short fades
// at both ends so nothing clicks.
#include <string_view>
#include <vector>

inline constexpr int kAudioSampleRate = 44100;

std::vector<float> SynthesiseClip(std::string_view recipe, float lengthSeconds, int sampleRate = kAudioSampleRate);
