#include "server/src/http_connection.h"

#include <array>
#include <chrono>
#include <ctime>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/async_result.hpp>
#include <boost/asio/execution/outstanding_work.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>

namespace tarvix::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using ErrorCode = boost::system::error_code;
using Request = http::request<http::string_body>;
using Seconds = std::chrono::duration<double>;

constexpr auto kNoThrow = asio::as_tuple(asio::use_awaitable);
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
// After a refusal the rest of what the client sends is read and dropped for a moment, so that
// closing does not reset the connection before the client has read the refusal.
constexpr size_t kDrainBytes = 256 * 1024;
constexpr double kDrainSeconds = 1;

// Runs `work` on `pool` and resumes the caller on its own event loop with the result; the loop
// counts the work as pending, so it does not stop meanwhile.
template <class Work, class Result = std::invoke_result_t<Work&>>
asio::awaitable<Result> OnPool(asio::thread_pool& pool, Work work) {
  auto initiate = [&pool](auto handler, Work task) {
    auto loop = asio::prefer(asio::get_associated_executor(handler), asio::execution::outstanding_work.tracked);
    asio::post(pool, [handler = std::move(handler), task = std::move(task), loop = std::move(loop)]() mutable {
      std::exception_ptr failure;
      Result result{};
      try {
        result = task();
      } catch (...) {
        failure = std::current_exception();
      }
      asio::post(loop, [handler = std::move(handler), failure, result = std::move(result)]() mutable {
        std::move(handler)(failure, std::move(result));
      });
    });
  };
  co_return co_await asio::async_initiate<const asio::use_awaitable_t<>, void(std::exception_ptr, Result)>(
      initiate, asio::use_awaitable, std::move(work));
}

std::string_view PathOf(std::string_view target) { return target.substr(0, target.find('?')); }

struct Reply {
  int status = 200;
  std::string body;
  const char* contentType = "application/json";
  std::shared_ptr<const std::string> page = {};  // a file of the browser edition, sent in place of `body`

  std::string_view Body() const { return page ? std::string_view(*page) : std::string_view(body); }
};

// The head of an answer, written by hand: every answer has the same few fields, and Beast's
// general fields and serializer took more CPU than the rest of sending a quick read's answer.
std::string HeadOf(const Reply& reply, unsigned version, bool keepAlive) {
  std::string head;
  head.reserve(320);
  head.append(version == 10 ? "HTTP/1.0 " : "HTTP/1.1 ").append(std::to_string(reply.status)).append(" ");
  head.append(http::obsolete_reason(static_cast<http::status>(reply.status)));
  head.append("\r\nContent-Type: ").append(reply.contentType);
  head.append(reply.page ? "\r\nCache-Control: no-cache" : "\r\nCache-Control: no-store");
  if (reply.page) {
    // The game runs threads, which a browser allows only in a page isolated from other origins.
    head.append("\r\nCross-Origin-Opener-Policy: same-origin\r\nCross-Origin-Embedder-Policy: require-corp"
                "\r\nCross-Origin-Resource-Policy: same-origin");
  }
  head.append("\r\nContent-Length: ").append(std::to_string(reply.Body().size()));
  if (version == 10 && keepAlive) head.append("\r\nConnection: keep-alive");
  if (version != 10 && !keepAlive) head.append("\r\nConnection: close");
  head.append("\r\n\r\n");
  return head;
}

class Exchange {
 public:
  Exchange(ServingContext& serving, std::string remote) : serving_(serving), remote_(std::move(remote)) {}

