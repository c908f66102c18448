/*
 * Turns a small JSON asset into checked address parts and joins them into page URLs on request.
 * Get loads the text once and hands it to Parse, which passes each field through Field with a
 * matching validator. A part that fails becomes an empty string, and WithId carries that emptiness
 * into the finished URL.
 */
#include "menus/DeploymentConfig.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Resources.h"

namespace {
constexpr const char* kAsset = "config/deployment.json";
// Far above the shipped file (five addresses).
constexpr JsonLimits kConfigLimits{.maxBytes = 64u << 10, .maxDepth = 4, .maxTextBytes = 2048, .maxEntries = 64};

bool IsWebAddress(const std::string& s) {
  if (!s.starts_with("https://") && !s.starts_with("http://")) return false;
  // Refuses spaces, control characters and every non-ASCII byte, which as unsigned char reads 0x80
  // or more.
  for (unsigned char c : s)
    if (c <= ' ' || c >= 0x7f || c == '?' || c == '#') return false;  // the query is ours to add
  return true;
}

// Identifiers go into a query unencoded, so only safe characters pass.
bool IsPlainName(const std::string& s) {
  if (s.empty()) return false;
  // The cast matters: std::isalnum is undefined for negative char values.
  for (char c : s)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-') return false;
  return true;
}

// A bad field costs only itself: the error is logged, an empty string comes back and Parse goes on
// with the next one.
std::string Field(const nlohmann::json& doc, const char* key, bool (*valid)(const std::string&),
                  const std::string& source) {
  auto it = doc.find(key);
  if (it == doc.end() || !it->is_string() || !valid(it->get<std::string>())) {
    Debug::LogError(source + ": field '" + key + "' is missing or not valid");
    return {};
  }
  return it->get<std::string>();
}

// IsWebAddress has already refused '?' in the page, so the one added here starts the query. With
// id "a.b" the page gains "?id=a.b".
std::string WithId(const std::string& page, const std::string& id) {
  return page.empty() || id.empty() ? std::string() : page + "?id=" + id;
}
}  // namespace

DeploymentConfig DeploymentConfig::Parse(const std::string& text, const std::string& source) {
  DeploymentConfig config;
  nlohmann::json doc;
  try {
    doc = ParseJson(text, kConfigLimits);
  } catch (const JsonError& e) {
    Debug::LogError(source + ": " + e.Message() + "; the outside pages stay closed");
    return config;
  }
  // A top-level array or number would hold none of the keys; stopping here logs one message in
  // place of five.
  if (!doc.is_object()) {
    Debug::LogError(source + ": not a JSON object; the outside pages stay closed");
    return config;
  }
  config.storePage = Field(doc, "storePage", IsWebAddress, source);
  config.applicationId = Field(doc, "applicationId", IsPlainName, source);
  config.privacyPolicy = Field(doc, "privacyPolicy", IsWebAddress, source);
  config.developerPage = Field(doc, "developerPage", IsWebAddress, source);
  config.developerId = Field(doc, "developerId", IsPlainName, source);
  return config;
}

const DeploymentConfig& DeploymentConfig::Get() {
  // The static runs its initialiser once, even with several threads calling. A failed load is kept
  // as well: the addresses then stay empty until the process restarts.
  static const DeploymentConfig config = [] {
    auto text = Resources::Load(kAsset, kConfigLimits.maxBytes);
    return text ? Parse(*text, kAsset) : DeploymentConfig{};
  }();
  return config;
}

std::string DeploymentConfig::StoreUrl() const { return WithId(storePage, applicationId); }
std::string DeploymentConfig::DeveloperUrl() const { return WithId(developerPage, developerId); }
