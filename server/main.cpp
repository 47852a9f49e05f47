// tarvix-server: serve the game, or run an operator command (see --help).
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "server/src/admin.h"
#include "server/src/game_server.h"

namespace {

// A signal handler cannot capture anything, so it reaches the server through this pointer, which
// is null outside Serve.
tarvix::server::GameServer* running = nullptr;

void StopOnSignal(int) {
  if (running) running->Stop();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // Checked before the split and before any options load, so help also works after "admin".
  for (const auto& arg : args)
    if (arg == "--help" || arg == "-h") return std::fputs(tarvix::server::HelpText().c_str(), stdout), 0;
  // The first "admin" divides the line: "a admin b c" leaves a as an option and b, c as the
  // command.
  std::vector<std::string> adminArgs;
  for (size_t i = 0; i < args.size(); ++i)
    if (args[i] == "admin") {
      adminArgs.assign(args.begin() + static_cast<long>(i) + 1, args.end());
      args.resize(i);
      break;
    }
  try {
    const auto options = tarvix::server::LoadOptions(args);
    // A trailing "admin" leaves adminArgs empty; testing the last argument still sends it to
    // RunAdmin instead of starting the server.
    if (!adminArgs.empty() || (argc > 1 && std::string(argv[argc - 1]) == "admin"))
      return tarvix::server::RunAdmin(options, adminArgs);
    tarvix::server::GameServer server(options);
    const int port = server.Bind();
    std::printf("tarvix-server listening on %s://%s:%d%s\n", options.plainHttp ? "http" : "https", options.Host().c_str(),
                port, options.basePath.c_str());
    // Piped output is usually block-buffered, so without this the line with the port could stay
    // unseen while the server runs.
    std::fflush(stdout);
    running = &server;
    std::signal(SIGINT, StopOnSignal);
    std::signal(SIGTERM, StopOnSignal);
    server.Serve();
    running = nullptr;
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tarvix-server: %s\n", error.what());
    return 1;
  }
}
