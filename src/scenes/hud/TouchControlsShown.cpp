/*
 * Start decides from the stored setting or an earlier touch; after that LateUpdate can only switch
 * the controls on, and shown_ keeps it from repeating the work every frame.
 */
#include "scenes/hud/TouchControlsShown.h"

#include "game/PrefKeys.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Graphic.h"

void TouchControlsShown::Start() {
  asked_ = PlayerPrefs::GetInt(PrefKeys::TouchControls) == 1;
  Show(asked_ || Input::touchUsed());
}

void TouchControlsShown::LateUpdate() {
  if (!shown_ && Input::touchUsed()) Show(true);
}

void TouchControlsShown::Show(bool shown) {
  shown_ = shown;
  // Graphics on inactive children are switched too, so they match when their object is shown.
  for (const Ref<GameObject>& control : controls)
    if (control)
      for (Graphic* g : control->GetComponentsInChildren<Graphic>(true)) g->SetEnabled(shown);
}
