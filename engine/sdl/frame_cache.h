// A cache of things made for drawing (textures of pictures and texts), keyed by what they were
// made from; what no frame has used for a while is dropped at the end of a frame.
#pragma once

#include <cstdint>
#include <iterator>
#include <map>
#include <utility>

namespace engine::sdl {

template <typename Key, typename Value>
class FrameCache {
 public:
  explicit FrameCache(int keepFrames) : keepFrames_(keepFrames) {}

  // The cached value for key, made by make() when there is none yet.
  template <typename Make>
  Value& Get(const Key& key, Make&& make) {
    auto found = entries_.find(key);
    if (found == entries_.end()) found = entries_.emplace(key, Entry{make(), frame_}).first;
    found->second.lastUsed = frame_;
    return found->second.value;
  }

  void EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
      it = frame_ - it->second.lastUsed > keepFrames_ ? entries_.erase(it) : std::next(it);
    }
  }

  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Value value;
    std::int64_t lastUsed;
  };
  std::map<Key, Entry> entries_;
  std::int64_t frame_ = 0;
  int keepFrames_;
};

}  // namespace engine::sdl
