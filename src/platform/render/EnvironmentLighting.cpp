/*
 * Keeps the enabled lightings in a list per engine, ordered by activation, and treats the last as
 * the active one. OnEnable appends and OnDisable removes, so disabling the newest hands over to
 * the one enabled before it.
 */
#include "platform/render/EnvironmentLighting.h"

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"

namespace {
struct Published {
  std::vector<Ref<EnvironmentLighting>> enabled;  // in the order they were enabled
};

Published& State() { return Engine::Current().Service<Published>(); }
}  // namespace

const EnvironmentLighting* EnvironmentLighting::Active() {
  auto& enabled = State().enabled;
  // Empty references are purged first, so back() refers to a live object.
  std::erase_if(enabled, [](const Ref<EnvironmentLighting>& l) { return !l; });
  return enabled.empty() ? nullptr : enabled.back().get();
}

void EnvironmentLighting::OnEnable() { State().enabled.emplace_back(this); }

void EnvironmentLighting::OnDisable() {
  std::erase_if(State().enabled, [this](const Ref<EnvironmentLighting>& l) { return l == this; });
}
