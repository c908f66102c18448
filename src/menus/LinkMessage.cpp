#include "menus/LinkMessage.h"

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

std::string LinkMessage::TextFor(std::string_view url) {
  return "The link could not be opened. Its address:\n" + std::string(url);
}

void LinkMessage::Open(std::string_view url) {
  if (Application::OpenURL(url)) return;
  if (message) message->text = TextFor(url);
  gameObject().SetActive(true);
}
