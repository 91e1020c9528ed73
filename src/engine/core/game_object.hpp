#pragma once
// A scene object: name, tag, layer, active flag, a Transform and its components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/log.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"

namespace engine {

class World;

class GameObject : public Lifetime {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  World& world() const { return world_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  bool CompareTag(std::string_view t) const { return tag == t; }

  bool activeSelf() const { return active_self_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  // True from the moment it is marked for destruction until it is gone at the end of the frame.
  bool isDestroying() const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    }
    return out;
  }
  // Searches this object, then its descendants depth first; inactive ones only when asked.
  template <class T>
  T* GetComponentInChildren(bool include_inactive = false) {
    if (!include_inactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children()) {
      if (T* t = child->gameObject().GetComponentInChildren<T>(include_inactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool include_inactive = false) {
    std::vector<T*> out;
    CollectInChildren<T>(out, include_inactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() {
    for (Transform* t = &transform_; t; t = t->parent()) {
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the named operation on every component of this object that exposes it.
  bool SendMessage(const std::string& operation);

 private:
  friend class World;
  friend class Transform;
  friend class Component;

  void Attach(std::unique_ptr<Component> component);
  // Runs OnEnable/OnDisable on every component whose active-and-enabled state changed.
  void RefreshLiveness();
  void OnHierarchyChanged() { RefreshLiveness(); }
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool include_inactive) {
    if (!include_inactive && !activeInHierarchy()) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_.children()) {
      child->gameObject().CollectInChildren<T>(out, include_inactive);
    }
  }

  World& world_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_self_ = true;
  bool destroying_ = false;
  bool destroy_requested_ = false;
  bool survives_scene_load_ = false;
  // Set while a template or scene is being built: hooks wait until it is finished.
  bool under_construction_ = false;
};

}  // namespace engine
