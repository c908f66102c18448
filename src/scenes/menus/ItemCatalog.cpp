/*
 * Reads the shop's four item categories from JSON resources and keeps them for the rest of the
 * run. Get loads the text of each category and ParseCategory turns it into items; small helpers
 * check the fields and throw a FieldError naming the field's path, which grows longer as the calls
 * go deeper. ParseCategory catches the error, logs it and returns a category of one plain item, so
 * bad data costs that category alone. Category 0 is skins, whose items carry a texture; items of
 * the others carry parts, and the category an attach point.
 */
#include "scenes/menus/ItemCatalog.h"

#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "game/PrefKeys.h"
#include "platform/core/Debug.h"
#include "platform/core/Resources.h"

namespace {
using nlohmann::json;

// A bad field: the message names it.
struct FieldError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// On a value that is not an object, find gives end(), so a wrong type is reported as a missing
// field. The result refers into the parsed document and must not outlive it.
const json& Member(const json& obj, const std::string& key, const std::string& where) {
  auto it = obj.find(key);
  if (it == obj.end()) throw FieldError(where + "." + key + " is missing");
  return *it;
}

Vector3 Triple(const json& v, const std::string& where) {
  if (!v.is_array() || v.size() != 3) throw FieldError(where + " must be an array of three numbers");
  for (const json& n : v)
    if (!n.is_number()) throw FieldError(where + " must be an array of three numbers");
  return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

// Channels out of range are clamped, not refused: 1.2 becomes 1. Alpha is always 1.
Color Rgb(const json& v, const std::string& where) {
  Vector3 c = Triple(v, where);
  return {Mathf::Clamp01(c.x), Mathf::Clamp01(c.y), Mathf::Clamp01(c.z), 1};
}

template <class T, size_t N>
T Named(const json& v, const std::array<std::pair<const char*, T>, N>& names, const std::string& where) {
  // A value that is not a string and an unknown name end in the same error; the match is
  // case-sensitive.
  if (v.is_string())
    for (const auto& [name, value] : names)
      if (v.get<std::string>() == name) return value;
  throw FieldError(where + " is not one of the known names");
}

constexpr std::array<std::pair<const char*, TexturePattern>, 4> kPatterns = {{
    {"Solid", TexturePattern::Solid}, {"Checker", TexturePattern::Checker},
    {"Stripes", TexturePattern::Stripes}, {"Noise", TexturePattern::Noise}}};
constexpr std::array<std::pair<const char*, MeshKind>, 4> kShapes = {{
    {"Box", MeshKind::Box}, {"Sphere", MeshKind::Sphere}, {"Capsule", MeshKind::Capsule},
    {"Cylinder", MeshKind::Cylinder}}};
constexpr std::array<std::pair<const char*, const char*>, 3> kAttach = {{
    {"body", "body"}, {"head", "head"}, {"eyes", "eyes"}}};

TexturePtr ParseTexture(const json& t, const std::string& name, const std::string& where) {
  auto texture = Texture::Create("skin_" + name, Named(Member(t, "pattern", where), kPatterns, where + ".pattern"),
                                 Rgb(Member(t, "primary", where), where + ".primary"));
  if (t.contains("secondary")) texture->secondary = Rgb(t["secondary"], where + ".secondary");
  if (t.contains("repeats")) {
    // Both 0 and 2.5 are refused; the type is tested before the value is read.
    if (!t["repeats"].is_number_integer() || t["repeats"].get<int>() < 1) throw FieldError(where + ".repeats must be a whole number from 1");
    texture->repeats = t["repeats"].get<int>();
  }
  return texture;
}

ItemPart ParsePart(const json& p, const std::string& where) {
  ItemPart part;
  part.shape = Named(Member(p, "shape", where), kShapes, where + ".shape");
  part.size = Triple(Member(p, "size", where), where + ".size");
  // A zero or negative side is refused; position has no such limit.
  if (part.size.x <= 0 || part.size.y <= 0 || part.size.z <= 0) throw FieldError(where + ".size must be positive");
  part.position = Triple(Member(p, "position", where), where + ".position");
  part.color = Rgb(Member(p, "color", where), where + ".color");
  return part;
}

CatalogItem ParseItem(const json& it, bool isSkin, const std::string& where) {
  if (!it.is_object()) throw FieldError(where + " must be an object");
  CatalogItem item;
  const json& name = Member(it, "name", where);
  if (!name.is_string() || name.get<std::string>().empty()) throw FieldError(where + ".name must be a text");
  item.name = name.get<std::string>();
  const json& price = Member(it, "price", where);
  // Read as long long so that a price such as 3000000000 is compared at full size and refused
  // before the narrowing to int below.
  if (!price.is_number_integer() || price.get<long long>() < 0 || price.get<long long>() > 1'000'000'000)
    throw FieldError(where + ".price must be a whole number of coins from 0");
  item.price = price.get<int>();
  const json& icon = Member(it, "icon", where);
  if (!icon.is_string()) throw FieldError(where + ".icon must be a sprite name");
  item.icon = icon.get<std::string>();
  if (it.contains("unlocked")) {
    if (!it["unlocked"].is_boolean()) throw FieldError(where + ".unlocked must be true or false");
    item.unlocked = it["unlocked"].get<bool>();
  }
  if (isSkin) {
    item.texture = ParseTexture(Member(it, "texture", where), item.name, where + ".texture");
  } else {
    const json& parts = Member(it, "parts", where);
    if (!parts.is_array()) throw FieldError(where + ".parts must be an array");
    // The index goes into the path, so an error can read "items[2].parts[0].size must be
    // positive". An empty array is accepted and gives an item with no parts.
    for (size_t i = 0; i < parts.size(); ++i)
      item.parts.push_back(ParsePart(parts[i], where + ".parts[" + std::to_string(i) + "]"));
  }
  return item;
}

// Keeps a failed category from being empty. The plain skin gets a texture, as parsed skins do; in
// the other categories the plain item has no parts.
CatalogCategory Fallback(bool isSkin) {
  CatalogCategory c;
  CatalogItem plain;
  plain.name = "Default";
  plain.icon = "item_default";
  if (isSkin) plain.texture = Texture::Create("skin_default", TexturePattern::Noise, {0.55f, 0.34f, 0.18f}, {0.39f, 0.24f, 0.13f});
  c.items.push_back(std::move(plain));
  return c;
}
}  // namespace

CatalogCategory ItemCatalog::ParseCategory(int category, const std::string& text, const std::string& source) {
  const bool isSkin = category == 0;
  // With exceptions off, broken or empty text gives a discarded value, which fails the is_object
  // test below and so takes the same path as a bad field.
  json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
  try {
    if (!doc.is_object()) throw FieldError("the file is not a JSON object");
    CatalogCategory result;
    if (!isSkin) result.attach = Named(Member(doc, "attach", "file"), kAttach, "file.attach");
    const json& items = Member(doc, "items", "file");
    if (!items.is_array() || items.empty()) throw FieldError("file.items must be a non-empty array");
    for (size_t i = 0; i < items.size(); ++i)
      result.items.push_back(ParseItem(items[i], isSkin, "items[" + std::to_string(i) + "]"));
    // Checked after all items have parsed; front() is valid because an empty array was refused
    // above.
    if (result.items.front().price != 0) throw FieldError("items[0].price must be 0: the first item is free");
    return result;
  } catch (const std::exception& e) {
    Debug::LogError(source + ": " + e.what() + "; the shop offers one plain item in this category");
    return Fallback(isSkin);
  }
}

const ItemCatalog& ItemCatalog::Get() {
  // Built on the first call and not again, so later changes to the resources are not picked up;
  // the reference stays good until the program ends.
  static const ItemCatalog catalog = [] {
    ItemCatalog c;
    for (int i = 0; i < 4; ++i) {
      const std::string name = "items/" + std::string(PrefKeys::CategoryKeys[static_cast<size_t>(i)]);
      std::optional<std::string> text = Resources::Load(name);
      // A resource that does not load is passed on as empty text, so it is logged and replaced by
      // the fallback like any unreadable file.
      c.categories[static_cast<size_t>(i)] = ParseCategory(i, text ? *text : std::string(), name + ".json");
    }
    return c;
  }();
  return catalog;
}
