#pragma once
// The outside addresses of this deployment, read from the data asset "config/deployment.json"
// (assets/config/deployment.json) and never written in code:
//   storePage      the store's app page; the app is named by the query key `id`
//   applicationId  the app's identifier in the store
//   privacyPolicy  the privacy-policy document
//   developerPage  the store's developer page; the maker is named by the query key `id`
//   developerId    the maker's account name in the store
// A missing or broken file (a syntax error gives its line and column; a key given twice, a file
// over 64 kB or a text over 2 kB is refused), or a field that is not an http(s) address or a
// plain name, logs an error naming the file and the field and leaves that address empty; an
// empty address is never opened.
#include <string>

struct DeploymentConfig {
  std::string storePage;
  std::string applicationId;
  std::string privacyPolicy;
  std::string developerPage;
  std::string developerId;

  // Parses the document's text; `source` names it in messages.
  static DeploymentConfig Parse(const std::string& text, const std::string& source);
  // Loaded once per process from the asset.
  static const DeploymentConfig& Get();

  // storePage?id=applicationId, or empty when either part is missing.
  std::string StoreUrl() const;
  // developerPage?id=developerId, or empty when either part is missing.
  std::string DeveloperUrl() const;
};
