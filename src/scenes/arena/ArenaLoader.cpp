#include "scenes/arena/ArenaLoader.h"

#include <cmath>
#include <exception>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <nlohmann/json.hpp>

#include "platform/core/Resources.h"

namespace {

using json = nlohmann::json;

// Thrown inside this file only; Parse turns it into the result's message.
struct FieldError {
  std::string field;
  std::string problem;
};

std::string Child(const std::string& path, std::string_view key) {
  return path.empty() ? std::string(key) : path + "." + std::string(key);
}
std::string Item(const std::string& path, size_t index) {
  return path + "[" + std::to_string(index) + "]";
}
std::string Show(float v) { return json(v).dump(); }

// An object whose members are read by name; any member not in `known` is refused.
class Fields {
 public:
  Fields(const json& value, std::string path, std::initializer_list<std::string_view> known)
      : value_(value), path_(std::move(path)) {
    if (!value_.is_object()) throw FieldError{Field(), "expected an object"};
    for (auto it = value_.begin(); it != value_.end(); ++it) {
      bool isKnown = false;
      for (std::string_view k : known) isKnown = isKnown || it.key() == k;
      if (!isKnown) throw FieldError{Child(path_, it.key()), "unknown field"};
    }
  }

  bool Has(std::string_view key) const { return value_.contains(key); }
  const json& Get(std::string_view key) const {
    auto it = value_.find(key);
    if (it == value_.end()) throw FieldError{Child(path_, key), "missing"};
    return *it;
  }
  std::string Path(std::string_view key) const { return Child(path_, key); }

  float Number(std::string_view key) const { return NumberAt(Get(key), Path(key)); }
  float Number(std::string_view key, float min, float max) const {
    float v = Number(key);
    if (v < min || v > max)
      throw FieldError{Path(key), "must be from " + Show(min) + " to " + Show(max) + " (got " + Show(v) + ")"};
    return v;
  }
  int WholeNumber(std::string_view key, int min, int max) const {
    const json& v = Get(key);
    if (!v.is_number_integer()) throw FieldError{Path(key), "expected a whole number"};
    auto n = v.get<long long>();
    if (n < min || n > max)
      throw FieldError{Path(key), "must be from " + std::to_string(min) + " to " + std::to_string(max) +
                                      " (got " + std::to_string(n) + ")"};
    return static_cast<int>(n);
  }
  std::string Text(std::string_view key) const {
    const json& v = Get(key);
    if (!v.is_string()) throw FieldError{Path(key), "expected text"};
    auto s = v.get<std::string>();
    if (s.empty()) throw FieldError{Path(key), "must not be empty"};
    return s;
  }
  Vector3 Vector(std::string_view key) const { return VectorAt(Get(key), Path(key)); }
  // Every component strictly above zero.
  Vector3 Size(std::string_view key) const {
    Vector3 v = Vector(key);
    if (v.x <= 0 || v.y <= 0 || v.z <= 0) throw FieldError{Path(key), "every size must be above 0"};
    return v;
  }
  Color Rgb(std::string_view key) const {
    std::vector<float> c = NumbersAt(Get(key), Path(key), 3);
    for (float part : c)
      if (part < 0 || part > 1) throw FieldError{Path(key), "colour parts must be from 0 to 1"};
    return {c[0], c[1], c[2]};
  }
  // An array of `min`..`max` entries.
  const json& List(std::string_view key, size_t min, size_t max) const {
    const json& v = Get(key);
    if (!v.is_array()) throw FieldError{Path(key), "expected an array"};
    if (v.size() < min || v.size() > max)
      throw FieldError{Path(key), "needs " + std::to_string(min) + " to " + std::to_string(max) +
                                      " entries (got " + std::to_string(v.size()) + ")"};
    return v;
  }
  // One of `names`, returned as its position in the list.
  size_t Choice(std::string_view key, std::initializer_list<std::string_view> names) const {
    std::string s = Text(key);
    size_t i = 0;
    std::string allowed;
    for (std::string_view n : names) {
      if (s == n) return i;
      allowed += (i++ ? ", " : "") + std::string(n);
    }
    throw FieldError{Path(key), "must be one of " + allowed + " (got \"" + s + "\")"};
  }

