/*
 * Loads each model on first request and keeps the result, failures included, in one map shared by
 * all callers.
 */
#include "platform/models/ModelLibrary.h"

#include <map>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Resources.h"
#include "platform/models/GltfModel.h"

namespace {
std::map<std::string, ModelPtr, std::less<>>& Cache() {
  // std::less<> lets find take a string_view without building a string.
  static std::map<std::string, ModelPtr, std::less<>> cache;
  return cache;
}
}  // namespace

ModelPtr ModelLibrary::Get(std::string_view name) {
  auto& cache = Cache();
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  const std::string resource = "models/" + std::string(name) + ".glb";
  ModelPtr model;
  if (!Resources::IsValidName(resource)) {
    Debug::LogError("refused model name '" + std::string(name) + "'");
  } else {
    GltfResult r = LoadGltfModel(Resources::assetFolder() / resource);
    if (r.model)
      model = std::move(r.model);
    else
      Debug::LogError(r.error + "; drawing primitive shapes instead");
  }
  // Stores the empty pointer too, so a bad file is not read and logged again until Clear.
  cache.emplace(std::string(name), model);
  return model;
}

void ModelLibrary::Clear() { Cache().clear(); }
