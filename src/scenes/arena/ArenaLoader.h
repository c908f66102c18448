#pragma once
// Reads and checks an arena data file. The format is JSON; every field is checked for presence,
// type and range, unknown fields are refused (a misspelt optional field would otherwise vanish),
// and a bad file is refused with one message naming the file and the field, e.g.
//   "Environment_1.json: bananas[2].dropZone: missing".
// Bounds: 1 MB a file, 256 bytes a text, 1000 entries a list, numbers within +-10^6; and the
// navmesh bake of the geometry must fit NavMeshBakeBudget, checked before any bake runs
// ("geometry: too large for the navmesh bake: ... voxel spans (at most ...)").
// Nothing here throws or aborts: every outcome is an ArenaLoadResult.
//
// File layout (all vectors [x, y, z], colours [r, g, b] in 0..1):
//   name          text for the arena selection screen
//   matchLength   whole seconds, 90..180
//   palette       { sky, ground, wall }
//   lightDirection  non-zero vector, the way the light travels
//   geometry      [ { name?, shape: "box"|"wedge", layer: "ground"|"climbable"|"obstacle",
//                     position, size, rotation? } ], with ground and climbable walls
//   spawnPoints   [ { position, yaw } ], at least eight
//   jail          { point, innerSize: [x, z], wallThickness, wallHeight }
//   bananas       [ { position, dropZone: { position, size } } ], four to six
//   cameraPath    [ { time, position, lookAt } ], 3..6 keyframes from 0 s, ending at 3..5 s
//   jumpLinks?    [ { from, to } ]
#include <optional>
#include <string>
#include <string_view>

#include "scenes/arena/ArenaData.h"
#include "scenes/arena/ArenaScenes.h"

struct ArenaLoadResult {
  std::optional<ArenaData> arena;  // set on success
  std::string error;               // "<file>: <field>: <problem>" on failure
  bool ok() const { return arena.has_value(); }
};

namespace ArenaLoader {

inline constexpr int kMinSpawnPoints = 8;
inline constexpr int kMinMatchLength = 90;
inline constexpr int kMaxMatchLength = 180;

// "Environment_<index>.json": the file behind the arena scene of the same name.
std::string FileName(int index);

// Arena `index` (0..kArenaCount-1) from assets/arenas/.
ArenaLoadResult Load(int index);
// An arena file anywhere; errors name the file by its last path component.
ArenaLoadResult LoadFile(const std::string& path);
// Arena text already in memory; `fileName` is what error messages call it.
ArenaLoadResult Parse(std::string_view text, std::string_view fileName);

}  // namespace ArenaLoader
