// The browser's HTTP transport: a synchronous fetch, which the browser allows on a worker thread
// (the request layer only calls it from the runtime's workers). The browser's own certificate
// store decides whom to trust, so a request's caFile has no meaning here.
#include <emscripten/fetch.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/net/http_transport.h"

namespace engine::net_detail {
namespace {

struct FetchClose {
  void operator()(emscripten_fetch_t* fetch) const { emscripten_fetch_close(fetch); }
};

const char* MethodName(Method method) {
  switch (method) {
    case Method::Post: return "POST";
    case Method::Probe: return "HEAD";
    case Method::Get: break;
  }
  return "GET";
}

}  // namespace

std::optional<HttpResponse> Perform(const HttpRequest& request, Method method) {
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, MethodName(method));
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_SYNCHRONOUS;
  attr.timeoutMSecs = static_cast<unsigned long>(request.timeoutSeconds * 1000);
  std::vector<const char*> headers;  // name, value, ..., null
  for (const auto& [name, value] : request.headers) {
    headers.push_back(name.c_str());
    headers.push_back(value.c_str());
  }
  headers.push_back(nullptr);
  attr.requestHeaders = headers.data();
  if (method == Method::Post) {
    attr.requestData = request.body.data();
    attr.requestDataSize = request.body.size();
  }
  std::unique_ptr<emscripten_fetch_t, FetchClose> fetch(emscripten_fetch(&attr, request.url.c_str()));
  // Status 0 is the browser's word for no answer at all: refused, unreachable or timed out.
  if (!fetch || fetch->status == 0) return std::nullopt;
  HttpResponse response;
  response.status = fetch->status;
  if (fetch->data != nullptr) response.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
  return response;
}

}  // namespace engine::net_detail
