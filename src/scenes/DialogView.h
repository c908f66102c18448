#pragma once
// Draws the popup that is up (Dialogs.h) as UI objects on a canvas above every other one: a
// dimmed cover that takes every press while the popup is up, a panel with the title and the
// message, and the buttons in their order ("DialogButton_0", ...): the labelled ones in a row
// under the message, an unlabelled one as the panel's close cross in its top right corner. The
// cover's back action (Esc) presses the dismiss button. Over a running match the popup holds the
// game's time (TimeFreeze) while it is up, as the pause does.
// The view lives on the long-lived services object, so it serves every scene.
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class DialogView : public Behaviour {
 public:
  static constexpr int kSortingOrder = 1000;

  // Presses the dismiss button of the popup that is up; false when none is.
  static bool Dismiss();

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void Rebuild();

  Ref<GameObject> canvas_;
  Ref<GameObject> content_;
  std::uint64_t drawn_ = 0;  // the serial of the popup drawn, 0 = none
  bool holdsTime_ = false;   // the popup drawn holds the match's time (TimeFreeze)
};
