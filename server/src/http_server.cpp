/*
 * Runs the server's event loops, one thread each, from listening to an orderly stop. Bind() must
 * come before Serve(), which starts the accepting coroutine on the first loop and blocks until a
 * stop is complete. Stop() sets the shared flags, then posts the closing work to each loop,
 * because the acceptor and the connection sets belong to their loops' threads. The mutex and
 * condition variable carry the stop request to Serve() and guard the count of finished loops.
 */
#include "server/src/http_server.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/as_tuple.hpp>
#include <openssl/ssl.h>

#include "server/src/http_connection.h"
#include "server/src/options.h"
#include "server/src/request_log.h"

namespace tarvix::server {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

// Reading, parsing and sending are most of a quick read's CPU: on 15 processors 3 loops held
// GetInitialData near 150,000 a second however hard it was pushed, 7 near 250,000.
int DefaultEventThreads() { return static_cast<int>(std::clamp(Processors() / 2, 1u, 8u)); }

asio::ssl::context TlsContext(const TlsFiles& files) {
  asio::ssl::context context(asio::ssl::context::tls_server);
  context.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                      asio::ssl::context::no_sslv3 | asio::ssl::context::single_dh_use);
  SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
  boost::system::error_code error;
  context.use_certificate_chain_file(files.certificate, error);
  if (!error) context.use_private_key_file(files.key, asio::ssl::context::pem, error);
  if (error) throw std::runtime_error("cannot load the TLS certificate " + files.certificate + ": " + error.message());
  return context;
}

// One event loop with the connections it serves. The work guard keeps run() from returning while
// the loop has nothing to do, until Stop() resets it.
struct Loop {
  ConnectionSet connections;  // before the context: frames it destroys take themselves out
  asio::io_context context{1};
  asio::executor_work_guard<asio::io_context::executor_type> busy = asio::make_work_guard(context);
};

}  // namespace

int DefaultHashThreads() { return static_cast<int>(Processors()); }

bool IsLoopbackHost(const std::string& host) {
  return host == "127.0.0.1" || host == "::1" || host == "localhost" || host.rfind("127.", 0) == 0;
}

// The serving member holds references to the options, the pools, the stopping flag and web, so it
// is declared after them, and an Impl must stay at one address for its whole life.
struct HttpServer::Impl {
  HttpOptions options;
  std::optional<RequestLog> log;  // outlives the loops, whose connections write to it
  std::optional<asio::ssl::context> tls;
  std::atomic<bool> stopping{false};
  std::vector<std::unique_ptr<Loop>> loops;
  std::optional<tcp::acceptor> acceptor;  // on the first loop
  asio::thread_pool store, writes, hashing;  // after the loops: their last answers post to them
  StaticFiles web;
  ServingContext serving;

  std::mutex mutex;
  std::condition_variable changed;
  bool stopRequested = false;
  size_t loopsDone = 0;

  Impl(const Router& router, Metrics& metrics, std::function<bool()> healthy, HttpOptions o)
      : options(std::move(o)),
        store(static_cast<size_t>(std::max(1, options.storeThreads))),
        writes(static_cast<size_t>(std::max(1, options.writeThreads))),
        hashing(static_cast<size_t>(options.hashThreads > 0 ? options.hashThreads : DefaultHashThreads())),
        web(options.webRoot.empty() ? StaticFiles() : StaticFiles(options.webRoot)),
        serving{router, metrics, std::move(healthy), options, nullptr, store, writes, hashing, stopping, web} {
    if (options.logRequests) serving.log = &log.emplace();
    if (options.tls) tls.emplace(TlsContext(*options.tls));
    else if (!IsLoopbackHost(options.host)) throw std::runtime_error("plain HTTP is served on a loopback address only");
    const int threads = options.eventThreads > 0 ? options.eventThreads : DefaultEventThreads();
    for (int i = 0; i < threads; ++i) loops.push_back(std::make_unique<Loop>());
  }

