#pragma once
// The modal popups of the current engine: what is up, and the three completion events. The game
// shows a dialog and listens for its answer; the view draws `current()` and presses its buttons;
// tests read and press the same state. One dialog is up at a time, later ones wait in order.
// Pressing a button takes the dialog down, opens a rating prompt's link on RATED (through
// Application::OpenURL), then tells every listener of the dialog's kind, in subscription order.
#include <cstdint>
#include <functional>

#include "platform/dialogs/NativeDialog.h"

class Dialogs {
 public:
  using Listener = std::function<void(MessageState)>;
  using ListenerId = std::uint64_t;

  static void Show(NativeDialog dialog);
  // The dialog up now, or nullptr; valid until the next Show, Press or Dismiss.
  static const NativeDialog* current();
  // Counts the dialogs put up so far: changes whenever another one comes up.
  static std::uint64_t currentSerial();
  // Presses button `index` of the dialog up; no dialog, or an index out of range, logs a warning
  // and changes nothing.
  static void Press(int index);
  // Esc or the back action: presses the dismiss button of the dialog up; nothing when none is.
  static bool Dismiss();

  static ListenerId Subscribe(DialogKind kind, Listener listener);
  static void Unsubscribe(ListenerId id);
};