  // The answer to a whole request.
  asio::awaitable<Reply> Answer(const Request& request) {
    const std::string_view path = PathOf(request.target());
    if (request.method() == http::verb::get && path == "/health") {
      const bool ok = co_await OnPool(serving_.store, [this] { return serving_.healthy(); });
      co_return Reply{ok ? 200 : 503, ok ? R"({"status":"ok"})" : R"({"status":"store unavailable"})"};
    }
    if (request.method() == http::verb::get && path == "/metrics")
      co_return Reply{200, serving_.metrics.Render(), "text/plain; version=0.0.4"};
    if (request.method() == http::verb::get) {
      if (auto file = serving_.web.Find(path)) co_return Reply{200, {}, file->contentType, std::move(file->body)};
    }
    const auto started = std::chrono::steady_clock::now();
    const auto operation = serving_.router.OperationAt(path);
    auto dispatch = [this, &request, path, source = Source(request)] {
      return serving_.router.Dispatch(request.method_string(), path, request.body(), source);
    };
    // Unknown paths and wrong methods are answered without the store, so here. (Each co_await
    // stands alone: GCC 12 miscompiles one inside a conditional expression.)
    RouteAnswer answer;
    if (!operation || request.method() != http::verb::post) answer = dispatch();
    else if (HashesPasswords(*operation)) answer = co_await OnPool(serving_.hashing, dispatch);
    else if (MostlyWrites(*operation)) answer = co_await OnPool(serving_.writes, dispatch);
    else answer = co_await OnPool(serving_.store, dispatch);
    Record(request.method_string(), path, answer, Seconds(std::chrono::steady_clock::now() - started).count());
    co_return Reply{answer.status, std::move(answer.body)};
  }

  // The answer to a request refused before it was whole: `status` 400, 413 or 431.
  Reply Refuse(int status, std::string_view method, std::string_view path) {
    RouteAnswer answer = Router::Refusal(status);
    Record(method, path, answer, 0);
    return {answer.status, std::move(answer.body)};
  }

 private:
  // The client's address for the per-address limits: the peer, or behind trusted proxies what
  // they forwarded.
  std::string Source(const Request& request) const {
    const TrustedProxies& proxies = serving_.options.trustedProxies;
    if (proxies.empty()) return remote_;
    std::string forwardedFor;
    const auto [first, last] = request.equal_range("X-Forwarded-For");
    for (auto field = first; field != last; ++field) forwardedFor.append(forwardedFor.empty() ? "" : ",").append(field->value());
    return proxies.ClientAddress(remote_, forwardedFor);
  }

  void Record(std::string_view method, std::string_view path, const RouteAnswer& answer, double seconds) {
    serving_.metrics.Record(answer.operation, answer.hasError || answer.status / 100 != 2, seconds);
    if (!serving_.log) return;
    serving_.log->Add(LogLine({.ts = static_cast<int64_t>(std::time(nullptr)),
                               .method = std::string(method),
                               .path = std::string(path.substr(0, 200)),
                               .status = answer.status,
                               .message = answer.message,
                               .ms = static_cast<double>(static_cast<int64_t>(seconds * 1e5)) / 100,
                               .remote = remote_}));
  }

  ServingContext& serving_;
  std::string remote_;
};

int RefusalStatus(const ErrorCode& error) {
  if (error == http::error::header_limit) return 431;
  if (error == http::error::body_limit) return 413;
  return 400;
}

// A read that ended without a request: the client left, a deadline passed, or the server stops.
bool IsDeparture(const ErrorCode& error) {
  return error == http::error::end_of_stream || error == asio::error::eof || error == beast::error::timeout ||
         error == asio::error::operation_aborted || error == asio::error::connection_reset ||
         error == asio::ssl::error::stream_truncated || error.category() == asio::error::get_ssl_category() ||
         error == http::error::partial_message;
}

template <class Stream>
class Session final : public Connection {
 public:
  template <class... Layers>
  Session(ServingContext& serving, ConnectionSet& connections, std::string remote, Layers&&... layers)
      : serving_(serving), connections_(connections), stream_(std::forward<Layers>(layers)...),
        exchange_(serving, std::move(remote)) {
    connections_.insert(this);
  }
  ~Session() { connections_.erase(this); }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  void CloseIfWaiting() override {
    if (waiting_) Tcp().cancel();
  }

  asio::awaitable<void> Run() {
    if constexpr (!std::is_same_v<Stream, beast::tcp_stream>) {
      Tcp().expires_after(Deadline(serving_.options.requestSeconds));
      waiting_ = true;
      auto [error] = co_await stream_.async_handshake(asio::ssl::stream_base::server, kNoThrow);
      waiting_ = false;
      if (error) {
        Close();
        co_return;
      }
    }
    while (!serving_.stopping) {
      const bool more = co_await ServeOne();
      if (!more) break;
    }
    Close();
  }

