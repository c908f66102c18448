/*
 * Turns arena JSON into an ArenaData: Load and LoadFile read the text under a byte cap and hand it
 * to Parse, which runs ReadArena and then estimates the cost of the navmesh bake. The Read
 * functions report a bad field by throwing a JsonError that carries the field's path, so a caller
 * never gets a half-checked value, and Parse turns the throw into a result. Fields are checked in
 * the order they are read, so a file with several mistakes reports the first one met. The estimate
 * comes last because it needs the finished geometry, jail included.
 */
#include "scenes/arena/ArenaLoader.h"

#include <cmath>
#include <exception>
#include <filesystem>

#include "platform/core/JsonReader.h"
#include "platform/core/Resources.h"
#include "platform/navigation/NavMeshBakeBudget.h"
#include "scenes/arena/ArenaGeometry.h"

namespace {

using json = nlohmann::json;

// Far above a shipped arena (about 5 kB, at most a few hundred pieces).
constexpr JsonLimits kArenaLimits{.maxBytes = 1u << 20, .maxDepth = 8, .maxTextBytes = 256, .maxEntries = 1000};

// The casts rely on Choice giving the matched word's place in its list, so each list must keep the
// order of its enum: "climbable" is second and becomes SurfaceKind::ClimbableWall. A new
// enumerator needs its word at the same place. Absent optional fields keep GeometryPiece's
// defaults: empty name, no rotation, plain dress.
GeometryPiece ReadPiece(const json& v, const std::string& path) {
  JsonFields f(v, path, {"name", "shape", "layer", "position", "size", "rotation", "dress"});
  GeometryPiece p;
  if (f.Has("name")) p.name = f.Text("name");
  p.shape = static_cast<ShapeKind>(f.Choice("shape", {"box", "wedge"}));
  p.surface = static_cast<SurfaceKind>(f.Choice("layer", {"ground", "climbable", "obstacle"}));
  p.position = f.Vector("position");
  p.size = f.Size("size");
  if (f.Has("rotation")) p.rotation = f.Vector("rotation");
  if (f.Has("dress")) p.dress = static_cast<PieceDress>(f.Choice("dress", {"plain", "ropeBridge"}));
  return p;
}

std::vector<GeometryPiece> ReadGeometry(const JsonFields& top) {
  const json& list = top.List("geometry", 1, 500);
  std::vector<GeometryPiece> out;
  for (size_t i = 0; i < list.size(); ++i) out.push_back(ReadPiece(list[i], JsonItem("geometry", i)));
  // Runs after the whole list is read, so a fault inside one piece is reported before a missing
  // kind.
  auto has = [&](SurfaceKind k) {
    for (auto& p : out)
      if (p.surface == k) return true;
    return false;
  };
  if (!has(SurfaceKind::Ground)) throw JsonError{"geometry", "needs at least one ground piece"};
  if (!has(SurfaceKind::ClimbableWall)) throw JsonError{"geometry", "needs at least one climbable wall"};
  return out;
}

std::vector<SpawnPoint> ReadSpawnPoints(const JsonFields& top) {
  const json& list = top.List("spawnPoints", ArenaLoader::kMinSpawnPoints, 64);
  std::vector<SpawnPoint> out;
  for (size_t i = 0; i < list.size(); ++i) {
    JsonFields f(list[i], JsonItem("spawnPoints", i), {"position", "yaw"});
    // The range allows a full turn either way, so -90 and 270 are both accepted for the same
    // heading.
    out.push_back({f.Vector("position"), f.Number("yaw", -360, 360)});
  }
  return out;
}

JailData ReadJail(const JsonFields& top) {
  JsonFields f(top.Get("jail"), "jail", {"point", "innerSize", "wallThickness", "wallHeight"});
  JailData j;
  j.point = f.Vector("point");
  std::vector<float> inner = JsonFields::NumbersAt(f.Get("innerSize"), f.Path("innerSize"), 2);
  if (inner[0] < 2 || inner[1] < 2 || inner[0] > 10 || inner[1] > 10)
    throw JsonError{f.Path("innerSize"), "each side must be from 2 to 10"};
  // The second number is the extent along Z although it lands in Vector2's y; JailPieces reads it
  // that way.
  j.innerSize = {inner[0], inner[1]};
  // Thick walls keep a hunter's reach out; a monkey must fit upright under the roof.
  j.wallThickness = f.Number("wallThickness", 0.5f, 3);
  j.wallHeight = f.Number("wallHeight", 2.5f, 10);
  return j;
}

std::vector<BananaData> ReadBananas(const JsonFields& top) {
  const json& list = top.List("bananas", 4, 6);
  std::vector<BananaData> out;
  for (size_t i = 0; i < list.size(); ++i) {
    JsonFields f(list[i], JsonItem("bananas", i), {"position", "dropZone"});
    BananaData b;
    b.position = f.Vector("position");
    JsonFields zone(f.Get("dropZone"), f.Path("dropZone"), {"position", "size"});
    b.dropZone = {zone.Vector("position"), zone.Size("size")};
    out.push_back(b);
  }
  return out;
}

std::vector<CameraKeyframe> ReadCameraPath(const JsonFields& top) {
  const json& list = top.List("cameraPath", 3, 6);
  std::vector<CameraKeyframe> out;
  for (size_t i = 0; i < list.size(); ++i) {
    JsonFields f(list[i], JsonItem("cameraPath", i), {"time", "position", "lookAt"});
    CameraKeyframe k{f.Number("time", 0, 5), f.Vector("position"), f.Vector("lookAt")};
    if (i == 0 && k.time != 0) throw JsonError{f.Path("time"), "the first keyframe must be at 0"};
    // The times must strictly increase, so no two keyframes share a moment and each stretch
    // between them lasts longer than zero. Times 0, 2, 2 are refused at the third keyframe.
    if (i > 0 && k.time <= out.back().time) throw JsonError{f.Path("time"), "times must increase"};
    out.push_back(k);
  }
  // The 0..5 range on each time already holds the upper limit, so only the lower one is left.
  // Times 0, 1, 2.5 fail here, and the error names cameraPath[2].time. The list's minimum of three
  // entries keeps back() valid.
  if (out.back().time < 3)
    throw JsonError{JsonItem("cameraPath", out.size() - 1) + ".time", "the path must last 3 to 5 s"};
  return out;
}

std::vector<JumpLink> ReadJumpLinks(const JsonFields& top) {
  std::vector<JumpLink> out;
  if (!top.Has("jumpLinks")) return out;
  const json& list = top.List("jumpLinks", 0, 16);
  for (size_t i = 0; i < list.size(); ++i) {
    JsonFields f(list[i], JsonItem("jumpLinks", i), {"from", "to"});
    out.push_back({f.Vector("from"), f.Vector("to")});
  }
  return out;
}

ArenaData ReadArena(const json& root) {
  JsonFields top(root, "",
                 {"name", "matchLength", "palette", "lightDirection", "geometry", "spawnPoints", "jail", "bananas",
                  "cameraPath", "jumpLinks"});
  ArenaData a;
  a.name = top.Text("name");
  a.matchLength = top.WholeNumber("matchLength", ArenaLoader::kMinMatchLength, ArenaLoader::kMaxMatchLength);
  JsonFields palette(top.Get("palette"), "palette", {"sky", "ground", "wall"});
  a.palette = {palette.Rgb("sky"), palette.Rgb("ground"), palette.Rgb("wall")};
  Vector3 light = top.Vector("lightDirection");
  // Tested before normalising, since a length near zero gives no usable direction. A longer vector
  // is fine: [0, -2, 0] becomes [0, -1, 0].
  if (Vec3::Magnitude(light) < 1e-3f) throw JsonError{"lightDirection", "must not be zero"};
  a.lightDirection = Vec3::Normalized(light);
  a.geometry = ReadGeometry(top);
  a.spawnPoints = ReadSpawnPoints(top);
  a.jail = ReadJail(top);
  a.bananas = ReadBananas(top);
  a.cameraPath = ReadCameraPath(top);
  a.jumpLinks = ReadJumpLinks(top);
  return a;
}

ArenaLoadResult Failure(std::string_view fileName, std::string_view message) {
  return {std::nullopt, std::string(fileName) + ": " + std::string(message)};
}

}  // namespace

