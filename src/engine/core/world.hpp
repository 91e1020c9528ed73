#pragma once
// Owns the scene objects and runs the frame:
// input snapshot -> fixed steps (FixedUpdate, physics, contacts) -> Update -> routines and
// delayed calls -> tweens -> LateUpdate -> render -> end-of-frame routines -> destruction ->
// a requested scene load.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_registry.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/core/time.hpp"
#include "engine/core/tweens.hpp"
#include "engine/core/world_system.hpp"

namespace engine {

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Scheduler& scheduler() { return scheduler_; }
  Tweens& tweens() { return tweens_; }
  Resources& resources() { return resources_; }
  SceneRegistry& scenes() { return scenes_; }

  // Objects made at run time get Awake and OnEnable as soon as components are added.
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  // Builds a template; the hooks of the new tree run once it is complete and placed.
  GameObject* Instantiate(const ObjectTemplate& tmpl, Transform* parent = nullptr);
  GameObject* Instantiate(const ObjectTemplate& tmpl, Vec3 position, float rotation,
                          Transform* parent = nullptr);
  GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
  GameObject* Instantiate(std::string_view path, Vec3 position, float rotation,
                          Transform* parent = nullptr);

  // Takes effect at the end of the frame (or after the delay in game time), with the children.
  void Destroy(GameObject* object, float delay = 0);
  void DontDestroyOnLoad(GameObject& object);

  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType() const {
    for (Component* c : components_) {
      if (auto* t = dynamic_cast<T*>(c); t && !c->destroyed_ && c->gameObject().activeInHierarchy()) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> out;
    for (Component* c : components_) {
      if (auto* t = dynamic_cast<T*>(c); t && !c->destroyed_ && c->gameObject().activeInHierarchy()) out.push_back(t);
    }
    return out;
  }
  size_t ObjectCount() const { return objects_.size(); }
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  // One frame of real_dt seconds.
  void Tick(float real_dt);
  // Scene changes happen at the end of the frame; an unknown name is logged and ignored.
  void LoadScene(std::string_view name);
  // Loads at once (start-up and tests).
  bool LoadSceneNow(std::string_view name);
  const std::string& sceneName() const { return scene_name_; }

  // Engine services of this world, created on first use.
  template <class T>
  T& System() {
    for (auto& s : systems_) {
      if (auto* t = dynamic_cast<T*>(s.get())) return *t;
    }
    auto system = std::make_unique<T>(*this);
    T& ref = *system;
    systems_.push_back(std::move(system));
    return ref;
  }
  template <class T>
  T* FindSystem() const {
    for (auto& s : systems_) {
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    }
    return nullptr;
  }

  // Sends focus changes to every live component.
  void NotifyFocus(bool focused);

 private:
  friend class GameObject;
  friend class Component;

  void ForEachSystem(const std::function<void(WorldSystem&)>& call);
  void Register(Component& component);
  void SetTicking(Component& component, Phase phase, bool on);
  // Calls the phase's hook on every live, started component that wants it, in registration order.
  void RunPhase(Phase phase);
  void QueueStart(Component& component);
  void RunStarts();
  void RunFixedSteps();
  void ProcessDestruction();
  void DestroyNow(std::vector<GameObject*> roots);
  void BeginConstruction() { ++construction_depth_; }
  void EndConstruction();
  GameObject* Place(GameObject* root, std::optional<Vec3> position, std::optional<float> rotation,
                    Transform* parent);

  Time time_;
  float fixed_accumulator_ = 0;
  Scheduler scheduler_;
  Tweens tweens_;
  Resources resources_;
  SceneRegistry scenes_;
  std::vector<std::unique_ptr<WorldSystem>> systems_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;
  // Per phase, the components it walks: those that want the hook, by registration order.
  struct PhaseWalk {
    std::vector<Component*> members;
    std::vector<Component*> rejoining;  // merged in before the next walk
    bool thinned = false;  // some member no longer wants the hook
  };
  PhaseWalk walks_[kPhaseCount];
  std::uint64_t next_order_ = 0;
  std::vector<Ref<Component>> pending_start_;
  std::vector<Ref<GameObject>> pending_destroy_;
  struct DelayedDestroy {
    float due;
    Ref<GameObject> object;
  };
  std::vector<DelayedDestroy> delayed_destroy_;
  int construction_depth_ = 0;
  std::vector<Ref<GameObject>> constructing_;
  std::string scene_name_;
  std::optional<std::string> requested_scene_;
};

}  // namespace engine
