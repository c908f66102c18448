#pragma once
// The screen as the game sees it: size in pixels, dots per inch, orientation and the sleep
// setting. This is state, per engine: the window writes the size and dpi when it opens or is
// resized, game code reads them and may ask for a resolution, orientation or sleep setting,
// which the window applies. Headless runs and tests keep the defaults below or set their own.
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// Values of Screen::sleepTimeout() besides a number of seconds.
struct SleepTimeout {
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
};

class Screen {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;
  static constexpr float kDefaultDpi = 96.f;

  static int width();
  static int height();
  static bool fullScreen();
  // Sizes below 1 pixel are raised to 1.
  static void SetResolution(int width, int height, bool fullScreen);

  // Whether frames wait for the display's refresh; the window applies a change.
  static bool vSync();
  static void SetVSync(bool on);

  static float dpi();
  static void SetDpi(float dpi);  // values <= 0 keep the old one

  static ScreenOrientation orientation();  // LandscapeLeft by default: desktop screens are wide
  static void SetOrientation(ScreenOrientation orientation);

  static int sleepTimeout();  // SleepTimeout::SystemSetting by default
  static void SetSleepTimeout(int timeout);
};
