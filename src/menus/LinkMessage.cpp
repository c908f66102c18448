/*
 * Asks the system first and switches this object on only after a failure, even without a text.
 */
#include "menus/LinkMessage.h"

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Notices.h"
#include "platform/ui/Text.h"

void LinkMessage::Open(std::string_view url) {
  if (Application::OpenURL(url)) return;
  if (message) message->text = UnopenedLinkText(url);
  gameObject().SetActive(true);
}
