#include "engine/ui/button.h"

#include <algorithm>

namespace engine {

Button::ListenerId Button::AddListener(std::function<void()> listener) {
  ListenerId id = nextId_++;
  listeners_.push_back({id, std::move(listener)});
  return id;
}

void Button::RemoveListener(ListenerId id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void Button::RemoveAllListeners() { listeners_.clear(); }

void Button::Click() {
  if (!interactable || !isActiveAndEnabled()) return;
  // A listener may remove listeners or destroy the button's screen: call a copy.
  auto listeners = listeners_;
  for (auto& listener : listeners) listener.action();
}

}  // namespace engine
