/*
 * Keeps component hooks in step with whether their object is active. Activity and pending
 * destruction are found by walking up the parents, so a change high in the tree reaches everything
 * below it. SetActive and hierarchy changes lead to RefreshLiveness, which wakes components, runs
 * the enable and disable hooks and then moves on to the children.
 */
#include "engine/core/game_object.hpp"

#include "engine/core/world.hpp"

namespace engine {

GameObject::GameObject(World& world, std::string name_)
    : name(std::move(name_)), world_(world), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent()) {
    if (!t->gameObject().active_self_) return false;
  }
  return true;
}

bool GameObject::isDestroying() const {
  for (const Transform* t = &transform_; t; t = t->parent()) {
    const GameObject& o = t->gameObject();
    if (o.destroying_ || o.destroy_requested_) return true;
  }
  return false;
}

void GameObject::SetActive(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  RefreshLiveness();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.owner_ = this;
  components_.push_back(std::move(component));
  world_.Register(c);
  if (!under_construction_ && activeInHierarchy()) {
    c.awoken_ = true;
    c.Awake();
    // Awake may have disabled the component, deactivated the object or already gone live through
    // SetEnabled, so all three are checked afresh.
    if (c.enabled_ && !c.live_ && activeInHierarchy()) {
      c.live_ = true;
      c.OnEnable();
      world_.QueueStart(c);
    }
  }
}

void GameObject::RefreshLiveness() {
  if (under_construction_ || destroying_) return;
  const bool active = activeInHierarchy();
  // Hooks may add components or children, so walk snapshots.
  std::vector<Component*> snapshot;
  for (auto& c : components_) snapshot.push_back(c.get());
  for (Component* c : snapshot) {
    // An earlier hook in this walk may have destroyed a component that is still in the snapshot.
    if (c->destroyed_) continue;
    if (active && !c->awoken_) {
      c->awoken_ = true;
      c->Awake();
    }
    // The hierarchy is read again because Awake or an earlier hook may have deactivated the object
    // since `active` was taken.
    const bool should_live = active && c->enabled_ && activeInHierarchy();
    if (should_live && !c->live_) {
      c->live_ = true;
      c->OnEnable();
      world_.QueueStart(*c);
    } else if (!should_live && c->live_) {
      c->live_ = false;
      c->OnDisable();
    }
    // Routines end when the object goes inactive; disabling just the component through SetEnabled
    // leaves them running.
    if (!active) world_.scheduler().StopRoutine(*c, "");
  }
  // Refs rather than plain pointers, because one child's hooks may destroy a sibling; the test
  // below skips it.
  std::vector<Ref<GameObject>> children;
  for (Transform* child : transform_.children()) children.emplace_back(&child->gameObject());
  for (auto& child : children) {
    if (child) child->RefreshLiveness();
  }
}

bool GameObject::SendMessage(const std::string& operation) {
  bool any = false;
  std::vector<Ref<Component>> snapshot;
  for (auto& c : components_) snapshot.emplace_back(c.get());
  for (auto& c : snapshot) {
    // Call stands before the ||, so later components still get the message after one has
    // succeeded.
    if (c && c->HasOperation(operation)) any = c->Call(operation) || any;
  }
  return any;
}

}  // namespace engine
