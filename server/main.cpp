// tarvix-server: serve the game, or run an operator command (see --help).
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>

#include "server/src/admin.h"
#include "server/src/game_server.h"

namespace {

// Each client holds a descriptor; the soft limit is often a small fraction of what is allowed.
void RaiseDescriptorLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  for (const auto& arg : args)
    if (arg == "--help" || arg == "-h") return std::fputs(tarvix::server::HelpText().c_str(), stdout), 0;
  std::vector<std::string> adminArgs;
  for (size_t i = 0; i < args.size(); ++i)
    if (args[i] == "admin") {
      adminArgs.assign(args.begin() + static_cast<long>(i) + 1, args.end());
      args.resize(i);
      break;
    }
  try {
    const auto options = tarvix::server::LoadOptions(args);
    if (!adminArgs.empty() || (argc > 1 && std::string(argv[argc - 1]) == "admin"))
      return tarvix::server::RunAdmin(options, adminArgs);
    RaiseDescriptorLimit();
    std::signal(SIGPIPE, SIG_IGN);  // a client gone mid-answer is an error code, not the end
    tarvix::server::GameServer server(options);
    const int port = server.Bind();
    // SIGTERM and SIGINT stop taking connections and let the requests in flight finish.
    boost::asio::io_context signals(1);
    boost::asio::signal_set stopSignals(signals, SIGINT, SIGTERM);
    stopSignals.async_wait([&server](const boost::system::error_code& error, int) {
      if (!error) server.Stop();
    });
    std::thread signalThread([&signals] { signals.run(); });
    std::printf("tarvix-server listening on %s://%s:%d%s\n", options.plainHttp ? "http" : "https", options.Host().c_str(),
                port, options.basePath.c_str());
    std::fflush(stdout);
    server.Serve();
    signals.stop();
    signalThread.join();
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tarvix-server: %s\n", error.what());
    return 1;
  }
}
