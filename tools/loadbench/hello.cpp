// The load benchmark's floor: the same HTTP library and event loops as tarvix-server, answering
// one fixed body to every request with no store, no JSON and no thread hop. What separates the
// server from this is the server's own work; what separates this from nginx is the library.
//   tarvix-loadbench-hello PORT BODY_FILE EVENT_THREADS
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>

#include "tools/loadbench/floor_args.h"

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;

namespace {

constexpr auto kNoThrow = asio::as_tuple(asio::use_awaitable);

asio::awaitable<void> Serve(tcp::socket socket, const std::string& body) {
  socket.set_option(tcp::no_delay(true));
  beast::tcp_stream stream(std::move(socket));
  beast::flat_buffer buffer;
  for (;;) {
    http::request<http::string_body> request;
    auto [readError, read] = co_await http::async_read(stream, buffer, request, kNoThrow);
    if (readError) break;
    http::response<http::string_body> response{http::status::ok, request.version()};
    response.set(http::field::content_type, "application/json");
    response.keep_alive(request.keep_alive());
    response.body() = body;
    response.prepare_payload();
    auto [writeError, written] = co_await http::async_write(stream, response, kNoThrow);
    if (writeError || !request.keep_alive()) break;
  }
}

asio::awaitable<void> Accept(tcp::acceptor& acceptor, std::vector<std::unique_ptr<asio::io_context>>& loops,
                             const std::string& body) {
  for (size_t next = 0;; next = (next + 1) % loops.size()) {
    auto [error, socket] = co_await acceptor.async_accept(loops[next]->get_executor(), kNoThrow);
    if (error) continue;
    asio::co_spawn(*loops[next], Serve(std::move(socket), body), asio::detached);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const FloorArgs args = ReadFloorArgs(argc, argv);
  std::vector<std::unique_ptr<asio::io_context>> loops;
  for (int i = 0; i < args.loops; ++i) loops.push_back(std::make_unique<asio::io_context>(1));
  tcp::acceptor acceptor(*loops[0], {asio::ip::make_address("127.0.0.1"), static_cast<asio::ip::port_type>(args.port)});
  acceptor.listen(asio::socket_base::max_listen_connections);
  asio::co_spawn(*loops[0], Accept(acceptor, loops, args.body), asio::detached);
  std::vector<std::thread> threads;
  for (auto& loop : loops)
    threads.emplace_back([&loop] {
      auto busy = asio::make_work_guard(*loop);  // a loop with no connection yet waits for one
      loop->run();
    });
  for (auto& thread : threads) thread.join();
}
