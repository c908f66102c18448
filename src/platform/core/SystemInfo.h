#pragma once
// Facts about the machine. Reads the current engine's override when a test set one, else the OS.
#include <optional>
#include <string>
#include <string_view>

class SystemInfo {
 public:
  // Physical memory in MB (MiB, rounded down), from the OS.
  static int systemMemorySize();
  // Makes systemMemorySize() answer `megabytes` on the current engine; nullopt restores the OS.
  static void SetSystemMemorySizeOverride(std::optional<int> megabytes);

  // The GL renderer as the window's driver names it; empty without a window (headless, tests).
  static const std::string& graphicsDeviceName();
  // Set by the window once its context is up (or by a test).
  static void SetGraphicsDeviceName(std::string name);
  // True when the renderer draws on the CPU: Mesa's llvmpipe and softpipe, SwiftShader, or any
  // renderer that calls itself a software rasterizer.
  static bool graphicsDeviceIsSoftware();
  static bool IsSoftwareRenderer(std::string_view rendererName);
};
