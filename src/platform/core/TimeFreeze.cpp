/*
 * Keeps the freeze holders in the current engine's time state and derives the time scale from
 * them.
 */
#include "platform/core/TimeFreeze.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace {
// Drops destroyed holders on each access, so callers count live ones only.
std::vector<Ref<Object>>& Holders() {
  auto& holders = Engine::Current().time().freezeHolders;
  std::erase_if(holders, [](const Ref<Object>& h) { return !h; });
  return holders;
}
}  // namespace

void TimeFreeze::Hold(Object* holder) {
  auto& holders = Holders();
  // Holding twice adds one entry, so a single Release undoes both.
  if (holder && std::find(holders.begin(), holders.end(), holder) == holders.end()) holders.emplace_back(holder);
  Time::SetTimeScale(0);
}

void TimeFreeze::Release(Object* holder) {
  auto& holders = Holders();
  std::erase(holders, Ref<Object>(holder));
  if (holders.empty()) Time::SetTimeScale(1);
}

bool TimeFreeze::Held() { return !Holders().empty(); }

void TimeFreeze::ReleaseAll() {
  Holders().clear();
  Time::SetTimeScale(1);
}
