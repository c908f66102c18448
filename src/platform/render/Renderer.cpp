/*
 * Copies the shared material on the first request and returns that same copy until another
 * material is assigned.
 */
#include "platform/render/Renderer.h"

MaterialPtr Renderer::material() {
  if (ownsInstance_ && sharedMaterial_) return sharedMaterial_;
  auto instance = sharedMaterial_ ? std::make_shared<Material>(*sharedMaterial_) : std::make_shared<Material>();
  instance->name += " (Instance)";
  sharedMaterial_ = std::move(instance);
  ownsInstance_ = true;
  return sharedMaterial_;
}