 private:
  beast::tcp_stream& Tcp() { return beast::get_lowest_layer(stream_); }
  static std::chrono::steady_clock::duration Deadline(double seconds) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(Seconds(seconds));
  }

  // Reads, answers and sends one request; false when the connection is to close.
  asio::awaitable<bool> ServeOne() {
    const HttpOptions& options = serving_.options;
    waiting_ = true;
    if (buffer_.size() == 0) {  // a kept-alive connection between requests
      Tcp().expires_after(Deadline(options.idleSeconds));
      auto [error, read] = co_await stream_.async_read_some(buffer_.prepare(4096), kNoThrow);
      if (error) co_return false;
      buffer_.commit(read);
    }
    // One deadline for the whole request: a client that trickles it in byte by byte gains nothing.
    Tcp().expires_after(Deadline(options.requestSeconds));
    http::request_parser<http::string_body> parser;
    parser.header_limit(static_cast<uint32_t>(options.maxHeaderBytes));
    parser.body_limit(options.maxBodyBytes);
    auto [error, unused] = co_await http::async_read_header(stream_, buffer_, parser, kNoThrow);
    if (!error && !parser.is_done()) {
      if (parser.get()[http::field::expect] == "100-continue") {
        auto [continueError, sent] = co_await asio::async_write(stream_, asio::buffer(kContinue), kNoThrow);
        if (continueError) co_return false;
      }
      std::tie(error, unused) = co_await http::async_read(stream_, buffer_, parser, kNoThrow);
    }
    waiting_ = false;
    if (error) {
      if (IsDeparture(error) || serving_.stopping) co_return false;
      const bool headed = parser.is_header_done();
      Reply refusal = exchange_.Refuse(RefusalStatus(error), headed ? parser.get().method_string() : "-",
                                       headed ? PathOf(parser.get().target()) : "-");
      co_await Send(std::move(refusal), 11, false);
      co_await Drain();
      co_return false;
    }
    const Request request = parser.release();
    Reply reply = co_await exchange_.Answer(request);
    const bool keepAlive = request.keep_alive() && !serving_.stopping;
    const bool sent = co_await Send(std::move(reply), request.version(), keepAlive);
    co_return sent && keepAlive;
  }

  asio::awaitable<bool> Send(Reply reply, unsigned version, bool keepAlive) {
    const std::string head = HeadOf(reply, version, keepAlive);
    const std::string_view body = reply.Body();
    const std::array buffers{asio::buffer(head), asio::buffer(body.data(), body.size())};
    Tcp().expires_after(Deadline(serving_.options.writeSeconds));
    auto [error, sent] = co_await asio::async_write(stream_, buffers, kNoThrow);
    co_return !error;
  }

  asio::awaitable<void> Drain() {
    ErrorCode ignored;
    Tcp().socket().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
    Tcp().expires_after(Deadline(kDrainSeconds));
    char scratch[16 * 1024];
    for (size_t drained = 0; drained < kDrainBytes;) {
      auto [error, read] = co_await Tcp().async_read_some(asio::buffer(scratch), kNoThrow);
      if (error) break;
      drained += read;
    }
  }

  void Close() {
    ErrorCode ignored;
    Tcp().socket().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    Tcp().close();
  }

  ServingContext& serving_;
  ConnectionSet& connections_;
  Stream stream_;
  Exchange exchange_;
  beast::flat_buffer buffer_;
  bool waiting_ = false;  // reading a request, or the TLS handshake: safe to cancel on stop
};

}  // namespace

asio::awaitable<void> ServeConnection(ServingContext& serving, ConnectionSet& connections, asio::ip::tcp::socket socket,
                                      asio::ssl::context* tls) {
  ErrorCode error;
  socket.set_option(asio::ip::tcp::no_delay(true), error);
  const auto peer = socket.remote_endpoint(error);
  std::string remote = error ? std::string("-") : peer.address().to_string();
  if (tls) {
    Session<beast::ssl_stream<beast::tcp_stream>> session(serving, connections, std::move(remote), std::move(socket), *tls);
    co_await session.Run();
  } else {
    Session<beast::tcp_stream> session(serving, connections, std::move(remote), std::move(socket));
    co_await session.Run();
  }
}

}  // namespace tarvix::server
