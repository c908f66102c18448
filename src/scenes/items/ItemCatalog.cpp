/*
 * Turns the JSON text of four item categories into one catalog, built on the first call of Get and
 * kept. ParseCategory works down through ParseItem to ParseTexture or ParsePart, handing each the
 * JSON path of its value so that an error can name the place. A bad value surfaces as a thrown
 * JsonError, which ParseCategory catches, logs and answers with a one-item category, so one broken
 * file leaves the other categories as they are.
 */
#include "scenes/items/ItemCatalog.h"

#include <algorithm>

#include <optional>

#include "game/PrefKeys.h"
#include "platform/core/Debug.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Resources.h"

namespace {
using nlohmann::json;

// Far above a shipped file (about 1 kB, six items).
constexpr JsonLimits kItemLimits{.maxBytes = 256u << 10, .maxDepth = 8, .maxTextBytes = 256, .maxEntries = 256};
// Stays below the 32-bit int maximum of 2,147,483,647, even when two prices are added.
constexpr int kMaxPrice = 1'000'000'000;

// Looks the field's text up in a name table by exact match, case included. A value that is not a
// string, or is not in the table, reaches the throw, whose message lists the names: "box" for a
// shape gives "must be one of Box, Sphere, Capsule, Cylinder".
template <class T, size_t N>
T Named(const JsonFields& f, std::string_view key, const std::array<std::pair<std::string_view, T>, N>& names) {
  const json& v = f.Get(key);
  if (v.is_string())
    for (const auto& [name, value] : names)
      if (v.get<std::string>() == name) return value;
  std::string allowed;
  for (const auto& [name, value] : names) allowed += (allowed.empty() ? "" : ", ") + std::string(name);
  throw JsonError{f.Path(key), "must be one of " + allowed};
}

constexpr std::array<std::pair<std::string_view, TexturePattern>, 4> kPatterns = {{{"Solid", TexturePattern::Solid},
                                                                                   {"Checker", TexturePattern::Checker},
                                                                                   {"Stripes", TexturePattern::Stripes},
                                                                                   {"Noise", TexturePattern::Noise}}};
constexpr std::array<std::pair<std::string_view, MeshKind>, 4> kShapes = {{{"Box", MeshKind::Box},
                                                                           {"Sphere", MeshKind::Sphere},
                                                                           {"Capsule", MeshKind::Capsule},
                                                                           {"Cylinder", MeshKind::Cylinder}}};

// The optional fields are written only when present; otherwise the texture keeps the values it was
// created with.
TexturePtr ParseTexture(const json& t, const std::string& name, const std::string& path) {
  JsonFields f(t, path, {"pattern", "primary", "secondary", "repeats"});
  auto texture = Texture::Create("skin_" + name, Named(f, "pattern", kPatterns), f.Rgb("primary"));
  if (f.Has("secondary")) texture->secondary = f.Rgb("secondary");
  if (f.Has("repeats")) texture->repeats = f.WholeNumber("repeats", 1, 64);
  return texture;
}

ItemPart ParsePart(const json& p, const std::string& path) {
  JsonFields f(p, path, {"shape", "size", "position", "color"});
  ItemPart part;
  part.shape = Named(f, "shape", kShapes);
  part.size = f.Size("size");
  part.position = f.Vector("position");
  part.color = f.Rgb("color");
  return part;
}

CatalogItem ParseItem(const json& it, bool isSkin, const std::string& path) {
  // The last allowed key depends on the category, so a skin that lists parts, or an object with a
  // texture, is refused as having an unknown field.
  JsonFields f(it, path, {"name", "price", "icon", "unlocked", isSkin ? "texture" : "parts"});
  CatalogItem item;
  item.name = f.Text("name");
  item.price = f.WholeNumber("price", 0, kMaxPrice);
  item.icon = f.Text("icon");
  if (f.Has("unlocked")) item.unlocked = f.Bool("unlocked");
  if (isSkin) {
    item.texture = ParseTexture(f.Get("texture"), item.name, f.Path("texture"));
  } else {
    // An empty list is accepted: such an item can be chosen but adds no shapes.
    const json& parts = f.List("parts", 0, 16);
    for (size_t i = 0; i < parts.size(); ++i) item.parts.push_back(ParsePart(parts[i], JsonItem(f.Path("parts"), i)));
  }
  return item;
}

// The plain item keeps the default price of 0, so it meets the rule that the first item is free.
// For objects it has no parts and attach stays "body".
CatalogCategory Fallback(bool isSkin) {
  CatalogCategory c;
  CatalogItem plain;
  plain.name = "Default";
  plain.icon = "item_default";
  if (isSkin)
    plain.texture =
        Texture::Create("skin_default", TexturePattern::Noise, {0.55f, 0.34f, 0.18f}, {0.39f, 0.24f, 0.13f});
  c.items.push_back(std::move(plain));
  return c;
}
}  // namespace

// Category 0 holds skins and takes no attach field; the others hold objects and must name one.
CatalogCategory ItemCatalog::ParseCategory(int category, const std::string& text, const std::string& source) {
  const bool isSkin = category == 0;
  try {
    const json doc = ParseJson(text, kItemLimits);
    JsonFields top = isSkin ? JsonFields(doc, "", {"items"}) : JsonFields(doc, "", {"attach", "items"});
    CatalogCategory result;
    if (!isSkin) {
      top.Choice("attach", {"body", "head", "eyes"});  // refuses any other part
      result.attach = top.Text("attach");
    }
    const json& items = top.List("items", 1, 64);
    for (size_t i = 0; i < items.size(); ++i) result.items.push_back(ParseItem(items[i], isSkin, JsonItem("items", i)));
    // The list was read with a minimum of one entry, so front() is valid here.
    if (result.items.front().price != 0) throw JsonError{"items[0].price", "must be 0: the first item is free"};
    return result;
  } catch (const JsonError& e) {
    // The partly filled result is dropped: an error in the sixth item also discards the five read
    // before it.
    Debug::LogError(source + ": " + e.Message() + "; the shop offers one plain item in this category");
    return Fallback(isSkin);
  }
}

// Position is a part's centre, so half its height is added: y 0.3 with height 0.2 tops out at 0.4.
// Starting from 0 means parts wholly below the attach point never give a negative result.
float CatalogCategory::TallestTop() const {
  float top = 0;
  for (const CatalogItem& item : items)
    for (const ItemPart& part : item.parts) top = std::max(top, part.position.y + part.size.y / 2);
  return top;
}

const ItemCatalog& ItemCatalog::Get() {
  // A function-local static is initialised once, even with several threads calling, so later
  // changes to the files are not seen until the process restarts.
  static const ItemCatalog catalog = [] {
    ItemCatalog c;
    // The same index picks the file's key, the parsing rules and the slot, so the order of
    // CategoryKeys must match the categories, with skins first.
    for (int i = 0; i < 4; ++i) {
      const std::string name = "items/" + std::string(PrefKeys::CategoryKeys[static_cast<size_t>(i)]);
      std::optional<std::string> text = Resources::Load(name, kItemLimits.maxBytes);
      // A resource that does not load is passed on as empty text, which is not valid JSON, and so
      // ends in the same fallback as a broken file.
      c.categories[static_cast<size_t>(i)] = ParseCategory(i, text ? *text : std::string(), name + ".json");
    }
    return c;
  }();
  return catalog;
}
