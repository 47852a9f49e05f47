// What both of the load benchmark's floors take: PORT BODY_FILE EVENT_THREADS.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

struct FloorArgs {
  int port = 0;
  std::string body;  // the answer to every request
  int loops = 1;     // event loops, at least one
};

// Exits with status 2 and the usage on wrong arguments, 1 when the body cannot be read.
inline FloorArgs ReadFloorArgs(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s PORT BODY_FILE EVENT_THREADS\n", argv[0]);
    std::exit(2);
  }
  FloorArgs args;
  std::ifstream file(argv[2], std::ios::binary);
  args.body.assign(std::istreambuf_iterator<char>(file), {});
  if (!file) {
    std::fprintf(stderr, "cannot read %s\n", argv[2]);
    std::exit(1);
  }
  args.port = std::stoi(argv[1]);
  args.loops = std::max(1, std::stoi(argv[3]));
  return args;
}
