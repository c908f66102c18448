#include "platform/core/SystemInfo.h"

#include "platform/core/Engine.h"
#include "platform/core/SystemServices.h"

namespace {
struct SystemInfoState {
  std::optional<int> memoryOverride;
};

}  // namespace

int SystemInfo::systemMemorySize() {
  if (auto mb = Engine::Current().Service<SystemInfoState>().memoryOverride) return *mb;
  return MemoryFromOs();
}

void SystemInfo::SetSystemMemorySizeOverride(std::optional<int> megabytes) {
  Engine::Current().Service<SystemInfoState>().memoryOverride = megabytes;
}
