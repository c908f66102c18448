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

void FrameSignature::Add(const DrawList& draws) {
  auto color = [this](const Color& c) {
    Value(c.r);
    Value(c.g);
    Value(c.b);
    Value(c.a);
  };
  for (const auto* list : {&draws.opaque, &draws.transparent}) {
    Value(list->size());
    for (const MeshDraw& d : *list) {
      for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) Value(d.model[c][r]);
      Value(d.mesh);
      color(d.color);
      Value(d.texture);
      Value(d.textureOffset.x);
      Value(d.textureOffset.y);
      Value(d.textureScale.x);
      Value(d.textureScale.y);
      Value(d.castShadows);
      Value(d.surface);
      Value(d.glow);
      Value(d.outlined);
      color(d.outlineColor);
      Value(d.outlineWidth);
      Value(d.bonesOffset);
      Value(d.boneCount);
    }
  }
  for (const Matrix4x4& m : draws.bonePalette)
    for (int c = 0; c < 4; ++c)
      for (int r = 0; r < 4; ++r) Value(m[c][r]);
  Value(draws.particles.size());
  for (const ParticleDraw& p : draws.particles) {
    Value(p.position.x);
    Value(p.position.y);
    Value(p.position.z);
    Value(p.size);
    color(p.color);
  }
  const CameraView& cam = draws.camera;
  for (float v : {cam.position.x, cam.position.y, cam.position.z, cam.rotation.x, cam.rotation.y, cam.rotation.z,
                  cam.rotation.w, cam.fieldOfView, cam.nearClip, cam.farClip})
    Value(v);
  Value(draws.hasCamera);
  color(draws.lighting.sky);
  color(draws.lighting.ground);
  Value(draws.lighting.theme);
  Value(draws.lighting.sunDirection.x);
  Value(draws.lighting.sunDirection.y);
  Value(draws.lighting.sunDirection.z);
}

void FrameSignature::Add(const ImDrawData& ui) {
  Value(ui.CmdListsCount);
  for (int l = 0; l < ui.CmdListsCount; ++l) {
    const ImDrawList& list = *ui.CmdLists[l];
    for (const ImDrawVert& v : list.VtxBuffer) {
      Value(v.pos.x);
      Value(v.pos.y);
      Value(v.uv.x);
      Value(v.uv.y);
      Value(v.col);
    }
    Bytes(list.IdxBuffer.Data, static_cast<std::size_t>(list.IdxBuffer.Size) * sizeof(ImDrawIdx));
    for (const ImDrawCmd& c : list.CmdBuffer) {
      Value(c.ClipRect.x);
      Value(c.ClipRect.y);
      Value(c.ClipRect.z);
      Value(c.ClipRect.w);
      Value(c.TextureId);
      Value(c.VtxOffset);
      Value(c.IdxOffset);
      Value(c.ElemCount);
    }
  }
}

bool FrameSkipper::MustDraw(std::uint64_t signature) {
  if (drawn_ && signature == last_ && skipped_ < FrameSignature::kMaxSkippedFrames) {
    ++skipped_;
    return false;
  }
  last_ = signature;
  drawn_ = true;
  skipped_ = 0;
  return true;
}
