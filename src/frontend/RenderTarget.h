#pragma once
// An offscreen framebuffer: colour and depth-stencil at a size, optionally multisampled. Resize
// rebuilds it only when the size or sample count changes. Needs a current GL context.
#include "frontend/RenderScale.h"

class RenderTarget {
 public:
  RenderTarget() = default;
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  void Resize(PixelSize size, int samples);
  void Bind() const;
  // Copies the colour into `target` (0 = the window) stretched to its size.
  void BlitTo(unsigned targetFramebuffer, PixelSize targetSize, bool linear) const;
  unsigned framebuffer() const { return fbo_; }
  PixelSize size() const { return size_; }
  int samples() const { return samples_; }

 private:
  void Release();
  unsigned fbo_ = 0, colour_ = 0, depth_ = 0;
  PixelSize size_{0, 0};
  int samples_ = -1;
};
