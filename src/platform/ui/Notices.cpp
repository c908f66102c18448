/*
 * Queues messages, new ones at the back and dismissals from the front, and posts a link's address
 * there when opening it fails.
 */
#include "platform/ui/Notices.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"

Notices& Notices::Get() { return Engine::Current().Service<Notices>(); }

void Notices::Post(std::string text) {
  // Only waiting texts are compared, so a dismissed one can be posted again.
  if (std::find(waiting_.begin(), waiting_.end(), text) == waiting_.end()) waiting_.push_back(std::move(text));
}

void Notices::Dismiss() {
  if (!waiting_.empty()) waiting_.pop_front();
}

std::string UnopenedLinkText(std::string_view url) {
  return "The link could not be opened. Its address:\n" + std::string(url);
}

bool OpenUrlOrPostIt(const std::string& url) {
  if (Application::OpenURL(url)) return true;
  Notices::Get().Post(UnopenedLinkText(url));
  return false;
}
