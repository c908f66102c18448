#pragma once
// Opens the game's page in the store. Built on Singleton, so a caller reaches it from any
// scene with StoreLink::Instance(); nothing in the game calls it yet. The page comes from the
// scene (the deployment's store address); an empty one opens nothing.
#include <string>

#include "services/Singleton.h"

class StoreLink : public Singleton<StoreLink> {
 public:
  std::string storeUrl;

  // True when the system's opener was started.
  bool OpenStorePage() const;
};
