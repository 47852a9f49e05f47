/*
 * Keeps two node trees, one replaced on every scene load and one that persists, and defers
 * destruction and loading to the end of the frame. Destroy only marks objects, stops their
 * routines and queues weak references; ApplyDestroys later runs the callbacks and frees the
 * memory. Load requests wait in loads_ until ApplyLoads swaps the root, tears down the old tree
 * and runs the registered builder.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/current.h"
#include "engine/core/guarded.h"
#include "engine/routine/scheduler.h"

namespace engine {

namespace {
void StopRoutines(Node& node) {
  if (!HasCurrentRuntime()) return;
  auto& routines = CurrentRoutines();
  for (const auto& component : node.components()) routines.StopAll(component.get());
  for (const auto& child : node.children()) StopRoutines(*child);
}
}  // namespace

SceneManager::SceneManager()
    : root_(std::make_unique<Node>("Scene")), persistent_(std::make_unique<Node>("DontDestroyOnLoad")) {}

SceneManager::~SceneManager() {
  // The scene goes first, so its callbacks run while the persistent nodes still exist.
  TearDown(std::move(root_));
  TearDown(std::move(persistent_));
}

void SceneManager::Register(std::string name, SceneBuilder builder) {
  builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) const { return builders_.find(name) != builders_.end(); }

void SceneManager::LoadScene(std::string_view name) {
  if (!IsRegistered(name)) throw std::invalid_argument("no scene named \"" + std::string(name) + "\"");
  // At most one load is pending. The status of a replaced asynchronous request never becomes done,
  // and its callback never runs.
  loads_.clear();
  loads_.push_back({std::string(name), {}, std::make_shared<SceneLoad>(SceneLoad{std::string(name)}), 0});
}

std::shared_ptr<const SceneLoad> SceneManager::LoadSceneAsync(std::string_view name, std::function<void()> onLoaded) {
  if (!IsRegistered(name)) throw std::invalid_argument("no scene named \"" + std::string(name) + "\"");
  auto status = std::make_shared<SceneLoad>(SceneLoad{std::string(name)});
  loads_.clear();
  // The 1 makes ApplyLoads skip one turn: a request made during frame 10 is built at the end of
  // frame 11.
  loads_.push_back({std::string(name), std::move(onLoaded), status, 1});
  return status;
}

void SceneManager::DontDestroyOnLoad(Node& node) {
  if (node.IsDescendantOf(*persistent_)) return;
  if (&node == root_.get()) throw std::invalid_argument("DontDestroyOnLoad: not the scene root");
  node.SetParent(*persistent_, true);
}

void SceneManager::Destroy(Node& node) {
  if (&node == root_.get() || &node == persistent_.get()) throw std::invalid_argument("Destroy: a scene root");
  if (node.isDestroyed()) return;
  node.MarkDestroyed();
  StopRoutines(node);
  // Held as a Ref because the node may be freed along with an ancestor before its own turn comes.
  destroyNodes_.emplace_back(node);
}

void SceneManager::Destroy(Component& component) {
  if (component.destroyed_) return;
  component.destroyed_ = true;
  if (HasCurrentRuntime()) CurrentRoutines().StopAll(&component);
  destroyComponents_.emplace_back(component);
}

void SceneManager::DestroyImmediate(Node& node) {
  if (&node == root_.get() || &node == persistent_.get()) throw std::invalid_argument("DestroyImmediate: a scene root");
  node.MarkDestroyed();
  StopRoutines(node);
  RunGoodbyes(node);
  if (Node* parent = node.parent_) {
    auto& siblings = parent->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&node](const auto& p) { return p.get() == &node; });
    // The caller may be running inside a callback of this very node, so ownership is parked here
    // until ApplyDestroys clears the list.
    graveyard_.push_back(std::move(*it));
    siblings.erase(it);
    node.parent_ = nullptr;
  }
}

Node* SceneManager::Find(std::string_view path) const {
  // A path that resolves to the scene root itself gives null, without trying the persistent tree.
  if (Node* found = root_->Find(path)) return found != root_.get() ? found : nullptr;
  Node* found = persistent_->Find(path);
  return found != persistent_.get() ? found : nullptr;
}

namespace {
void CollectLiveFrom(const Node& node, std::vector<Component*>& out) {
  // An inactive or destroyed node prunes its whole subtree. The walk lists a node's components
  // before those of its children, and this sets the order of the frame callbacks.
  if (!node.activeSelf() || node.isDestroyed()) return;
  for (const auto& component : node.components()) {
    if (component->isActiveAndEnabled()) out.push_back(component.get());
  }
  for (const auto& child : node.children()) CollectLiveFrom(*child, out);
}

}  // namespace

void SceneManager::CollectLive(std::vector<Component*>& out) const {
  CollectLiveFrom(*root_, out);
  CollectLiveFrom(*persistent_, out);
}

// For a parent P with child C the order is P OnDisable, C OnDisable, C OnDestroy, P OnDestroy, so
// a parent's OnDestroy comes after its children's. The loops use indexes and reread the size
// because a callback may add components or children.
void SceneManager::RunGoodbyes(Node& node) {
  for (std::size_t i = 0; i < node.components_.size(); ++i) SayGoodbye(*node.components_[i], false);
  for (std::size_t i = 0; i < node.children_.size(); ++i) RunGoodbyes(*node.children_[i]);
  for (std::size_t i = 0; i < node.components_.size(); ++i) SayGoodbye(*node.components_[i], true);
}

void SceneManager::SayGoodbye(Component& c, bool destroy) {
  // A teardown must finish whatever one callback does.
  if (!destroy) {
    // Leave does nothing on a component that is not live, so OnDisable is not repeated.
    Guarded("OnDisable", c.node_->name, [&c] { c.Leave(); });
  } else if (c.awoken_ && !c.farewelled_) {
    // A component that never had Awake gets no OnDestroy. The flag is set first, so an object
    // reached twice, such as through its node and on its own, says goodbye once.
    c.farewelled_ = true;
    Guarded("OnDestroy", c.node_->name, [&c] { c.OnDestroy(); });
  }
}

void SceneManager::ApplyDestroys() {
  // Callbacks may destroy more objects, so this repeats until both queues stay empty.
  while (!destroyNodes_.empty() || !destroyComponents_.empty()) {
    // Works on a local list, because a callback that calls Destroy appends to the member and could
    // invalidate the iteration.
    auto components = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (auto& ref : components) {
      Component* c = ref.get();
      if (!c) continue;
      SayGoodbye(*c, false);
      SayGoodbye(*c, true);
      auto& list = c->node_->components_;
      auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
      if (it != list.end()) list.erase(it);
    }
    auto nodes = std::move(destroyNodes_);
    destroyNodes_.clear();
    // All callbacks of the batch run before any of its nodes is freed, so they can still reach one
    // another.
    for (auto& ref : nodes) {
      if (Node* node = ref.get()) RunGoodbyes(*node);
    }
    for (auto& ref : nodes) {
      // Read afresh, since erasing an ancestor in this loop frees its descendants too. A node
      // taken out by DestroyImmediate has no parent and is left to the graveyard.
      Node* node = ref.get();
      if (!node || !node->parent_) continue;
      auto& siblings = node->parent_->children_;
      auto it = std::find_if(siblings.begin(), siblings.end(), [node](const auto& p) { return p.get() == node; });
      if (it != siblings.end()) siblings.erase(it);
    }
  }
  graveyard_.clear();
}

void SceneManager::TearDown(std::unique_ptr<Node> tree) {
  if (!tree) return;
  tree->MarkDestroyed();
  StopRoutines(*tree);
  RunGoodbyes(*tree);
  tree.reset();
}

void SceneManager::ApplyLoads() {
  if (loads_.empty()) return;
  PendingLoad& pending = loads_.front();
  if (pending.framesToWait > 0) {
    --pending.framesToWait;
    return;
  }
  // Moved out and cleared before any game code runs, so a load requested by a callback or the
  // builder stays queued for a later frame.
  PendingLoad load = std::move(pending);
  loads_.clear();
  auto old = std::move(root_);
  // The new root is in place before the old tree's callbacks run, so root() and Find work inside
  // OnDestroy; nodes added there land in the new scene.
  root_ = std::make_unique<Node>("Scene");
  TearDown(std::move(old));
  ApplyDestroys();  // what the old scene's OnDestroy asked for
  activeName_ = load.name;
  Guarded("Building the scene", load.name, [&] { builders_.at(load.name)(*root_); });
  // Set before the callback, which can therefore already see the load as done.
  load.status->isDone = true;
  if (load.onLoaded) Guarded("The loaded callback", load.name, load.onLoaded);
}

void Destroy(Node& node) { CurrentScenes().Destroy(node); }
void Destroy(Component& component) { CurrentScenes().Destroy(component); }
void DontDestroyOnLoad(Node& node) { CurrentScenes().DontDestroyOnLoad(node); }
void LoadScene(std::string_view name) { CurrentScenes().LoadScene(name); }
std::shared_ptr<const SceneLoad> LoadSceneAsync(std::string_view name, std::function<void()> onLoaded) {
  return CurrentScenes().LoadSceneAsync(name, std::move(onLoaded));
}
Node* FindNode(std::string_view path) { return CurrentScenes().Find(path); }

}  // namespace engine
