#pragma once
// Says so when an outside page (rating, privacy policy, more games) cannot be opened, with its
// address for the player to copy; its Close button (scene content) hides it.
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class Text;

class LinkMessage : public Behaviour {
 public:
  Ref<Text> message;

  // Opens `url` with the system; when that fails, shows this object with the address.
  void Open(std::string_view url);
};