  static float NumberAt(const json& v, const std::string& path) {
    if (!v.is_number()) throw FieldError{path, "expected a number"};
    auto f = v.get<double>();
    if (!std::isfinite(f) || std::abs(f) > 1e6) throw FieldError{path, "number out of range"};
    return static_cast<float>(f);
  }
  static std::vector<float> NumbersAt(const json& v, const std::string& path, size_t count) {
    std::string expected = "expected an array of " + std::to_string(count) + " numbers";
    if (!v.is_array() || v.size() != count) throw FieldError{path, expected};
    std::vector<float> out;
    for (const json& part : v) {
      if (!part.is_number()) throw FieldError{path, expected};
      out.push_back(NumberAt(part, path));
    }
    return out;
  }
  static Vector3 VectorAt(const json& v, const std::string& path) {
    std::vector<float> p = NumbersAt(v, path, 3);
    return {p[0], p[1], p[2]};
  }

 private:
  std::string Field() const { return path_.empty() ? "(top level)" : path_; }
  const json& value_;
  std::string path_;
};

GeometryPiece ReadPiece(const json& v, const std::string& path) {
  Fields f(v, path, {"name", "shape", "layer", "position", "size", "rotation"});
  GeometryPiece p;
  if (f.Has("name")) p.name = f.Text("name");
  p.shape = static_cast<ShapeKind>(f.Choice("shape", {"box", "wedge"}));
  p.surface = static_cast<SurfaceKind>(f.Choice("layer", {"ground", "climbable", "obstacle"}));
  p.position = f.Vector("position");
  p.size = f.Size("size");
  if (f.Has("rotation")) p.rotation = f.Vector("rotation");
  return p;
}

std::vector<GeometryPiece> ReadGeometry(const Fields& top) {
  const json& list = top.List("geometry", 1, 500);
  std::vector<GeometryPiece> out;
  for (size_t i = 0; i < list.size(); ++i) out.push_back(ReadPiece(list[i], Item("geometry", i)));
  auto has = [&](SurfaceKind k) {
    for (auto& p : out)
      if (p.surface == k) return true;
    return false;
  };
  if (!has(SurfaceKind::Ground)) throw FieldError{"geometry", "needs at least one ground piece"};
  if (!has(SurfaceKind::ClimbableWall)) throw FieldError{"geometry", "needs at least one climbable wall"};
  return out;
}

std::vector<SpawnPoint> ReadSpawnPoints(const Fields& top) {
  const json& list = top.List("spawnPoints", ArenaLoader::kMinSpawnPoints, 64);
  std::vector<SpawnPoint> out;
  for (size_t i = 0; i < list.size(); ++i) {
    Fields f(list[i], Item("spawnPoints", i), {"position", "yaw"});
    out.push_back({f.Vector("position"), f.Number("yaw", -360, 360)});
  }
  return out;
}

JailData ReadJail(const Fields& top) {
  Fields f(top.Get("jail"), "jail", {"point", "innerSize", "wallThickness", "wallHeight"});
  JailData j;
  j.point = f.Vector("point");
  std::vector<float> inner = Fields::NumbersAt(f.Get("innerSize"), f.Path("innerSize"), 2);
  if (inner[0] < 2 || inner[1] < 2 || inner[0] > 10 || inner[1] > 10)
    throw FieldError{f.Path("innerSize"), "each side must be from 2 to 10"};
  j.innerSize = {inner[0], inner[1]};
  // Thick walls keep a hunter's reach out; a monkey must fit upright under the roof.
  j.wallThickness = f.Number("wallThickness", 0.5f, 3);
  j.wallHeight = f.Number("wallHeight", 2.5f, 10);
  return j;
}

std::vector<BananaData> ReadBananas(const Fields& top) {
  const json& list = top.List("bananas", 4, 6);
  std::vector<BananaData> out;
  for (size_t i = 0; i < list.size(); ++i) {
    Fields f(list[i], Item("bananas", i), {"position", "dropZone"});
    BananaData b;
    b.position = f.Vector("position");
    Fields zone(f.Get("dropZone"), f.Path("dropZone"), {"position", "size"});
    b.dropZone = {zone.Vector("position"), zone.Size("size")};
    out.push_back(b);
  }
  return out;
}

std::vector<CameraKeyframe> ReadCameraPath(const Fields& top) {
  const json& list = top.List("cameraPath", 3, 6);
  std::vector<CameraKeyframe> out;
  for (size_t i = 0; i < list.size(); ++i) {
    Fields f(list[i], Item("cameraPath", i), {"time", "position", "lookAt"});
    CameraKeyframe k{f.Number("time", 0, 5), f.Vector("position"), f.Vector("lookAt")};
    if (i == 0 && k.time != 0) throw FieldError{f.Path("time"), "the first keyframe must be at 0"};
    if (i > 0 && k.time <= out.back().time) throw FieldError{f.Path("time"), "times must increase"};
    out.push_back(k);
  }
  if (out.back().time < 3) throw FieldError{Item("cameraPath", out.size() - 1) + ".time", "the path must last 3 to 5 s"};
  return out;
}

std::vector<JumpLink> ReadJumpLinks(const Fields& top) {
  std::vector<JumpLink> out;
  if (!top.Has("jumpLinks")) return out;
  const json& list = top.List("jumpLinks", 0, 16);
  for (size_t i = 0; i < list.size(); ++i) {
    Fields f(list[i], Item("jumpLinks", i), {"from", "to"});
    out.push_back({f.Vector("from"), f.Vector("to")});
  }
  return out;
}

ArenaData ReadArena(const json& root) {
  Fields top(root, "", {"name", "matchLength", "palette", "lightDirection", "geometry", "spawnPoints", "jail",
                        "bananas", "cameraPath", "jumpLinks"});
  ArenaData a;
  a.name = top.Text("name");
  a.matchLength = top.WholeNumber("matchLength", ArenaLoader::kMinMatchLength, ArenaLoader::kMaxMatchLength);
  Fields palette(top.Get("palette"), "palette", {"sky", "ground", "wall"});
  a.palette = {palette.Rgb("sky"), palette.Rgb("ground"), palette.Rgb("wall")};
  Vector3 light = top.Vector("lightDirection");
  if (Vec3::Magnitude(light) < 1e-3f) throw FieldError{"lightDirection", "must not be zero"};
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
  if (index < 0 || index >= kArenaCount) return Failure(file, "no such arena");
  std::optional<std::string> text = Resources::Load("arenas/" + file);
  if (!text) return Failure(file, "not found in the assets");
  return Parse(*text, file);
}

ArenaLoadResult LoadFile(const std::string& path) {
  const std::string file = std::filesystem::path(path).filename().string();
  std::ifstream in(path, std::ios::binary);
  if (!in) return Failure(file, "cannot be opened");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return Failure(file, "cannot be read");
  return Parse(text, file);
}

ArenaLoadResult Parse(std::string_view text, std::string_view fileName) {
  try {
    json root = json::parse(text);
    return {ReadArena(root), {}};
  } catch (const FieldError& e) {
    return Failure(fileName, e.field + ": " + e.problem);
  } catch (const json::parse_error& e) {
    // "[json.exception.parse_error.101] parse error at line 3, ..." without the bracketed tag.
    std::string what = e.what();
    size_t tagEnd = what.find("] ");
    return Failure(fileName, "not valid JSON: " + (tagEnd == std::string::npos ? what : what.substr(tagEnd + 2)));
  } catch (const std::exception& e) {
    return Failure(fileName, std::string("cannot be read: ") + e.what());
  }
}

}  // namespace ArenaLoader
