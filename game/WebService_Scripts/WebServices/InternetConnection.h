// Reachability probes.
#pragma once

#include <functional>
#include <string>

#include "engine/routine/routine.h"

namespace tarvix {

class InternetConnection {
 public:
  // Opens a stream to the game server's host and closes it; true when that works.
  static bool HasConnection();
  // A GET of the address with a 5 s time-out; true when it answers 200.
  static bool CheckConnection(const std::string& URL);
  // A routine of one step: queues a probe of the online configuration's CheckUrl on a worker and
  // ends; the probe posts successAction, or failedAction when the stream cannot be opened, to
  // the main thread. `score` is not used.
  static engine::Routine HasOnlineConnection(std::function<void()> successAction, std::function<void()> failedAction, int score);

  // The probe itself, for any address (the online screens' own probes).
  static void ProbeInBackground(std::string url, std::function<void()> successAction, std::function<void()> failedAction);
};

}  // namespace tarvix
