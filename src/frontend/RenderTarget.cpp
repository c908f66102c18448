/*
 * Owns a framebuffer with two renderbuffers and copies its colour elsewhere. Resize must come
 * first, then Bind before drawing, then BlitTo; each of them changes the context's framebuffer
 * bindings and leaves them changed.
 */
#include "frontend/RenderTarget.h"

#include "frontend/Gl.h"

RenderTarget::~RenderTarget() { Release(); }

void RenderTarget::Release() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (colour_) glDeleteRenderbuffers(1, &colour_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  // Zeroed names make a second call do nothing and force the next Resize to rebuild.
  fbo_ = colour_ = depth_ = 0;
}

void RenderTarget::Resize(PixelSize size, int samples) {
  if (fbo_ && size == size_ && samples == samples_) return;
  Release();
  size_ = size;
  samples_ = samples;
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glGenRenderbuffers(1, &colour_);
  glBindRenderbuffer(GL_RENDERBUFFER, colour_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.width, size.height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  // Both attachments need the same sample count, or the framebuffer is incomplete.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, size.width, size.height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
}

void RenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  // The viewport is not part of a framebuffer's state, so it is set with each bind.
  glViewport(0, 0, size_.width, size_.height);
}

void RenderTarget::BlitTo(unsigned targetFramebuffer, PixelSize targetSize, bool linear) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, targetFramebuffer);
  // GL refuses to stretch while resolving samples, so a multisampled source needs a target of its
  // own size.
  glBlitFramebuffer(0, 0, size_.width, size_.height, 0, 0, targetSize.width, targetSize.height, GL_COLOR_BUFFER_BIT,
                    linear ? GL_LINEAR : GL_NEAREST);
}
