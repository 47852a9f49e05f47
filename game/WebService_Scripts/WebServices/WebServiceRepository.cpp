/*
 * Joins the configured base address with each operation's path. baseUrl and WebServicesUrls keep
 * their first result for the whole run, so a setting changed later has no effect on them.
 */
#include "WebService_Scripts/WebServices/WebServiceRepository.h"

#include "engine/util/settings.h"

namespace tarvix {

const std::string& WebServiceRepository::baseUrl() {
  // TARVIX_SERVER_URL (the "serverUrl" setting) names a local server; the settings file's
  // "serverAddress" is the default.
  static const std::string base = [] {
    std::string url = engine::Settings::Get("serverUrl");
    // Trailing slashes are cut because every path begins with one: "host/Tarvix/" would otherwise
    // give "host/Tarvix//api".
    if (url.empty()) url = engine::Settings::Get(engine::setting::kServerAddress);
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
  }();
  return base;
}

const std::vector<WebServiceRepository>& WebServiceRepository::WebServicesUrls() {
  static const std::vector<WebServiceRepository> table = TableFor(baseUrl());
  return table;
}

std::vector<WebServiceRepository> WebServiceRepository::TableFor(const std::string& base) {
  std::vector<WebServiceRepository> table;
  for (const WebServicePath& entry : kWebServicePaths) table.push_back({entry.name, base + std::string(entry.path)});
  return table;
}

}  // namespace tarvix
