// The endpoint table: every operation with its full address under the server's base address.
#pragma once

#include <string>
#include <vector>

#include "WebService_Scripts/Models/WebServiceName.h"

namespace tarvix {

struct WebServiceRepository {
  WebServiceName webServiceName = WebServiceName::GetInitialData;
  std::string Url;

  static const std::string& baseUrl();                               // the setting, read once
  static const std::vector<WebServiceRepository>& WebServicesUrls();  // built once, in operation order
  static std::vector<WebServiceRepository> TableFor(const std::string& base);  // the same table for any base
};

}  // namespace tarvix
