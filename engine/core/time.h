// The times of the current frame, as game code reads them (Time.deltaTime and friends).
#pragma once

#include <cstdint>

namespace engine {

struct FrameTime {
  double time = 0;               // scaled seconds since the runtime started
  double unscaledTime = 0;       // real seconds since the runtime started
  float deltaTime = 0;           // scaled length of this frame (fixedDeltaTime inside FixedUpdate)
  float unscaledDeltaTime = 0;   // real length of this frame
  float timeScale = 1;           // 0 pauses scaled time; unscaled time and realtime waits go on
  float fixedDeltaTime = 0.02f;  // FixedUpdate step in scaled seconds
  float maximumDeltaTime = 1.f / 3;  // a longer frame (a stall) counts as this long
  std::int64_t frameCount = 0;   // frames run so far; the first frame is 1
};

}  // namespace engine
