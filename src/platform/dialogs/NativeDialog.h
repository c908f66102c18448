#pragma once
// One modal popup as the game asks for it: a title, a message and its buttons in order, each
// with the answer it delivers. The kind decides which completion event hears the answer.
#include <string>
#include <vector>

#include "platform/dialogs/MessageState.h"

enum class DialogKind { Rate, YesNo, Message };

struct DialogButton {
  std::string label;  // may be empty: the button is still drawn and pressable
  MessageState result;
};

struct NativeDialog {
  DialogKind kind = DialogKind::Message;
  std::string title;
  std::string message;
  std::vector<DialogButton> buttons;
  // The button that Esc or the back action presses.
  int dismissButton = 0;
  // Rating prompts only: opened when the RATED button is pressed.
  std::string appLink;

  // "Rate Now" (RATED), "Later" (REMIND, also the dismiss button) and an unlabelled third
  // button (DECLINED).
  static NativeDialog RatePopup(std::string title, std::string message);
  // One "Retry" button (OK).
  static NativeDialog MessagePopup(std::string title, std::string message);
};
