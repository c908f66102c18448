#pragma once
// Reads a glTF 2.0 binary (.glb) into a ModelAsset: every mesh primitive (positions, normals,
// texture coordinates, joints and weights, indices) as a part, the first skin as the skeleton, and
// every animation's joint channels as a clip. The file's right-handed axes are turned into the
// game's by mirroring X. A file that is missing, too large, malformed or beyond the counts below
// is refused with a message that names it.
#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/models/ModelAsset.h"

struct GltfLimits {
  std::size_t maxFileBytes = 4u << 20;
  std::size_t maxVerticesPerPart = 65536;
  std::size_t maxParts = 32;
  std::size_t maxJoints = 48;  // the window's bone palette
  std::size_t maxClips = 64;
  std::size_t maxKeysPerChannel = 4096;
};

struct GltfResult {
  ModelPtr model;     // empty when refused
  std::string error;  // why, naming the file
};

GltfResult LoadGltfModel(const std::filesystem::path& file, const GltfLimits& limits = {});
