/*
 * Caches one GL texture per picture, keyed by the picture's address. TextureFor uploads on a miss
 * and marks the entry as used; EndFrame, called once per frame, ages the entries and deletes stale
 * ones.
 */
#include "frontend/SpriteTextures.h"

#include "frontend/Gl.h"

namespace {
unsigned Upload(const SpritePixels& p) {
  unsigned id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, p.width, p.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, p.rgba.data());
  // The default minifying filter expects mipmaps, and none are uploaded here.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}
}  // namespace

// The picture must not be null. Pixels changed in place after the upload are not uploaded again.
unsigned SpriteTextures::TextureFor(const std::shared_ptr<const SpritePixels>& pixels) {
  Entry& e = entries_[pixels.get()];
  if (e.id && e.source.lock() != pixels) {
    glDeleteTextures(1, &e.id);
    e.id = 0;
  }
  if (!e.id) {
    e.id = Upload(*pixels);
    e.source = pixels;
  }
  e.lastUsed = frame_;
  return e.id;
}

void SpriteTextures::EndFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    Entry& e = it->second;
    // The counter has already advanced, so an entry used in the frame just ended has age 1; it
    // goes at age 241.
    if (frame_ - e.lastUsed <= kEvictFrames && !e.source.expired()) {
      ++it;
      continue;
    }
    if (e.id) glDeleteTextures(1, &e.id);
    it = entries_.erase(it);
  }
}

void SpriteTextures::Release() {
  for (auto& [key, e] : entries_)
    if (e.id) glDeleteTextures(1, &e.id);
  entries_.clear();
}
