/*
 * Builds shared, immutable clips; a length that fails the `> 0` test, such as -1 or NaN, is stored
 * as 0.
 */
#include "platform/audio/AudioClip.h"

AudioClip::AudioClip(std::string name, float lengthSeconds, std::string recipe)
    : name_(std::move(name)), length_(lengthSeconds > 0 ? lengthSeconds : 0), recipe_(std::move(recipe)) {}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, float lengthSeconds, std::string recipe) {
  return std::make_shared<const AudioClip>(std::move(name), lengthSeconds, std::move(recipe));
}
