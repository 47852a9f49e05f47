// `tarvix-server admin ...`: the operator's commands on the store.
#pragma once

#include <string>
#include <vector>

#include "server/src/options.h"

namespace tarvix::server {

// Runs one command (args start with its name); returns the process exit code. Output goes to
// stdout, errors to stderr.
int RunAdmin(const ServerOptions& options, const std::vector<std::string>& args);

}  // namespace tarvix::server
