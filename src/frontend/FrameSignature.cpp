/*
 * Folds a frame's world draws, UI geometry and sizes into one 64-bit FNV-1a hash, then decides
 * from that number whether to draw. The Add overloads all end in Bytes, which updates the shared
 * hash_, so the same values added in another order give another signature. A FrameSignature holds
 * one frame's running hash, while FrameSkipper carries the last drawn signature from frame to
 * frame.
 */
#include "frontend/FrameSignature.h"

#include <imgui.h>

#include "frontend/DrawList.h"

void FrameSignature::Bytes(const void* data, std::size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) {
    hash_ ^= p[i];
    hash_ *= 1099511628211ull;
  }
}

void FrameSignature::Add(PixelSize size) {
  Value(size.width);
  Value(size.height);
}

void FrameSignature::Add(int value) { Value(value); }

void FrameSignature::Floats(std::initializer_list<float> values) {
  // Bits are compared, not values: 0.0 and -0.0 differ, which costs at most an extra draw.
  for (float v : values) Value(v);
}

void FrameSignature::Add(const Matrix4x4& m) {
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) Value(m[c][r]);
}

void FrameSignature::Add(const Color& c) { Floats({c.r, c.g, c.b, c.a}); }

void FrameSignature::Add(const DrawList& draws) {
  for (const auto* list : {&draws.opaque, &draws.transparent}) {
    // The count marks where each list ends, so a draw moving from opaque to transparent changes
    // the hash.
    Value(list->size());
    for (const MeshDraw& d : *list) {
      // Fields go in one by one because hashing the whole struct would take in its padding bytes,
      // whose contents are unspecified.
      Add(d.model);
      Value(d.mesh);
      Add(d.color);
      Value(d.texture);
      Floats({d.textureOffset.x, d.textureOffset.y, d.textureScale.x, d.textureScale.y, d.outlineWidth});
      Value(d.castShadows);
      Value(d.surface);
      Value(d.glow);
      Value(d.outlined);
      Add(d.outlineColor);
      Value(d.bonesOffset);
      Value(d.boneCount);
    }
  }
  for (const Matrix4x4& m : draws.bonePalette) Add(m);
  Value(draws.particles.size());
  for (const ParticleDraw& p : draws.particles) {
    Floats({p.position.x, p.position.y, p.position.z, p.size});
    Add(p.color);
  }
  const CameraView& cam = draws.camera;
  Floats({cam.position.x, cam.position.y, cam.position.z, cam.rotation.x, cam.rotation.y, cam.rotation.z,
          cam.rotation.w, cam.fieldOfView, cam.nearClip, cam.farClip});
  Value(draws.hasCamera);
  Add(draws.lighting.sky);
  Add(draws.lighting.ground);
  Value(draws.lighting.theme);
  const Vector3& sun = draws.lighting.sunDirection;
  Floats({sun.x, sun.y, sun.z});
}

void FrameSignature::Add(const ImDrawData& ui) {
  Value(ui.CmdListsCount);
  for (int l = 0; l < ui.CmdListsCount; ++l) {
    const ImDrawList& list = *ui.CmdLists[l];
    for (const ImDrawVert& v : list.VtxBuffer) {
      Floats({v.pos.x, v.pos.y, v.uv.x, v.uv.y});
      Value(v.col);
    }
    // Indices are plain integers without padding, so the buffer is hashed as one block; an empty
    // one adds nothing.
    Bytes(list.IdxBuffer.Data, static_cast<std::size_t>(list.IdxBuffer.Size) * sizeof(ImDrawIdx));
    for (const ImDrawCmd& c : list.CmdBuffer) {
      Floats({c.ClipRect.x, c.ClipRect.y, c.ClipRect.z, c.ClipRect.w});
      Value(c.TextureId);
      Value(c.VtxOffset);
      Value(c.IdxOffset);
      Value(c.ElemCount);
    }
  }
}

bool FrameSkipper::MustDraw(std::uint64_t signature) {
  // drawn_ forces the first frame through even if its signature equals last_'s initial 0. With a
  // constant signature, one frame is drawn, 30 are skipped and the next is drawn again.
  if (drawn_ && signature == last_ && skipped_ < FrameSignature::kMaxSkippedFrames) {
    ++skipped_;
    return false;
  }
  last_ = signature;
  drawn_ = true;
  skipped_ = 0;
  return true;
}
