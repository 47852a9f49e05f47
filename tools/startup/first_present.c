// Preloaded into a program to time its start: at the first SDL_RenderPresent it prints the wall
// clock and ends the process, so teardown is not counted.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <time.h>
#include <unistd.h>

void SDL_RenderPresent(void* renderer) {
  void (*real)(void*) = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  real(renderer);
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  fprintf(stderr, "first-present %ld.%09ld\n", (long)now.tv_sec, now.tv_nsec);
  _exit(0);
}
