/*
 * Answers the memory size from the current engine's override when one is set, otherwise by asking
 * the OS anew.
 */
#include "platform/core/SystemInfo.h"

#include <unistd.h>

#include "platform/core/Engine.h"

namespace {
struct SystemInfoState {
  std::optional<int> memoryOverride;
};

int MemoryFromOs() {
  long pages = sysconf(_SC_PHYS_PAGES);
  long pageSize = sysconf(_SC_PAGESIZE);
  // sysconf reports failure as -1, which ends up as a size of 0.
  if (pages <= 0 || pageSize <= 0) return 0;
  // For example, 4194304 pages of 4096 bytes give 16384.
  return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}
}  // namespace

int SystemInfo::systemMemorySize() {
  if (auto mb = Engine::Current().Service<SystemInfoState>().memoryOverride) return *mb;
  return MemoryFromOs();
}

void SystemInfo::SetSystemMemorySizeOverride(std::optional<int> megabytes) {
  Engine::Current().Service<SystemInfoState>().memoryOverride = megabytes;
}
