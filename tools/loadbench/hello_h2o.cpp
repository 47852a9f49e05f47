// The other event-driven library's floor: h2o's event loop (libh2o-evloop from Debian) answering
// the same fixed body to every request, one loop per thread, as tarvix-loadbench-hello does with
// Beast. Beside it in the load run, the two say what either library would cost the server.
//   tarvix-loadbench-hello-h2o PORT BODY_FILE EVENT_THREADS
#define H2O_USE_LIBUV 0
#include <h2o.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tools/loadbench/floor_args.h"

namespace {

std::string body;

int AnswerBody(h2o_handler_t*, h2o_req_t* req) {
  req->res.status = 200;
  req->res.reason = "OK";
  req->res.content_length = body.size();  // otherwise h2o sends the body chunked
  h2o_add_header(&req->pool, &req->res.headers, H2O_TOKEN_CONTENT_TYPE, nullptr, H2O_STRLIT("application/json"));
  h2o_send_inline(req, body.data(), body.size());
  return 0;
}

// One thread's loop: its own context and its own listening socket on the shared port, so the
// kernel spreads the connections over the loops.
struct Loop {
  h2o_context_t context{};
  h2o_accept_ctx_t accept{};
};

void OnAccept(h2o_socket_t* listener, const char* error) {
  if (error) return;
  if (h2o_socket_t* socket = h2o_evloop_socket_accept(listener))
    h2o_accept(static_cast<h2o_accept_ctx_t*>(listener->data), socket);
}

int Listen(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int on = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  setsockopt(fd, SOL_SOCKET, SO_REUSEPORT, &on, sizeof on);
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(port));
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, SOMAXCONN) != 0) {
    std::perror("listen");
    std::exit(1);
  }
  return fd;
}

void Run(h2o_globalconf_t* config, int port) {
  auto loop = std::make_unique<Loop>();
  h2o_context_init(&loop->context, h2o_evloop_create(), config);
  loop->accept.ctx = &loop->context;
  loop->accept.hosts = config->hosts;
  h2o_socket_t* listener = h2o_evloop_socket_create(loop->context.loop, Listen(port), H2O_SOCKET_FLAG_DONT_READ);
  listener->data = &loop->accept;
  h2o_socket_read_start(listener, OnAccept);
  while (h2o_evloop_run(loop->context.loop, INT32_MAX) == 0) {
  }
}

}  // namespace

int main(int argc, char** argv) {
  const FloorArgs args = ReadFloorArgs(argc, argv);
  body = args.body;
  static h2o_globalconf_t config;
  h2o_config_init(&config);
  h2o_hostconf_t* host = h2o_config_register_host(&config, h2o_iovec_init(H2O_STRLIT("default")), 65535);
  h2o_pathconf_t* path = h2o_config_register_path(host, "/", 0);
  h2o_create_handler(path, sizeof(h2o_handler_t))->on_req = AnswerBody;
  std::vector<std::thread> threads;
  for (int i = 0; i < args.loops; ++i) threads.emplace_back(Run, &config, args.port);
  for (auto& thread : threads) thread.join();
}
