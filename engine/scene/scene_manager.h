// Scenes built by name, switched between frames; nodes that survive switches; deferred destruction.
//
//   scenes.Register("CookieMode", [](Node& root) { root.AddChild("Board").AddComponent<Board>(); });
//   scenes.LoadScene("CookieMode");                     // applied at the end of this frame
//   scenes.LoadSceneAsync("MainMenu", [] { ... });      // built a frame later, then the callback
//
// Loading destroys every node of the current scene (OnDisable, OnDestroy, their routines and
// tweens end) except those passed to DontDestroyOnLoad, then runs the builder on a fresh root.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

using SceneBuilder = std::function<void(Node& root)>;

struct SceneLoad {
  std::string name;
  bool isDone = false;
};

class SceneManager {
 public:
  SceneManager();
  ~SceneManager();  // destroys both trees, running OnDisable and OnDestroy

  void Register(std::string name, SceneBuilder builder);  // replaces an earlier builder
  bool IsRegistered(std::string_view name) const;

  // Throws std::invalid_argument for a name nobody registered. A later request replaces an
  // earlier one that has not been applied yet.
  void LoadScene(std::string_view name);
  std::shared_ptr<const SceneLoad> LoadSceneAsync(std::string_view name,
                                                  std::function<void()> onLoaded = {});
  const std::string& activeSceneName() const { return activeName_; }

  Node& root() { return *root_; }                     // the active scene's nodes hang here
  const Node& root() const { return *root_; }
  Node& persistentRoot() { return *persistent_; }     // nodes that survive scene changes
  const Node& persistentRoot() const { return *persistent_; }

  void DontDestroyOnLoad(Node& node);   // moves the node (with its subtree) to the persistent root
  void Destroy(Node& node);             // at the end of the frame; its routines stop now
  void Destroy(Component& component);
  void DestroyImmediate(Node& node);    // callbacks now and out of the tree now; freed at frame end

  Node* Find(std::string_view path) const;  // "Canvas/Popup" from either root, scene first

  // Frame phases, run by the Runtime
  void CollectLive(std::vector<Component*>& out) const;  // active, enabled, not destroyed
  void ApplyDestroys();
  void ApplyLoads();

 private:
  struct PendingLoad {
    std::string name;
    std::function<void()> onLoaded;
    std::shared_ptr<SceneLoad> status;
    int framesToWait = 0;
  };
  void TearDown(std::unique_ptr<Node> tree);
  void RunGoodbyes(Node& node);         // OnDisable, then OnDestroy, of a whole subtree
  void SayGoodbye(Component& component, bool destroy);  // OnDisable (false) or OnDestroy (true)
  void Build(const std::string& name);

  std::map<std::string, SceneBuilder, std::less<>> builders_;
  std::unique_ptr<Node> root_;
  std::unique_ptr<Node> persistent_;
  std::string activeName_;
  std::vector<Ref<Node>> destroyNodes_;
  std::vector<Ref<Component>> destroyComponents_;
  std::vector<PendingLoad> loads_;
  std::vector<std::unique_ptr<Node>> graveyard_;  // destroyed at once, freed at the frame's end
};

// Shorthands on the current runtime
SceneManager& CurrentScenes();
void Destroy(Node& node);
void Destroy(Component& component);
void DontDestroyOnLoad(Node& node);
void LoadScene(std::string_view name);
std::shared_ptr<const SceneLoad> LoadSceneAsync(std::string_view name, std::function<void()> onLoaded = {});
Node* FindNode(std::string_view path);

}  // namespace engine
