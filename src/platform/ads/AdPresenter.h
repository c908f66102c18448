#pragma once
// The ads on screen, as UI objects on a canvas of their own above every other one, so the window
// draws them and the one pointer path (EventSystem) works them, in a window and headless alike.
// The canvas survives scene loads.
//
// - Full-screen ("AdOverlay"): a dark cover that takes every press, the creative card
//   ("AdCreative", a click opens the ad: AdClickArea.h), a close button ("AdCloseButton") that
//   appears `closeDelaySeconds` of real time after the ad is shown, and for a rewarded ad a
//   countdown ("AdCountdown") of `rewardSeconds`: closing it before the end earns nothing.
//   While it is up it is the whole game's: it is the top of the way back (Esc closes it once the
//   close button shows and does nothing before), it holds game time (a TimeFreeze holder), the
//   game's keys and axes read released (InputSystem covered), and the banner and MREC, shown
//   before it or while it is up, stay under its dimming cover.
// - Views: the banner ("AdBanner") at the top centre and the MREC ("AdMrec") at the centre left,
//   at their sizes in units of a 1600 x 900 layout scaled to the window, which keeps them clear of
//   the match HUD's buttons and joystick.
// - The debugger ("AdDebugger"): one row per unit and a close button ("AdDebuggerClose"); the way
//   back closes it as well.
// Times are real time, so ads run while the game is paused (time scale 0). Tick runs the timers.
#include <functional>
#include <string>
#include <vector>

#include "platform/ads/AdCreative.h"
#include "platform/ads/AdFormat.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class GameObject;
class Text;

class AdPresenter {
 public:
  AdPresenter() = default;
  // Takes its objects down with it: their buttons call back into this presenter.
  ~AdPresenter();
  AdPresenter(const AdPresenter&) = delete;
  AdPresenter& operator=(const AdPresenter&) = delete;

  float closeDelaySeconds = 2;
  float rewardSeconds = 5;

  struct FullScreenCalls {
    std::function<void()> clicked;
    // true when the ad ran to its end (a rewarded ad's countdown finished; any other ad always).
    std::function<void(bool watchedToEnd)> closed;
  };
  void ShowFullScreen(const AdCreative& creative, bool rewarded, FullScreenCalls calls);
  bool fullScreenShown() const;
  // Presses the close button from code, as the player would once it shows.
  void Close();

  // `size` in layout units; a second show of the same format replaces the first.
  void ShowView(AdFormat format, const AdCreative& creative, Vector2 size, std::function<void()> clicked);
  void HideView(AdFormat format);
  bool viewShown(AdFormat format) const;

  void ShowDebugger(const std::vector<std::string>& rows);
  bool debuggerShown() const;

  void Tick();

 private:
  GameObject& Canvas();
  // What a full-screen ad takes while it is up, and gives back.
  void Cover(GameObject& overlay);
  void Uncover();

  Ref<GameObject> canvas_, views_;
  Ref<GameObject> overlay_, closeButton_, banner_, mrec_, debugger_;
  Ref<Text> countdown_;
  FullScreenCalls calls_;
  bool rewarded_ = false;
  double shownAt_ = 0;
};
