// Weak references to nodes and components: a Ref reads as null once its object is gone.
//   Ref<Node> letter = node;   ...   if (Node* n = letter.get()) n->SetActive(false);
#pragma once

#include <memory>

namespace engine {

// Base of objects that Refs can watch; the token dies with the object.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  std::weak_ptr<const void> lifeToken() const { return token_; }

 private:
  std::shared_ptr<const void> token_ = std::make_shared<char>(0);
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T& object) : object_(&object), life_(object.lifeToken()) {}  // NOLINT: implicit on purpose
  Ref(T* object) : object_(object), life_(object ? object->lifeToken() : std::weak_ptr<const void>{}) {}

  T* get() const { return object_ && !life_.expired() ? object_ : nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }

 private:
  T* object_ = nullptr;
  std::weak_ptr<const void> life_;
};

}  // namespace engine
