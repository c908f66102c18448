#pragma once
// Device vibration for the current engine. Init() once at start (later calls do nothing);
// VibratePop() gives a short pop pulse. Pulses are recorded (pulses()) and handed to the backend,
// which the window may implement (a controller's rumble) or leave out (desktops have no motor).
// A pulse asked for before Init() initialises first, as the device package does.
#include <memory>
#include <vector>

struct VibrationPulse {
  double at = 0;  // real time since start-up, seconds
  int milliseconds = 0;
};

class VibrationBackend {
 public:
  virtual ~VibrationBackend() = default;
  virtual void Pulse(int milliseconds) = 0;
};

class Vibration {
 public:
  static constexpr int kPopMilliseconds = 50;

  static void Init();
  static bool initialized();
  static void VibratePop();
  static void Vibrate(int milliseconds);

  static const std::vector<VibrationPulse>& pulses();
  static void SetBackend(std::shared_ptr<VibrationBackend> backend);
};
