#include "app/PrefsCommand.h"

#include <cmath>
#include <cstdint>
#include <ostream>

#include "app/NumberText.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/SqlitePrefStore.h"

namespace {
constexpr const char* kUsage = "usage: quillfen [--data-dir DIR] prefs list | get KEY | set KEY VALUE\n";

const char* TypeName(const PrefValue& v) { return std::holds_alternative<std::int32_t>(v) ? "int" : "float"; }

std::string ValueText(const PrefValue& v) {
  return std::visit([](auto x) { return FormatNumber(x); }, v);
}

bool IsIntegerLiteral(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The value `text` stands for, given the type the key holds already (if any); or why it is refused.
std::variant<PrefValue, std::string> ParseValue(std::string_view text, const std::optional<PrefValue>& existing) {
  const bool keepsFloat = existing && std::holds_alternative<float>(*existing);
  const bool keepsInt = existing && !keepsFloat;
  if (!keepsFloat && IsIntegerLiteral(text)) {
    if (auto i = ParseNumber<std::int32_t>(text)) return *i;
    return "'" + std::string(text) + "' is out of the 32-bit int range";
  }
  if (keepsInt) return "the key holds an int and '" + std::string(text) + "' is not a whole number";
  if (auto f = ParseNumber<float>(text); f && std::isfinite(*f)) return *f;
  return "'" + std::string(text) + "' is not a number";
}

void PrintEntry(std::ostream& out, std::string_view key, const PrefValue& v) {
  out << key << ' ' << TypeName(v) << ' ' << ValueText(v) << '\n';
}
}  // namespace

int RunPrefsCommand(const AppOptions& options, std::ostream& out, std::ostream& err) {
  const auto& words = options.command;  // "prefs" ACTION ARGS...
  const std::string action = words.size() > 1 ? words[1] : "";
  const size_t wanted = action == "list" ? 2 : action == "get" ? 3 : action == "set" ? 4 : 0;
  if (wanted == 0 || words.size() != wanted) {
    err << "quillfen: " << kUsage;
    return 2;
  }
  auto store = SqlitePrefStore::Open(ResolveDataFolder(options.dataDir));
  if (!store) return 1;  // the reason is logged

  if (action == "list") {
    for (const auto& [key, value] : store->All()) PrintEntry(out, key, value);
    return 0;
  }
  const std::string& key = words[2];
  if (action == "get") {
    auto value = store->Get(key);
    if (!value) {
      err << "quillfen: '" << key << "' is not set in " << store->Describe() << '\n';
      return 1;
    }
    out << ValueText(*value) << '\n';
    return 0;
  }
  auto parsed = ParseValue(words[3], store->Get(key));
  if (auto* error = std::get_if<std::string>(&parsed)) {
    err << "quillfen: cannot set '" << key << "': " << *error << '\n';
    return 2;
  }
  store->Set(key, std::get<PrefValue>(parsed));
  if (!store->lastWriteSaved()) return 1;  // the reason is logged
  PrintEntry(out, key, std::get<PrefValue>(parsed));
  return 0;
}
