/*
 * Implements the scene tree: ownership of children and components, activation, lookup and
 * transforms. Changes that can alter a node's effective activity compare activeInHierarchy before
 * and after, and PropagateActive then sends the difference down to the components' Enter and
 * Leave. World transforms are computed from the parent chain at each call, with nothing cached, so
 * moving a node needs no invalidation. Depth is handled apart from the 2D matrices, as a plain
 * sum.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace engine {

namespace {
std::atomic<std::uint64_t> nextNodeId{1};
}

Node::Node(std::string nodeName) : name(std::move(nodeName)), id_(nextNodeId++) {}

Node::~Node() {
  // Implicit destruction would go in reverse declaration order and take components_ before
  // children_, hence the explicit clears.
  children_.clear();  // children may look at their parent's components while going
  components_.clear();
}

bool Node::activeInHierarchy() const {
  for (const Node* node = this; node; node = node->parent_) {
    if (!node->active_) return false;
  }
  return true;
}

void Node::SetActive(bool active) {
  if (active == active_) return;
  bool was = activeInHierarchy();
  active_ = active;
  bool now = activeInHierarchy();
  // Under an inactive parent the flag flips but the effective state stays false, so no hooks run.
  if (was != now) PropagateActive(now);
}

void Node::PropagateActive(bool nowActive) {
  // Index loops: a callback may add components or children while we walk.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* component = components_[i].get();
    if (nowActive) {
      component->Enter();
    } else {
      component->Leave();
    }
  }
  for (std::size_t i = 0; i < children_.size(); ++i) {
    // A child switched off by its own flag was inactive before and stays so, and its whole subtree
    // is skipped.
    if (children_[i]->active_) children_[i]->PropagateActive(nowActive);
  }
}

Node& Node::AddChild(std::string childName) { return AddChild(std::make_unique<Node>(std::move(childName))); }

Node& Node::AddChild(std::unique_ptr<Node> child) {
  if (!child) throw std::invalid_argument("AddChild: no node");
  if (child->parent_) throw std::invalid_argument("AddChild: the node already has a parent");
  Node& added = *child;
  // A detached node counts as active by its own flag, so its components may already be live.
  // Joining an inactive parent therefore has to send them through Leave.
  bool wasActive = added.activeInHierarchy();
  added.parent_ = this;
  children_.push_back(std::move(child));
  bool nowActive = added.activeInHierarchy();
  if (wasActive != nowActive) added.PropagateActive(nowActive);
  return added;
}

void Node::SetParent(Node& newParent, bool keepWorldPosition) {
  if (newParent.IsDescendantOf(*this)) throw std::invalid_argument("SetParent: a node cannot go under itself");
  if (!parent_) throw std::logic_error("SetParent: a root node is owned by its scene");
  if (parent_ == &newParent) return;
  // World values are read while the old parent chain is still in place; after the move they would
  // describe the new one.
  Vec3 position = worldPosition();
  Vec3 scale = lossyScale();
  float rotation = worldRotationZ();
  bool wasActive = activeInHierarchy();

  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
  // Ownership is taken out first, since erasing the slot while it still held this node would
  // destroy it.
  std::unique_ptr<Node> self = std::move(*it);
  siblings.erase(it);
  parent_ = &newParent;
  newParent.children_.push_back(std::move(self));

  if (keepWorldPosition) {
    Vec3 parentScale = newParent.lossyScale();
    auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
    // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. For a parent axis of zero
    // the world scale is kept as the local one, avoiding the division.
    localScale = {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y), divide(scale.z, parentScale.z)};
    rotationZ = rotation - newParent.worldRotationZ();
    SetWorldPosition(position);
  }
  bool nowActive = activeInHierarchy();
  if (wasActive != nowActive) PropagateActive(nowActive);
}

std::size_t Node::siblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return i;
  }
  return 0;
}

void Node::SetSiblingIndex(std::size_t index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  std::size_t from = siblingIndex();
  // The index is the final position, after removal: moving A to 2 in A B C D leaves B C D, then
  // gives B C A D. Clamping to size - 1 keeps the insertion valid in the shortened list.
  index = std::min(index, siblings.size() - 1);
  auto self = std::move(siblings[from]);
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void Node::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->children_.size() - 1);
}

void Node::SetAsFirstSibling() { SetSiblingIndex(0); }

bool Node::IsDescendantOf(const Node& ancestor) const {
  for (const Node* node = this; node; node = node->parent_) {
    if (node == &ancestor) return true;
  }
  return false;
}

// Walks one path part per round: "Panel/Button" picks the child Panel, then Button below it. Empty
// parts are skipped, and an empty path yields this node. The first child with a matching name is
// final: if it lacks the next part the result is null, even when a later sibling of the same name
// has it. Inactive nodes do match.
Node* Node::Find(std::string_view path) const {
  const Node* node = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const Node* next = nullptr;
    for (const auto& child : node->children_) {
      if (!child->destroyed_ && child->name == part) {
        next = child.get();
        break;
      }
    }
    if (!next) return nullptr;
    node = next;
  }
  return const_cast<Node*>(node);
}

// Tests a child, then its whole subtree, before the next sibling; this node itself is not tested.
// Skipping a child skips everything below it.
Node* Node::FindInChildren(std::string_view childName, bool includeInactive) const {
  for (const auto& child : children_) {
    if (child->destroyed_ || (!includeInactive && !child->active_)) continue;
    if (child->name == childName) return child.get();
    if (Node* found = child->FindInChildren(childName, includeInactive)) return found;
  }
  return nullptr;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& added = *component;
  // Enter reads node_, so it must be set first. The component is also stored before Enter, which
  // lets its Awake find it through GetComponent.
  added.node_ = this;
  components_.push_back(std::move(component));
  if (activeInHierarchy() && !destroyed_) added.Enter();
  return added;
}

// Only flags the subtree and frees nothing, so pointers to these nodes stay valid for now while
// lookups pass them over.
void Node::MarkDestroyed() {
  destroyed_ = true;
  for (auto& child : children_) child->MarkDestroyed();
}

Affine Node::LocalMatrix() const {
  // A rotationY of 60 halves the width, 90 brings it to about zero and 180 mirrors it. The scale
  // is rightmost in the product, so it applies to a point first, then rotation, then translation.
  float flip = std::cos(rotationY * kPi / 180);
  return Affine::Translation(localPosition.xy()) * Affine::Rotation(rotationZ) *
         Affine::Scale({localScale.x * flip, localScale.y});
}

Affine Node::WorldMatrix() const { return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix(); }

Vec3 Node::worldPosition() const {
  // localPosition is expressed in the parent's space, so the parent's matrix applies, not this
  // node's own.
  Vec2 p = parent_ ? parent_->WorldMatrix().Apply(localPosition.xy()) : localPosition.xy();
  float depth = 0;
  for (const Node* node = this; node; node = node->parent_) depth += node->localPosition.z;
  return {p.x, p.y, depth};
}

void Node::SetWorldPosition(Vec3 position) {
  // With a parent at depth 5, a world depth of 7 is stored as a local 2, which worldPosition sums
  // back to 7.
  localPosition = parent_ ? parent_->WorldToLocalPoint(position) : position;
}

Vec3 Node::lossyScale() const {
  // Multiplies axis by axis and leaves out rotations, including the narrowing by rotationY.
  Vec3 scale = localScale;
  for (const Node* node = parent_; node; node = node->parent_) {
    scale = {scale.x * node->localScale.x, scale.y * node->localScale.y, scale.z * node->localScale.z};
  }
  return scale;
}

float Node::worldRotationZ() const {
  // The sum is not wrapped: 270 under 180 gives 450.
  float rotation = 0;
  for (const Node* node = this; node; node = node->parent_) rotation += node->rotationZ;
  return rotation;
}

Vec3 Node::WorldToLocalPoint(Vec3 world) const {
  Vec2 p = WorldMatrix().Inverse().Apply(world.xy());
  return {p.x, p.y, world.z - worldPosition().z};
}

Vec3 Node::LocalToWorldPoint(Vec3 local) const {
  Vec2 p = WorldMatrix().Apply(local.xy());
  return {p.x, p.y, local.z + worldPosition().z};
}

}  // namespace engine
