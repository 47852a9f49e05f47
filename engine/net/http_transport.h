// One blocking HTTP exchange, for worker threads: libcurl on the desktop, the browser's fetch in
// the web build. Internal to engine/net.
#pragma once

#include <optional>

#include "engine/net/http_client.h"

namespace engine::net_detail {

enum class Method { Get, Post, Probe };  // a probe asks for the head only

// None on any failure: no connection, time-out, refused certificate.
std::optional<HttpResponse> Perform(const HttpRequest& request, Method method);

}  // namespace engine::net_detail
