/*
 * Parses the text with pugixml and reduces the first Ad to a VastAd. A Wrapper yields the next
 * address, an InLine yields the picture, title and click address, and both pass through
 * CollectTracking. Broken input comes back as a VastParse with a reason, so the caller must look
 * at `kind` before using `ad`.
 */
#include "platform/ads/VastDocument.h"

#include <pugixml.hpp>

#include <cstring>

namespace {
// Text that is all blanks gives an empty string. For "  a b " the first kept index is 2 and the
// last 4, so 3 characters are copied.
std::string Trimmed(const char* text) {
  std::string_view s(text);
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return std::string(s.substr(first, last - first + 1));
}

bool IsWebAddress(const std::string& s) { return s.starts_with("https://") || s.starts_with("http://"); }

// A missing element reads as empty text, so callers can pass the result of child() unchecked.
std::string TextOf(pugi::xml_node node) { return Trimmed(node.text().get()); }

// Anything but an http(s) address is dropped silently, and the rest of the document still counts.
void AddAddress(std::vector<std::string>& list, pugi::xml_node node) {
  std::string url = TextOf(node);
  if (IsWebAddress(url)) list.push_back(std::move(url));
}

// Every element under `root`, depth first, without recursion (documents may nest deeply).
template <class Visit>
void ForEachElement(pugi::xml_node root, Visit visit) {
  pugi::xml_node node = root.first_child();
  while (node && node != root) {
    if (node.type() == pugi::node_element) visit(node);
    // Goes down first. From a leaf it climbs to the nearest ancestor with a next sibling and moves
    // there; reaching `root` ends the walk, so siblings of `root` are not visited.
    if (node.first_child()) {
      node = node.first_child();
      continue;
    }
    while (node != root && !node.next_sibling()) node = node.parent();
    if (node != root) node = node.next_sibling();
  }
}

void CollectTracking(pugi::xml_node body, VastAd& ad) {
  // Impressions are taken from direct children only, while the tracking elements below are found
  // at any depth.
  for (pugi::xml_node impression : body.children("Impression")) AddAddress(ad.impressions, impression);
  ForEachElement(body, [&](pugi::xml_node n) {
    const char* name = n.name();
    if (std::strcmp(name, "Tracking") == 0) {
      const std::string event = n.attribute("event").value();
      if (event == "start") AddAddress(ad.starts, n);
      if (event == "complete") AddAddress(ad.completes, n);
    } else if (std::strcmp(name, "ClickTracking") == 0 || std::strcmp(name, "NonLinearClickTracking") == 0 ||
               std::strcmp(name, "CompanionClickTracking") == 0) {
      AddAddress(ad.clickTrackings, n);
    }
  });
}

// The first NonLinear or Companion with a StaticResource.
bool FindStaticImage(pugi::xml_node body, VastAd& ad) {
  bool found = false;
  ForEachElement(body, [&](pugi::xml_node n) {
    // The walk cannot be stopped early, so once an image is found the remaining elements are
    // passed over.
    if (found) return;
    const bool nonLinear = std::strcmp(n.name(), "NonLinear") == 0;
    if (!nonLinear && std::strcmp(n.name(), "Companion") != 0) return;
    const std::string image = TextOf(n.child("StaticResource"));
    // Without a usable image address the search goes on to the next candidate.
    if (!IsWebAddress(image)) return;
    ad.imageUrl = image;
    const std::string click = TextOf(n.child(nonLinear ? "NonLinearClickThrough" : "CompanionClickThrough"));
    // A click address that is not http(s) leaves `clickThrough` empty, but the image is still
    // accepted.
    if (IsWebAddress(click)) ad.clickThrough = click;
    found = true;
  });
  return found;
}

// The kind is already Error by default, so only the reason is filled in.
VastParse Error(std::string reason) {
  VastParse p;
  p.reason = std::move(reason);
  return p;
}
}  // namespace

VastParse ParseVast(std::string_view text) {
  pugi::xml_document doc;
  const pugi::xml_parse_result loaded = doc.load_buffer(text.data(), text.size());
  if (!loaded)
    return Error(std::string("malformed VAST: ") + loaded.description() + " at byte " + std::to_string(loaded.offset));
  const pugi::xml_node root = doc.child("VAST");
  if (!root) return Error("not a VAST document (no VAST element)");
  // Only the first Ad counts; later ones are ignored.
  const pugi::xml_node adNode = root.child("Ad");
  if (!adNode) {
    VastParse empty;
    empty.kind = VastParse::Kind::Empty;
    empty.reason =
        root.child("Error") ? "no ad (the server sent an empty VAST with an error address)" : "no ad (empty VAST)";
    return empty;
  }
  VastParse p;
  // Needed because a fresh VastParse starts as an Error.
  p.kind = VastParse::Kind::Ad;
  // Wrapper is tested first, so an Ad holding both elements is treated as a wrapper.
  if (const pugi::xml_node wrapper = adNode.child("Wrapper")) {
    p.ad.wrapper = true;
    p.ad.adTagUri = TextOf(wrapper.child("VASTAdTagURI"));
    if (p.ad.adTagUri.empty()) return Error("a VAST wrapper without a VASTAdTagURI");
    // The next document comes from the web too: a server may not send us to a local file.
    if (!IsWebAddress(p.ad.adTagUri)) return Error("a VAST wrapper whose VASTAdTagURI is not an http(s) address");
    CollectTracking(wrapper, p.ad);
    return p;
  }
  const pugi::xml_node inLine = adNode.child("InLine");
  if (!inLine) return Error("a VAST ad with neither InLine nor Wrapper");
  if (!FindStaticImage(inLine, p.ad)) return Error("no static image creative (NonLinear or Companion StaticResource)");
  p.ad.title = TextOf(inLine.child("AdTitle"));
  CollectTracking(inLine, p.ad);
  return p;
}
