// A node of the scene tree: name, tag, active flag, local transform, size, draw order, components
// and owned children. The parent pointer is a plain back-pointer, valid while the node lives.
//
// Coordinates: under a Canvas, design pixels with the origin at the canvas centre and y up; elsewhere
// world units seen through the main Camera (see ui/camera.h). rotationZ turns counter-clockwise
// about the screen axis; rotationY turns about the vertical axis (a card flip narrows the node's
// width by cos(rotationY)). Both are in degrees.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {

class Node : public Tracked {
 public:
  explicit Node(std::string name = "Node");
  ~Node();  // destroys components (no callbacks; the runtime runs OnDestroy before) and children

  std::string name;
  std::string tag;                   // compared by the game ("CookieLetter"); empty means untagged
  Vec3 localPosition{};
  Vec3 localScale{1, 1, 1};
  float rotationZ = 0;               // degrees about the screen axis, counter-clockwise
  float rotationY = 0;               // degrees about the vertical axis
  Vec2 size{100, 100};               // width and height in local units (widgets, touch areas)
  int drawOrder = 0;                 // among siblings: higher draws later (on top); ties keep child order

  // Active flag
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;    // this node and all its ancestors are active
  void SetActive(bool active);       // runs OnEnable/OnDisable of the subtree's components at once

  // Tree
  Node* parent() const { return parent_; }
  Node& AddChild(std::string childName);             // a new empty child, last among siblings
  Node& AddChild(std::unique_ptr<Node> child);       // takes a detached node
  void SetParent(Node& newParent, bool keepWorldPosition = true);  // moves ownership
  std::size_t childCount() const { return children_.size(); }
  Node& child(std::size_t index) const { return *children_.at(index); }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  std::size_t siblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  bool IsDescendantOf(const Node& ancestor) const;   // true for the node itself too

  // Lookup; nodes already marked for destruction are skipped
  Node* Find(std::string_view path) const;           // "Panel/Button" below this node; nullptr if none
  Node* FindInChildren(std::string_view childName, bool includeInactive = true) const;  // depth-first

  // Components
  template <class T, class... Args> T& AddComponent(Args&&... args);
  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;  // self first
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;  // self first, then ancestors
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Transform
  Affine LocalMatrix() const;       // translation * rotation z * scale (x narrowed by cos rotationY)
  Affine WorldMatrix() const;       // parents' matrices applied to LocalMatrix
  Vec3 worldPosition() const;       // depth is the sum of the local depths
  void SetWorldPosition(Vec3 position);
  Vec3 lossyScale() const;          // product of the local scales along the parent chain
  float worldRotationZ() const;     // sum of rotationZ along the parent chain
  Vec3 WorldToLocalPoint(Vec3 world) const;  // into this node's own space (depth passes through)
  Vec3 LocalToWorldPoint(Vec3 local) const;

  bool isDestroyed() const { return destroyed_; }  // Destroy() was called; gone at the end of the frame
  std::uint64_t id() const { return id_; }

 private:
  friend class SceneManager;
  friend class Component;
  Component& Attach(std::unique_ptr<Component> component);
  void PropagateActive(bool nowActive);
  void MarkDestroyed();

  std::uint64_t id_;
  bool active_ = true;
  bool destroyed_ = false;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

// ---------------------------------------------------------------------------------------------
// Template members

template <class T, class... Args>
T& Node::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
  return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* Node::GetComponent() const {
  for (const auto& component : components_) {
    if (component->destroyed_) continue;
    if (auto* found = dynamic_cast<T*>(component.get())) return found;
  }
  return nullptr;
}

template <class T>
T* Node::GetComponentInChildren(bool includeInactive) const {
  if (destroyed_ || (!includeInactive && !activeInHierarchy())) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (const auto& node : children_) {
    if (T* found = node->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Node::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  if (destroyed_ || (!includeInactive && !activeInHierarchy())) return found;
  for (const auto& component : components_) {
    if (component->destroyed_) continue;
    if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
  }
  for (const auto& node : children_) {
    auto below = node->GetComponentsInChildren<T>(includeInactive);
    found.insert(found.end(), below.begin(), below.end());
  }
  return found;
}

template <class T>
T* Component::GetComponent() const { return node_->GetComponent<T>(); }

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return node_->GetComponentInChildren<T>(includeInactive);
}

template <class T>
T* Node::GetComponentInParent() const {
  for (const Node* node = this; node; node = node->parent_) {
    if (T* found = node->GetComponent<T>()) return found;
  }
  return nullptr;
}

}  // namespace engine
