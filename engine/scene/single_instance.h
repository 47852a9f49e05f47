// The "first one takes the shared `instance` slot" rule.
//
//   class SoundManager : public Component, public SingleInstance<SoundManager> {
//     void Awake() override {
//       if (!ClaimInstance(this)) { Destroy(node()); return; }  // a later duplicate removes itself
//       DontDestroyOnLoad(node());
//     }
//   };
//   SoundManager::instance->PlaySound(...);
//
// The slot clears when the object holding it is destroyed.
#pragma once

namespace engine {

template <class T>
class SingleInstance {
 public:
  static inline T* instance = nullptr;

  // Takes the slot when it is empty; true when `self` holds it afterwards.
  bool ClaimInstance(T* self) {
    if (instance == nullptr) {
      instance = self;
      holder_ = this;
    }
    return holder_ == this;
  }
  void ReleaseInstance() {
    if (holder_ == this) {
      instance = nullptr;
      holder_ = nullptr;
    }
  }

 protected:
  SingleInstance() = default;
  ~SingleInstance() { ReleaseInstance(); }
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

 private:
  static inline const SingleInstance* holder_ = nullptr;
};

}  // namespace engine
