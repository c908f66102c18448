#include "app/PrefsCommand.h"

#include <cmath>
#include <cstdint>
#include <ostream>

#include "app/NumberText.h"
#include "game/PrefKeys.h"
#include "platform/core/Debug.h"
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

// The type a value set from the command line must have: the key table's, else the type the key
// holds already; none for a new key the game does not know.
std::optional<PrefKeys::Type> WantedType(std::string_view key, const std::optional<PrefValue>& existing) {
  if (auto type = PrefKeys::TypeOf(key)) return type;
  if (!existing) return std::nullopt;
  return std::holds_alternative<float>(*existing) ? PrefKeys::Type::Float : PrefKeys::Type::Int;
}

// The value `text` stands for as that type (without one: an integer literal is an int, any other
// number a float); or why it is refused.
std::variant<PrefValue, std::string> ParseValue(std::string_view text, std::optional<PrefKeys::Type> type) {
  const std::string quoted = "'" + std::string(text) + "'";
  if (type != PrefKeys::Type::Float && IsIntegerLiteral(text)) {
    if (auto i = ParseNumber<std::int32_t>(text)) return *i;
    return quoted + " is out of the 32-bit int range";
  }
  if (type == PrefKeys::Type::Int) return "the key holds an int and " + quoted + " is not a whole number";
  if (auto f = ParseNumber<float>(text); f && std::isfinite(*f)) return *f;
  return type ? "the key holds a float and " + quoted + " is not a float" : quoted + " is not a number";
}

// Why a key given on the command line is refused, or empty when it is fine.
std::string KeyProblem(std::string_view key) {
  if (key.empty()) return "a key must not be empty";
  if (key.size() > kMaxPrefKeyBytes) return "a key is at most " + std::to_string(kMaxPrefKeyBytes) + " bytes";
  for (char c : key)
    if (IsControlCharacter(c)) return "a key must not contain control characters";
  return {};
}

void PrintEntry(std::ostream& out, std::string_view key, const PrefValue& v) {
  out << PrintableText(key) << ' ' << TypeName(v) << ' ' << ValueText(v) << '\n';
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
  if (wanted > 2) {
    if (std::string problem = KeyProblem(words[2]); !problem.empty()) {
      err << "quillfen: '" << PrintableText(words[2]) << "' is refused: " << problem << '\n';
      return 2;
    }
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
  auto parsed = ParseValue(words[3], WantedType(key, store->Get(key)));
  if (auto* error = std::get_if<std::string>(&parsed)) {
    err << "quillfen: cannot set '" << key << "': " << *error << '\n';
    return 2;
  }
  store->Set(key, std::get<PrefValue>(parsed));
  if (!store->lastWriteSaved()) {
    err << "quillfen: '" << key << "' was not saved: " << store->SaveProblem() << '\n';
    return 1;
  }
  PrintEntry(out, key, std::get<PrefValue>(parsed));
  return 0;
}
