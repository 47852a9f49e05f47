// A clickable widget: a press and a release both inside the node's rectangle (the topmost
// pointer target being this node or a child of it) call the listeners, in the order added.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Button : public Component {
 public:
  using ListenerId = std::uint64_t;

  bool interactable = true;

  ListenerId AddListener(std::function<void()> listener);
  void RemoveListener(ListenerId id);
  void RemoveAllListeners();
  std::size_t listenerCount() const { return listeners_.size(); }

  // Calls the listeners now (what a click does); nothing when not interactable or inactive.
  void Click();

 private:
  struct Listener {
    ListenerId id;
    std::function<void()> action;
  };
  std::vector<Listener> listeners_;
  ListenerId nextId_ = 1;
};

}  // namespace engine
