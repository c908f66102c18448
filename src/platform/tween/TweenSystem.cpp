#include "platform/tween/TweenSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/tween/TweenState.h"

TweenSystem::TweenSystem() {
  hook_ = Engine::Current().AddHook(FramePhase::Tweens, [this] { Update(); });
}

TweenSystem::~TweenSystem() {
  if (Engine::HasCurrent()) Engine::Current().RemoveHook(hook_);
}

TweenSystem& TweenSystem::Current() { return Engine::Current().Service<TweenSystem>(); }

Tween TweenSystem::Start(float duration, std::function<void()> onStart, std::function<void(float)> apply) {
  auto state = std::make_shared<TweenState>();
  state->duration = duration > 0 ? duration : 0;
  state->onStart = std::move(onStart);
  state->apply = std::move(apply);
  tweens_.push_back(state);
  return Tween(state);
}

void TweenSystem::Update() {
  const double scaled = Time::deltaTime();
  const double real = Time::unscaledDeltaTime();
  // Index loop over the count at entry: callbacks may start tweens, which wait for next frame.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    auto state = tweens_[i];  // kept alive while its callbacks run
    state->Advance(state->realTime ? real : scaled);
  }
  std::erase_if(tweens_, [](const auto& s) { return !s->alive; });
}

void TweenSystem::KillAll(bool complete) {
  auto all = tweens_;
  for (auto& s : all) Tween(s).Kill(complete);  // removed by the next Update
}

int TweenSystem::activeCount() const {
  int n = 0;
  for (auto& s : tweens_) n += s->alive ? 1 : 0;
  return n;
}
