// One client connection on an event loop: TLS handshake, requests read within their limits and
// deadlines, answers from the router, keep-alive, and the refusals HTTP itself calls for.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <unordered_set>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/thread_pool.hpp>

#include "server/src/http_server.h"
#include "server/src/metrics.h"
#include "server/src/request_log.h"
#include "server/src/router.h"
#include "server/src/static_files.h"

namespace tarvix::server {

// What every connection of one server shares.
struct ServingContext {
  const Router& router;
  Metrics& metrics;
  std::function<bool()> healthy;
  const HttpOptions& options;
  RequestLog* log;  // none: requests go unlogged
  boost::asio::thread_pool& store;
  boost::asio::thread_pool& writes;  // operations that wait for a commit, apart from the reads
  boost::asio::thread_pool& hashing;
  std::atomic<bool>& stopping;
  const StaticFiles& web;  // the browser edition's files; empty when none are served
};

// A connection as its event loop sees it, for closing the idle ones on stop.
class Connection {
 public:
  virtual void CloseIfWaiting() = 0;  // cancels the reading of a next request

 protected:
  ~Connection() = default;
};

// The connections of one event loop; touched only on that loop's thread.
using ConnectionSet = std::unordered_set<Connection*>;

// Serves `socket` until the client leaves, a deadline passes or the server stops. With `tls`,
// the connection speaks TLS first.
boost::asio::awaitable<void> ServeConnection(ServingContext& serving, ConnectionSet& connections,
                                             boost::asio::ip::tcp::socket socket, boost::asio::ssl::context* tls);

}  // namespace tarvix::server
