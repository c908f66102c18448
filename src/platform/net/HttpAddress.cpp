// Which addresses a transfer may start with; the same on every target.
#include "platform/net/HttpClient.h"

#include <algorithm>
#include <cctype>

bool HttpClient::IsAllowedAddress(const std::string& url) {
  const auto colon = url.find("://");
  std::string scheme = colon == std::string::npos ? std::string() : url.substr(0, colon);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  if (scheme != "http" && scheme != "https" && scheme != "file") return false;
  return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}
