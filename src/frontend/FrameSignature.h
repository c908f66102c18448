#pragma once
// What a frame will show, summed up in one number before anything is drawn: every world draw
// (its mesh, place, colour, texture, outline and bones), the particles, the camera and lighting,
// the sizes and quality it is drawn at, and the UI's draw data (vertices, indices, textures,
// clip rectangles). The window draws a frame only when its signature differs from the last drawn
// one, so a menu where nothing moves costs no GL work; it still draws at least every
// kMaxSkippedFrames frames, for anything the signature cannot see (a texture changed in place).
#include <cstdint>
#include <initializer_list>

#include "frontend/RenderScale.h"
#include "platform/core/Math.h"

struct DrawList;
struct ImDrawData;

class FrameSignature {
 public:
  static constexpr int kMaxSkippedFrames = 30;

  void Add(const DrawList& draws);
  void Add(const ImDrawData& ui);
  void Add(PixelSize size);
  void Add(int value);
  std::uint64_t value() const { return hash_; }

 private:
  void Bytes(const void* data, std::size_t size);
  void Floats(std::initializer_list<float> values);
  void Add(const Matrix4x4& m);
  void Add(const Color& c);
  template <class T>
  void Value(const T& v) {
    Bytes(&v, sizeof v);
  }
  std::uint64_t hash_ = 14695981039346656037ull;
};

// Whether a frame must be drawn: its signature is new, or too many frames were skipped.
class FrameSkipper {
 public:
  bool MustDraw(std::uint64_t signature);
  int skipped() const { return skipped_; }

 private:
  std::uint64_t last_ = 0;
  bool drawn_ = false;
  int skipped_ = 0;
};
