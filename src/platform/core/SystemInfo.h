#pragma once
// Facts about the machine. Reads the current engine's override when a test set one, else the OS.
#include <optional>

class SystemInfo {
 public:
  // Physical memory in MB (MiB, rounded down), from the OS.
  static int systemMemorySize();
  // Makes systemMemorySize() answer `megabytes` on the current engine; nullopt restores the OS.
  static void SetSystemMemorySizeOverride(std::optional<int> megabytes);
};
