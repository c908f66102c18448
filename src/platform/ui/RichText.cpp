/*
 * Scans the text from tag to tag and emits the stretch before each as a run in the style on top of
 * a stack. An opening tag pushes a changed copy of the current style and its closing tag pops it,
 * while a second stack of tag names checks the nesting. Whatever ApplyTag refuses goes out as
 * ordinary text in the current style.
 */
#include "platform/ui/RichText.h"

#include <array>
#include <charconv>
#include <utility>

namespace {

struct NamedColor {
  std::string_view name;
  unsigned rgb;
};
// The markup's colour names.
constexpr std::array<NamedColor, 22> kNamed{{
    {"aqua", 0x00ffff},     {"black", 0x000000},   {"blue", 0x0000ff},   {"brown", 0xa52a2a},  {"cyan", 0x00ffff},
    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff}, {"green", 0x008000},  {"grey", 0x808080},   {"lightblue", 0xadd8e6},
    {"lime", 0x00ff00},     {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"navy", 0x000080},   {"olive", 0x808000},
    {"orange", 0xffa500},   {"purple", 0x800080},  {"red", 0xff0000},    {"silver", 0xc0c0c0}, {"teal", 0x008080},
    {"white", 0xffffff},    {"yellow", 0xffff00},
}};

Color FromBytes(unsigned rgb, unsigned alpha = 255) {
  return {((rgb >> 16) & 0xff) / 255.f, ((rgb >> 8) & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha / 255.f};
}

struct Style {
  std::optional<Color> color;
  bool bold = false, italic = false;
  int size = 0;
};

// Applies one tag to the style stack; false when the tag is not markup.
bool ApplyTag(std::string_view tag, std::vector<Style>& stack, std::vector<std::string_view>& open) {
  bool closing = !tag.empty() && tag.front() == '/';
  if (closing) {
    tag.remove_prefix(1);
    // Only the innermost open tag can be closed: in "<b><i>x</b>" the "</b>" stays as text and
    // both styles go on.
    if (open.empty() || open.back() != tag) return false;
    open.pop_back();
    stack.pop_back();
    return true;
  }
  std::string_view name = tag.substr(0, tag.find('='));
  std::string_view value = name.size() < tag.size() ? tag.substr(name.size() + 1) : std::string_view{};
  // Starting from a copy lets nested tags add up, such as bold inside a colour.
  Style next = stack.back();
  if (name == "b" && value.empty()) {
    next.bold = true;
  } else if (name == "i" && value.empty()) {
    next.italic = true;
  } else if (name == "color") {
    auto c = ParseRichTextColor(value);
    if (!c) return false;
    next.color = c;
  } else if (name == "size") {
    int n = 0;
    auto [end, err] = std::from_chars(value.data(), value.data() + value.size(), n);
    // The whole value must be a positive number, so "12px", "0" and a quoted size are refused.
    if (err != std::errc() || end != value.data() + value.size() || n <= 0) return false;
    next.size = n;
  } else {
    return false;
  }
  // Both stacks change only after the tag is accepted, which keeps the style stack exactly one
  // entry longer than the name stack.
  stack.push_back(next);
  open.push_back(name);
  return true;
}

void Append(std::vector<TextRun>& runs, const Style& s, std::string_view text) {
  if (text.empty()) return;
  // Equal neighbours merge, so a refused tag rejoins the text around it: "a<x>b" comes out as one
  // run.
  if (!runs.empty() && runs.back().color == s.color && runs.back().bold == s.bold && runs.back().italic == s.italic &&
      runs.back().size == s.size) {
    runs.back().text += text;
    return;
  }
  runs.push_back({std::string(text), s.color, s.bold, s.italic, s.size});
}

}  // namespace

std::optional<Color> ParseRichTextColor(std::string_view value) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  if (!value.empty() && value.front() == '#') {
    std::string_view hex = value.substr(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    unsigned bits = 0;
    auto [end, err] = std::from_chars(hex.data(), hex.data() + hex.size(), bits, 16);
    if (err != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
    // With eight digits the last two are alpha: "#ff000080" splits into ff0000 and 80, a red with
    // alpha 128/255.
    return hex.size() == 6 ? FromBytes(bits) : FromBytes(bits >> 8, bits & 0xff);
  }
  // The match is exact and case-sensitive, so "Red" is not found.
  for (const NamedColor& n : kNamed)
    if (n.name == value) return FromBytes(n.rgb);
  return std::nullopt;
}

std::vector<TextRun> ParseRichText(std::string_view text, bool richText) {
  std::vector<TextRun> runs;
  if (!richText) {
    Append(runs, {}, text);
    return runs;
  }
  // The bottom entry is the unstyled default. It is never popped, because a closing tag needs an
  // open one, so back() always has an entry.
  std::vector<Style> stack{Style{}};
  std::vector<std::string_view> open;
  size_t i = 0;
  while (i < text.size()) {
    size_t lt = text.find('<', i);
    if (lt == std::string_view::npos) break;
    size_t gt = text.find('>', lt);
    // A "<" with no ">" after it ends the scan, and the final Append keeps the rest as written.
    if (gt == std::string_view::npos) break;
    Append(runs, stack.back(), text.substr(i, lt - i));
    std::string_view tag = text.substr(lt + 1, gt - lt - 1);
    if (!ApplyTag(tag, stack, open)) Append(runs, stack.back(), text.substr(lt, gt - lt + 1));
    i = gt + 1;
  }
  Append(runs, stack.back(), text.substr(i));
  return runs;
}
