/*
 * Fills the current engine's ad fields from the bundled configuration text. Init guards
 * ResetToBuiltIn, which writes the defaults and then hands the asset's text to ApplyConfig. That
 * parses the text and passes each key through Reader with a check of its own, so one refused value
 * is reported without stopping the others.
 */
#include "ads/AddIds.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "ads/AdsConfigFile.h"
#include "platform/core/Debug.h"
#include "platform/core/Resources.h"
#include "platform/net/HttpClient.h"

namespace {

// Upper-case hex is refused. The lambda takes unsigned char because isdigit is undefined for
// negative values.
bool IsUnitId(const std::string& s) {
  return s.size() == 16 &&
         std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) || (c >= 'a' && c <= 'f'); });
}

// The AdMob form: ca-app-pub-<16 digits>~<10 digits>.
bool IsAdmobAppId(const std::string& s) {
  const std::string prefix = "ca-app-pub-";
  // The prefix takes indexes 0 to 10, the digits 11 to 26, the tilde 27 and the last digits 28 to
  // 37, so 11 + 16 + 1 + 10 = 38. The size test comes first so that s[27] exists.
  if (s.size() != 38 || !s.starts_with(prefix) || s[27] != '~') return false;
  for (std::size_t i = prefix.size(); i < s.size(); ++i)
    if (i != 27 && !std::isdigit(static_cast<unsigned char>(s[i]))) return false;
  return true;
}

// Refuses control characters only: an empty text passes, and so do bytes from 0x80 up, which lets
// UTF-8 names through.
bool IsPlainText(const std::string& s) {
  return std::none_of(s.begin(), s.end(), [](unsigned char c) { return c < ' ' || c == 0x7f; });
}

// Empty passes because it selects the house network. The prefix test refuses a file address here,
// though JsonLink may be one.
bool IsWebAddressOrEmpty(const std::string& s) {
  return s.empty() || ((s.starts_with("https://") || s.starts_with("http://")) && HttpClient::IsAllowedAddress(s));
}

// An address as written, or a bundled asset's name turned into its file address.
bool ResolveDocumentLink(std::string& s) {
  if (s.empty() || HttpClient::IsAllowedAddress(s)) return true;
  // The name is checked before the join below, because operator/ lets an absolute right-hand path
  // replace the folder.
  if (!Resources::IsValidName(s)) return false;
  s = "file://" + (Resources::assetFolder() / s).lexically_normal().string();
  return true;
}

// Keeps references to the document and the source name, so both must outlive it. A field is
// written only after its check has passed.
class Reader {
 public:
  Reader(const nlohmann::json& doc, const std::string& source) : doc_(doc), source_(source) {}

  bool Text(const char* key, std::string& field, bool (*valid)(const std::string&)) {
    auto it = doc_.find(key);
    // The type test must come before get, which throws on a value that is not a string.
    if (it == doc_.end() || !it->is_string() || !valid(it->get<std::string>())) return Refuse(key);
    field = it->get<std::string>();
    return true;
  }
  void Int(const char* key, std::int32_t& field) {
    auto it = doc_.find(key);
    // The range is tested on the JSON value because get would narrow without an error: 2147483648
    // is refused. So is 4.0, which JSON parsing stores as a floating-point number.
    if (it == doc_.end() || !it->is_number_integer() || *it < INT32_MIN || *it > INT32_MAX) {
      Refuse(key);
      return;
    }
    field = it->get<std::int32_t>();
  }
  void Link(const char* key, std::string& field) {
    // Text writes to a local, so a link that passes the text check but cannot be resolved leaves
    // the field unchanged. Text has already reported its own refusals.
    std::string value;
    if (!Text(key, value, IsPlainText)) return;
    if (!ResolveDocumentLink(value)) {
      Refuse(key);
      return;
    }
    field = value;
  }

 private:
  bool Refuse(const char* key) {
    Debug::Report(source_ + ": field '" + key + "' is missing or not valid; its built-in default stays");
    return false;
  }
  const nlohmann::json& doc_;
  const std::string& source_;
};
}  // namespace

// Does not restore defaults first: a refused or missing key leaves what the field held before the
// call, which is the default when ResetToBuiltIn is the caller.
void AddIds::ApplyConfig(const std::string& text, const std::string& source) {
  std::string problem;
  const nlohmann::json doc = TryParseJson(text, kAdsConfigLimits, problem);
  if (!problem.empty()) Debug::LogError(source + ": " + problem);
  if (!doc.is_object()) {
    Debug::Report(source + ": not a JSON object; the ad configuration keeps its built-in defaults");
    return;
  }
  Reader r(doc, source);
  r.Text("AdmobAppId", AdmobAppId, IsAdmobAppId);
  r.Text("AppLovinInterstitialId", AppLovinInterstitialId, IsUnitId);
  r.Text("AppLovinRVId", AppLovinRVId, IsUnitId);
  r.Text("AppLovinNativeBannerId", AppLovinNativeBannerId, IsUnitId);
  r.Text("AppLovinBannerId", AppLovinBannerId, IsUnitId);
  r.Text("AppLovinAOId", AppLovinAOId, IsUnitId);
  r.Text("AppLovinAOIntId", AppLovinAOIntId, IsUnitId);
  r.Text("AppName", AppName, IsPlainText);
  r.Text("Package", Package, IsPlainText);
  r.Text("Version", Version, IsPlainText);
  r.Int("Bundle", Bundle);
  r.Text("AppleAppID", AppleAppID, IsPlainText);
  r.Link("JsonLink", JsonLink);
  r.Int("AdsMissCount", AdsMissCount);
  r.Text("AdServer", AdServer, IsWebAddressOrEmpty);
}

// Copies field by field instead of assigning a whole AdsState, because the state also holds the
// pending reward, the request count and the registered seams, which must survive. A new
// configuration field needs a line both here and in ApplyConfig.
void AddIds::ResetToBuiltIn() {
  AdsState& state = AdsState::Current();
  const AdsState defaults;
  state.AdmobAppId = defaults.AdmobAppId;
  state.AppLovinInterstitialId = defaults.AppLovinInterstitialId;
  state.AppLovinRVId = defaults.AppLovinRVId;
  state.AppLovinNativeBannerId = defaults.AppLovinNativeBannerId;
  state.AppLovinBannerId = defaults.AppLovinBannerId;
  state.AppLovinAOId = defaults.AppLovinAOId;
  state.AppLovinAOIntId = defaults.AppLovinAOIntId;
  state.AppName = defaults.AppName;
  state.Package = defaults.Package;
  state.Version = defaults.Version;
  state.Bundle = defaults.Bundle;
  state.AppleAppID = defaults.AppleAppID;
  state.JsonLink = defaults.JsonLink;
  state.AdsMissCount = defaults.AdsMissCount;
  state.AdServer = defaults.AdServer;
  if (auto text = Resources::Load(kAdsConfigAsset, kAdsConfigLimits.maxBytes)) ApplyConfig(*text, kAdsConfigAsset);
}

void AddIds::Init() {
  bool& read = AdsState::Current().idsRead;
  if (read) return;
  // Marked before the read, so a file that could not be used is not tried again by a later Init.
  read = true;
  ResetToBuiltIn();
}
