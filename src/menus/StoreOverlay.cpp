/*
 * Enabling the overlay writes the connecting text, and a coroutine replaces it 1.5 seconds later.
 */
#include "menus/StoreOverlay.h"

#include <string>

#include "platform/ui/Text.h"

void StoreOverlay::OnEnable() {
  if (message) message->text = std::string(kConnecting);
  StartCoroutine(Answer());
}

Routine StoreOverlay::Answer() {
  co_await WaitForSecondsRealtime(kAnswerSeconds);
  if (message) message->text = std::string(kUnavailable);
}
