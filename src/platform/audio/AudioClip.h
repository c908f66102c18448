#pragma once
// A sound asset: its name, its length in seconds at pitch 1, and the recipe the audio output
// renders it from (sounds are synthesised, not loaded: the recipe id names a generator such as
// "jump" or "scream_a"; an empty recipe falls back to the name). Clips are shared, immutable
// values: hold them as std::shared_ptr<const AudioClip>.
#include <memory>
#include <string>

class AudioClip {
 public:
  // Lengths below 0 are taken as 0.
  AudioClip(std::string name, float lengthSeconds, std::string recipe = "");
  static std::shared_ptr<const AudioClip> Create(std::string name, float lengthSeconds, std::string recipe = "");

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  const std::string& recipe() const { return recipe_.empty() ? name_ : recipe_; }

 private:
  std::string name_;
  float length_;
  std::string recipe_;
};
