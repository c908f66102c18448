#pragma once
// The game's view of input, on the current engine, sampled once per frame in the input phase:
// GetKeyDown and GetKeyUp are true for exactly the one frame in which the change was seen.
//
// Axes: "Horizontal", "Vertical" (-1..1), "Mouse X", "Mouse Y" (pointer deltas). GetAxisRaw is
// the value as the sources give it; GetAxis smooths key-like (digital) values:
// toward the pressed direction at 3 units per second (snapping through 0 when reversed), back to
// 0 at 3 units per second when released, on real time. Stick and mouse values pass unsmoothed.
// An unknown axis name logs an error once and reads 0.
#include <memory>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/input/KeyBindings.h"
#include "platform/input/KeyCode.h"

class InputSource;

class Input {
 public:
  static float GetAxis(std::string_view axisName);
  static float GetAxisRaw(std::string_view axisName);
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // The keyboard key itself went down since the last frame, whatever action it is bound to, even
  // while the player's controls are off: what a wait for a key to bind listens to.
  static bool GetKeyTyped(KeyCode key);
  // 0 primary (a touch), 1 secondary, 2 middle.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  // The primary pointer, pixels from the bottom left; z is 0.
  static Vector3 mousePosition();

  // The player's controls: while off (a cut-scene, the tutorial tour), every source's keys,
  // buttons and axes read as released and at rest, keyboard, mouse and controllers alike; the
  // pointer still moves, so the UI keeps working. On by default.
  static bool playerControlsEnabled();
  static void SetPlayerControlsEnabled(bool enabled);

  // The keyboard keys of the player's actions, and the look's speed and direction (KeyBindings.h).
  static const KeyBindings& bindings();
  static void SetBindings(const KeyBindings& bindings);
  static void SetLook(const LookOptions& look);

  // True once a finger has touched the screen (the window reports it).
  static bool touchUsed();
  static void NoteTouch();

  static void AddSource(std::shared_ptr<InputSource> source);
  static void RemoveSource(const InputSource& source);
};
