#pragma once
// Models by name, read once from "models/<name>.glb" in the assets folder and shared. A file
// that is missing or refused is logged once, naming it, and gives an empty pointer: the caller
// draws its primitive shapes instead.
#include <string_view>

#include "platform/models/ModelAsset.h"

class ModelLibrary {
 public:
  static ModelPtr Get(std::string_view name);
  // Forgets every model read (tests that change the assets folder).
  static void Clear();
};
