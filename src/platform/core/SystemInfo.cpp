/*
 * Answers from a small state held as a service of the current engine: an optional memory figure
 * and the renderer's name.
 */
#include "platform/core/SystemInfo.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/SystemServices.h"

namespace {
struct SystemInfoState {
  std::optional<int> memoryOverride;
  std::string graphicsDevice;
};

}  // namespace

int SystemInfo::systemMemorySize() {
  // The optional itself is tested, not its number, so an override of 0 is returned as 0.
  if (auto mb = Engine::Current().Service<SystemInfoState>().memoryOverride) return *mb;
  return MemoryFromOs();
}

void SystemInfo::SetSystemMemorySizeOverride(std::optional<int> megabytes) {
  Engine::Current().Service<SystemInfoState>().memoryOverride = megabytes;
}

const std::string& SystemInfo::graphicsDeviceName() {
  return Engine::Current().Service<SystemInfoState>().graphicsDevice;
}

void SystemInfo::SetGraphicsDeviceName(std::string name) {
  Engine::Current().Service<SystemInfoState>().graphicsDevice = std::move(name);
}

bool SystemInfo::graphicsDeviceIsSoftware() { return IsSoftwareRenderer(graphicsDeviceName()); }

bool SystemInfo::IsSoftwareRenderer(std::string_view rendererName) {
  std::string lower(rendererName);
  // Taking unsigned char matters: std::tolower is undefined for negative values, which a plain
  // char may hold.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  // Matches anywhere in the lowered name: "Mesa LLVMpipe" gives true, an empty name false.
  for (std::string_view word : {"llvmpipe", "softpipe", "swiftshader", "software rasterizer"})
    if (lower.find(word) != std::string::npos) return true;
  return false;
}
