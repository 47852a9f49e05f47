// Behaviour attached to a node. Override the hooks you need; the runtime calls them:
//   Awake      once, when the component is added to an active node (or its node first becomes active)
//   OnEnable   after Awake and each time the component becomes active and enabled
//   Start      once, before its first Update (in the next frame's update phase)
//   FixedUpdate every 0.02 s of scaled time; Update and LateUpdate every frame
//   OnDisable  when deactivated, disabled or destroyed (its routines stop first)
//   OnDestroy  at the end of the frame in which Destroy was called, or when its scene unloads
#pragma once

#include <cstdint>
#include <functional>

#include "engine/routine/routine.h"
#include "engine/scene/ref.h"

namespace engine {

class Node;

class Component : public Tracked {
 public:
  virtual ~Component();

  Node& node() const { return *node_; }  // the owning node (Unity's gameObject and transform)
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);         // OnEnable/OnDisable as for the node's active flag
  bool isActiveAndEnabled() const;
  bool isDestroyed() const { return destroyed_; }

  // Routines owned by this component: they stop when it is disabled, deactivated or destroyed.
  // The routine runs at once up to its first co_await. Starting one on an inactive component
  // does nothing and returns an empty handle.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();
  // Timers on the same footing (stopped like routines; StopCoroutine ends one)
  RoutineHandle Invoke(std::function<void()> action, double delaySeconds);
  RoutineHandle InvokeRepeating(std::function<void()> action, double delaySeconds, double repeatSeconds);

  // Shorthands for node().GetComponent<T>() and friends
  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class SceneManager;
  friend class Runtime;
  void Enter();   // Awake if needed, then OnEnable when active and enabled
  void Leave();   // routines stop, then OnDisable when it was live

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;       // OnEnable ran and OnDisable has not yet
  bool destroyed_ = false;
  bool farewelled_ = false; // OnDestroy ran
};

}  // namespace engine

// Node completes the template members above.
#include "engine/scene/node.h"