namespace ArenaLoader {

std::string FileName(int index) { return ArenaSceneName(index) + ".json"; }

ArenaLoadResult Load(int index) {
  const std::string file = FileName(index);
  // Tested before the file is opened, so index 3 with three arenas gives "Environment_3.json: no
  // such arena" instead of a read error.
  if (index < 0 || index >= kArenaCount) return Failure(file, "no such arena");
  std::string error;
  std::optional<std::string> text =
      Resources::ReadFile(Resources::assetFolder() / "arenas" / file, kArenaLimits.maxBytes, error);
  if (!text) return Failure(file, error + " (in the assets)");
  return Parse(*text, file);
}

ArenaLoadResult LoadFile(const std::string& path) {
  const std::string file = std::filesystem::path(path).filename().string();
  std::string error;
  std::optional<std::string> text = Resources::ReadFile(path, kArenaLimits.maxBytes, error);
  if (!text) return Failure(file, error);
  return Parse(*text, file);
}

ArenaLoadResult Parse(std::string_view text, std::string_view fileName) {
  try {
    ArenaData arena = ReadArena(ParseJson(text, kArenaLimits));
    // NavGeometry and the default settings are also what BuildArenaScene passes to the bake, so
    // the estimate prices the bake that would run. Change the settings in both places together.
    const NavMeshBakeCost cost = NavMeshBakeBudget::Estimate(NavGeometry(arena), {});
    if (std::string over = NavMeshBakeBudget::Excess(cost); !over.empty())
      return Failure(fileName, "geometry: too large for the navmesh bake: " + over);
    return {std::move(arena), {}};
  } catch (const JsonError& e) {
    return Failure(fileName, e.Message());
  } catch (const std::exception& e) {
    // Other standard exceptions, a failed allocation for example, end in the same result type, so
    // callers have one failure path to handle.
    return Failure(fileName, std::string("cannot be read: ") + e.what());
  }
}

}  // namespace ArenaLoader
