#pragma once
// A source of input: the window's keyboard and mouse, a game controller, on-screen touch
// controls, or a script (ScriptedInput). The engine samples every installed source once per
// frame, in the input phase, before any game code runs.
#include "platform/input/InputFrame.h"

class InputSource {
 public:
  virtual ~InputSource() = default;
  // Adds this source's state to `frame` (merge rules in InputFrame.h).
  virtual void Sample(InputFrame& frame) = 0;
};
