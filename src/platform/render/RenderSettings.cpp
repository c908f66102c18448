// The per-engine state behind RenderPipeline and ScalableBufferManager.
#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/ScalableBufferManager.h"

namespace {

// One record per engine serves both classes below; all scales start at full size.
struct PipelineState {
  float renderScale = 1;
  bool useSRPBatcher = true;
  float widthScale = 1;
  float heightScale = 1;
};

PipelineState& State() { return Engine::Current().Service<PipelineState>(); }

}  // namespace

float RenderPipeline::renderScale() { return State().renderScale; }
// The scale may exceed 1 but can't reach zero: 3 is stored as 2, and 0 as 0.1.
void RenderPipeline::SetRenderScale(float scale) { State().renderScale = Mathf::Clamp(scale, 0.1f, 2.f); }
bool RenderPipeline::useSRPBatcher() { return State().useSRPBatcher; }
void RenderPipeline::SetUseSRPBatcher(bool on) { State().useSRPBatcher = on; }

// Unlike the render scale, these factors can only shrink the image: 1.5 is stored as 1. Zero stays
// zero, so the minimum of one pixel is left to the reader of the factors.
void ScalableBufferManager::ResizeBuffers(float widthScale, float heightScale) {
  State().widthScale = Mathf::Clamp01(widthScale);
  State().heightScale = Mathf::Clamp01(heightScale);
}
float ScalableBufferManager::widthScaleFactor() { return State().widthScale; }
float ScalableBufferManager::heightScaleFactor() { return State().heightScale; }