  // Runs on the first loop and deals sockets out in turn: with 3 loops, to 0, 1, 2, then 0 again.
  // Errors come back as values, so a failed accept does not end the coroutine.
  asio::awaitable<void> Accept() {
    constexpr auto noThrow = asio::as_tuple(asio::use_awaitable);
    for (size_t next = 0; !stopping; next = (next + 1) % loops.size()) {
      Loop& loop = *loops[next];
      auto [error, socket] = co_await acceptor->async_accept(loop.context.get_executor(), noThrow);
      // Stop() closes the acceptor, which ends the wait with an error; this check comes first so
      // that a normal stop is not logged as a failure.
      if (stopping) break;
      if (error) {
        // Out of descriptors or memory: the connections that hold them will end; try again soon.
        std::fprintf(stderr, "{\"level\":\"error\",\"accept\":\"%s\"}\n", error.message().c_str());
        asio::steady_timer pause(acceptor->get_executor(), std::chrono::milliseconds(50));
        co_await pause.async_wait(noThrow);
        continue;
      }
      // The coroutine runs on the chosen loop's thread, where that loop's connection set may be
      // touched. The accepted socket carries the loop's concrete executor type and is converted to
      // the general tcp::socket here.
      asio::co_spawn(loop.context, ServeConnection(serving, loop.connections, tcp::socket(std::move(socket)), tls ? &*tls : nullptr),
                     asio::detached);
    }
  }
};

HttpServer::HttpServer(const Router& router, Metrics& metrics, std::function<bool()> healthy, HttpOptions options)
    : impl_(std::make_unique<Impl>(router, metrics, std::move(healthy), std::move(options))) {}

// Serve() must have returned before this runs, as its threads use the Impl. The pools are joined
// while the loops still exist, since late answers post to them.
HttpServer::~HttpServer() {
  Stop();
  impl_->store.join();
  impl_->writes.join();
  impl_->hashing.join();
}

int HttpServer::Bind() {
  Impl& impl = *impl_;
  const std::string where = impl.options.host + ":" + std::to_string(impl.options.port);
  try {
    tcp::resolver resolver(impl.loops[0]->context);
    const auto endpoint = resolver.resolve(impl.options.host, std::to_string(impl.options.port)).begin()->endpoint();
    tcp::acceptor& acceptor = impl.acceptor.emplace(impl.loops[0]->context);
    acceptor.open(endpoint.protocol());
    acceptor.set_option(tcp::acceptor::reuse_address(true));
    acceptor.bind(endpoint);
    acceptor.listen(asio::socket_base::max_listen_connections);  // the system's limit, not a handful
    // With port 0 the system picks the port, so the number is asked of the socket, not taken from
    // the options.
    return acceptor.local_endpoint().port();
  } catch (const boost::system::system_error& error) {
    throw std::runtime_error("cannot listen on " + where + ": " + error.code().message());
  }
}

void HttpServer::Serve() {
  Impl& impl = *impl_;
  if (!impl.acceptor) throw std::logic_error("Serve() before Bind()");
  asio::co_spawn(impl.loops[0]->context, impl.Accept(), asio::detached);
  std::vector<std::thread> threads;
  for (auto& loop : impl.loops)
    threads.emplace_back([&impl, &loop] {
      loop->context.run();
      std::lock_guard lock(impl.mutex);
      ++impl.loopsDone;
      impl.changed.notify_all();
    });
  {
    std::unique_lock lock(impl.mutex);
    // The predicate also covers a Stop() that came before Serve(): the wait then ends at once.
    impl.changed.wait(lock, [&] { return impl.stopRequested; });
    const auto grace = std::chrono::duration<double>(impl.options.stopGraceSeconds);
    if (!impl.changed.wait_for(lock, grace, [&] { return impl.loopsDone == impl.loops.size(); }))
      for (auto& loop : impl.loops) loop->context.stop();  // a request that outlasts the grace is cut off
  }
  // The lock is released by now: a loop cut off above still needs the mutex to count itself as
  // done before its thread can end.
  for (auto& thread : threads) thread.join();
}

void HttpServer::Stop() {
  Impl& impl = *impl_;
  {
    std::lock_guard lock(impl.mutex);
    // A later call, such as the destructor's after an explicit Stop(), does nothing.
    if (impl.stopRequested) return;
    impl.stopRequested = true;
    // Set before the close is posted, so the accepting coroutine finds it true when its wait is
    // cancelled.
    impl.stopping = true;
    impl.changed.notify_all();
  }
  asio::post(impl.loops[0]->context, [&impl] {
    boost::system::error_code ignored;
    if (impl.acceptor) impl.acceptor->close(ignored);
  });
  for (auto& loop : impl.loops)
    asio::post(loop->context, [&loop] {
      for (Connection* connection : loop->connections) connection->CloseIfWaiting();
      // Without the guard, run() returns once the loop's last work has ended.
      loop->busy.reset();
    });
}

}  // namespace tarvix::server
