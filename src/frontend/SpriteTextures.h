#pragma once
// GL textures of sprites' run-time pixels (an ad's image), made on first draw and released when
// not drawn for kEvictFrames frames; pixels that are gone, or a new picture at a freed address,
// never reuse an old texture. Needs a current GL context; Release before the context goes.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/ui/Sprite.h"

class SpriteTextures {
 public:
  static constexpr std::uint64_t kEvictFrames = 240;

  SpriteTextures() = default;
  ~SpriteTextures() { Release(); }
  SpriteTextures(const SpriteTextures&) = delete;
  SpriteTextures& operator=(const SpriteTextures&) = delete;

  unsigned TextureFor(const std::shared_ptr<const SpritePixels>& pixels);
  void EndFrame();
  void Release();

 private:
  struct Entry {
    std::weak_ptr<const SpritePixels> source;
    unsigned id = 0;
    std::uint64_t lastUsed = 0;
  };
  std::unordered_map<const SpritePixels*, Entry> entries_;
  std::uint64_t frame_ = 0;
};
