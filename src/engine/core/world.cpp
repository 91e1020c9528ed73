/*
 * Owns the objects and systems and drives them through each frame. Tick fixes the order: systems
 * begin, starts and fixed steps run, then updates, scheduled calls, tweens, late updates,
 * rendering and end-of-frame routines, and last destruction and a requested scene change. Objects
 * built from a template or scene are held back until the outermost construction ends, so Awake
 * sees a finished hierarchy. Destroy only queues, and DestroyNow later takes whole subtrees
 * through their callbacks before freeing anything. Components are walked through raw pointer
 * lists, which must be purged before their objects are freed.
 */
#include "engine/core/world.hpp"

#include <algorithm>
#include <unordered_set>

namespace engine {

World::World() = default;

World::~World() {
  std::vector<GameObject*> roots;
  for (auto& o : objects_) {
    if (!o->transform().parent()) roots.push_back(o.get());
  }
  // Run before anything is freed, so OnDisable and OnDestroy can still reach other objects and the
  // systems. Roots are enough, as DestroyNow gathers their children.
  DestroyNow(std::move(roots));
  // Systems go after the objects whose components still talk to them while being destroyed.
  objects_.clear();
  systems_.clear();
}

GameObject& World::CreateObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  // Stays valid when objects_ grows, because the vector holds pointers and not the objects
  // themselves.
  GameObject& object = *objects_.back();
  if (construction_depth_ > 0) {
    object.under_construction_ = true;
    // EndConstruction goes through this list to wake the object once everything around it is
    // built.
    constructing_.emplace_back(&object);
  }
  if (parent) object.transform().SetParent(parent, false);
  return object;
}

GameObject* World::Instantiate(const ObjectTemplate& tmpl, Transform* parent) {
  // Must come before the template runs, so that the objects it creates are held back; Place closes
  // this construction.
  BeginConstruction();
  GameObject* root = &tmpl(*this);
  return Place(root, std::nullopt, std::nullopt, parent);
}

GameObject* World::Instantiate(const ObjectTemplate& tmpl, Vec3 position, float rotation,
                               Transform* parent) {
  BeginConstruction();
  GameObject* root = &tmpl(*this);
  return Place(root, position, rotation, parent);
}

GameObject* World::Instantiate(std::string_view path, Transform* parent) {
  const ObjectTemplate* tmpl = resources_.FindTemplate(path);
  return tmpl ? Instantiate(*tmpl, parent) : nullptr;
}

GameObject* World::Instantiate(std::string_view path, Vec3 position, float rotation,
                               Transform* parent) {
  const ObjectTemplate* tmpl = resources_.FindTemplate(path);
  return tmpl ? Instantiate(*tmpl, position, rotation, parent) : nullptr;
}

// Parents first, so that a given position and rotation are taken as world values under that
// parent. The pose is set before EndConstruction, so Awake already sees it.
GameObject* World::Place(GameObject* root, std::optional<Vec3> position,
                         std::optional<float> rotation, Transform* parent) {
  if (parent) root->transform().SetParent(parent, false);
  // A template's own root pose counts as local to the parent, like a freshly made child.
  if (position) root->transform().SetPosition(*position);
  if (rotation) root->transform().SetRotation(*rotation);
  EndConstruction();
  return root;
}

void World::EndConstruction() {
  // Only the outermost construction wakes objects: a template instantiated inside a scene builder
  // takes the depth from 2 to 1 and returns here, leaving its objects to the scene's own end.
  if (--construction_depth_ > 0) return;
  // Taken out of the member because Awake may instantiate more objects, which fill and finish a
  // list of their own.
  auto built = std::move(constructing_);
  constructing_.clear();
  for (auto& o : built) {
    if (o) o->under_construction_ = false;
  }
  // Parents were made before their children, so Awake runs top-down.
  for (auto& o : built) {
    if (!o || o->destroying_) continue;
    const bool active = o->activeInHierarchy();
    for (auto& c : o->components_) {
      // Components of an inactive object are left unawoken here.
      if (c->destroyed_ || c->awoken_ || !active) continue;
      c->awoken_ = true;
      c->Awake();
    }
  }
  // A separate pass, so that the Awake calls of the whole batch are over before the first object's
  // liveness is refreshed.
  for (auto& o : built) {
    if (o && !o->destroying_) o->RefreshLiveness();
  }
}

void World::ForEachSystem(const std::function<void(WorldSystem&)>& call) {
  // A system may create another on first use; index so the growing list stays valid.
  for (size_t i = 0; i < systems_.size(); ++i) call(*systems_[i]);
}

void World::Register(Component& component) {
  components_.push_back(&component);
  // Orders only rise and new components join at the end, so each walk list stays sorted by order_.
  component.order_ = next_order_++;
  for (int p = 0; p < kPhaseCount; ++p) {
    walks_[p].members.push_back(&component);
    component.listed_[p] = true;
  }
}

void World::SetTicking(Component& component, Phase phase, bool on) {
  const int p = static_cast<int>(phase);
  component.wants_[p] = on;
  PhaseWalk& walk = walks_[p];
  if (!on) {
    // Only marks the list: RunPhase removes the entry after its walk, so a component may switch
    // itself or another off during the walk without shifting the indices.
    walk.thinned = true;
  } else if (!component.listed_[p]) {
    component.listed_[p] = true;
    walk.rejoining.push_back(&component);
  }
}

void World::RunPhase(Phase phase) {
  const int p = static_cast<int>(phase);
  PhaseWalk& walk = walks_[p];
  const auto by_order = [](const Component* a, const Component* b) { return a->order_ < b->order_; };
  if (!walk.rejoining.empty()) {
    std::sort(walk.rejoining.begin(), walk.rejoining.end(), by_order);
    const auto old_end = static_cast<std::ptrdiff_t>(walk.members.size());
    walk.members.insert(walk.members.end(), walk.rejoining.begin(), walk.rejoining.end());
    walk.rejoining.clear();
    // Both halves are sorted, so a merge restores creation order. Members 1, 4, 6 with rejoining
    // 5, 2 become 1, 2, 4, 5, 6.
    std::inplace_merge(walk.members.begin(), walk.members.begin() + old_end, walk.members.end(), by_order);
  }
  // Components made during the walk join its end and are first walked next time.
  const size_t count = walk.members.size();
  // Indexed and not iterated, since an update may register components and make the vector
  // reallocate.
  for (size_t i = 0; i < count; ++i) {
    Component* c = walk.members[i];
    // Checked at each component's turn, so one switched off or disabled earlier in this walk is
    // passed over.
    if (!c->live_ || !c->started_ || !c->wants_[p] || c->destroyed_) continue;
    switch (phase) {
      case Phase::kFixedUpdate: c->FixedUpdate(); break;
      case Phase::kUpdate: c->Update(); break;
      case Phase::kLateUpdate: c->LateUpdate(); break;
    }
    if (!c->wants_[p]) walk.thinned = true;
  }
  if (walk.thinned) {
    walk.thinned = false;
    std::erase_if(walk.members, [p](Component* c) {
      if (c->wants_[p]) return false;
      // Lets a later SetTicking queue the component again; left true, it would never rejoin.
      c->listed_[p] = false;
      return true;
    });
  }
}

void World::QueueStart(Component& component) {
  if (!component.started_) pending_start_.emplace_back(&component);
}

void World::RunStarts() {
  // Start may create objects whose own Start must also run before their first update.
  for (int round = 0; round < 16 && !pending_start_.empty(); ++round) {
    // Moved out because Start may queue further components, which the next round picks up. After
    // 16 rounds the rest wait for the next RunStarts.
    auto batch = std::move(pending_start_);
    pending_start_.clear();
    for (auto& ref : batch) {
      Component* c = ref.get();
      // A component that isn't live is dropped from the queue, not kept, so it must be queued
      // again to get its Start. One queued twice is started once.
      if (!c || c->started_ || !c->live_) continue;
      c->started_ = true;
      c->Start();
    }
  }
}

void World::Destroy(GameObject* object, float delay) {
  if (!object) return;
  if (delay > 0) {
    // Due in scaled time: a delay of 2 asked for at time 10 falls due at 12, and waits while the
    // game is paused.
    delayed_destroy_.push_back({time_.time + delay, Ref<GameObject>(object)});
    return;
  }
  object->destroy_requested_ = true;
  // The object stays usable for the rest of the frame; ProcessDestruction takes it after
  // rendering.
  pending_destroy_.emplace_back(object);
}

void World::DontDestroyOnLoad(GameObject& object) {
  // Marks the root because LoadSceneNow looks at the flag on roots only; the whole tree around the
  // object survives with it.
  object.transform().root()->gameObject().survives_scene_load_ = true;
}

GameObject* World::Find(std::string_view name) const {
  for (auto& o : objects_) {
    // The first match in creation order wins. An object already queued by Destroy is still found
    // until DestroyNow marks it.
    if (o->name == name && !o->destroying_ && o->activeInHierarchy()) return o.get();
  }
  return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  for (auto& o : objects_) {
    if (o->tag == tag && !o->destroying_ && o->activeInHierarchy()) return o.get();
  }
  return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (auto& o : objects_) {
    if (o->tag == tag && !o->destroying_ && o->activeInHierarchy()) out.push_back(o.get());
  }
  return out;
}

void World::Tick(float real_dt) {
  time_.unscaledDeltaTime = real_dt;
  time_.realtime += real_dt;
  ++time_.frameCount;

  // Systems first: an overlay that opens or closes, or a focus change, sets this frame's scale.
  ForEachSystem([](WorldSystem& s) { s.BeginFrame(); });
  time_.deltaTime = real_dt * time_.scale();
  time_.time += time_.deltaTime;
  RunStarts();
  RunFixedSteps();
  // Again, for components queued during the fixed steps, so that they start before this frame's
  // Update.
  RunStarts();

  RunPhase(Phase::kUpdate);
  scheduler_.RunDue(time_);
  tweens_.Update(time_.deltaTime, time_.unscaledDeltaTime);
  RunPhase(Phase::kLateUpdate);
  ForEachSystem([](WorldSystem& s) { s.Render(); });
  scheduler_.RunEndOfFrame(time_);
  ProcessDestruction();

  if (requested_scene_) {
    std::string name = std::move(*requested_scene_);
    // Cleared before loading, so a scene requested while this one is being built is kept for the
    // end of the next Tick.
    requested_scene_.reset();
    LoadSceneNow(name);
  }
}

void World::RunFixedSteps() {
  fixed_accumulator_ += time_.deltaTime;
  const float frame_dt = time_.deltaTime;
  int steps = 0;
  // A small tolerance keeps float drift from skipping a step at 1/60 s frames.
  while (fixed_accumulator_ >= time_.fixedDeltaTime - 1e-6f) {
    // Reached only when a ninth step is due. A scaled frame of 0.5 s runs 8 steps of 0.02, which
    // is 0.16 s, and the remaining 0.34 s is dropped.
    if (steps == Time::kMaxFixedStepsPerFrame) {
      fixed_accumulator_ = 0;
      break;
    }
    // What is left carries over: a frame of 0.05 s runs two steps and leaves 0.01 for the next
    // frame.
    fixed_accumulator_ -= time_.fixedDeltaTime;
    ++steps;
    time_.inFixedStep = true;
    // Code run inside the step reads the step length as deltaTime; the frame's own value is put
    // back below for the updates that follow.
    time_.deltaTime = time_.fixedDeltaTime;
    RunPhase(Phase::kFixedUpdate);
    ForEachSystem([this](WorldSystem& s) { s.FixedStep(time_.fixedDeltaTime); });
    time_.inFixedStep = false;
    time_.deltaTime = frame_dt;
  }
}

void World::ProcessDestruction() {
  for (auto& d : delayed_destroy_) {
    if (d.object && d.due <= time_.time) {
      pending_destroy_.push_back(d.object);
      // Emptying the reference marks the entry for the erase below, which also clears entries
      // whose object has gone by other means.
      d.object = nullptr;
    }
  }
  std::erase_if(delayed_destroy_, [](const DelayedDestroy& d) { return !d.object; });
  if (pending_destroy_.empty()) return;
  std::vector<GameObject*> roots;
  for (auto& ref : pending_destroy_) {
    if (ref) roots.push_back(ref.get());
  }
  pending_destroy_.clear();
  DestroyNow(std::move(roots));
}

void World::DestroyNow(std::vector<GameObject*> roots) {
  // OnDestroy may destroy more objects: keep collecting until nothing new is marked.
  std::vector<GameObject*> doomed;
  while (!roots.empty()) {
    std::vector<GameObject*> wave;
    for (GameObject* root : roots) {
      std::vector<GameObject*> stack{root};
      while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        // Handles an object reached twice, such as a child queued along with its parent, so its
        // callbacks run once.
        if (o->destroying_) continue;
        o->destroying_ = true;
        wave.push_back(o);
        for (Transform* child : o->transform().children()) stack.push_back(&child->gameObject());
      }
    }
    // OnDisable runs across the whole wave before the first OnDestroy. live_ is cleared before the
    // call, so the component already counts as off inside it.
    for (GameObject* o : wave) {
      for (auto& c : o->components_) {
        if (c->live_) {
          c->live_ = false;
          c->OnDisable();
        }
      }
    }
    for (GameObject* o : wave) {
      for (auto& c : o->components_) {
        // A component that was never awoken gets no OnDestroy, but its routines and delayed calls
        // are stopped all the same; the empty name means all of them.
        if (c->awoken_) c->OnDestroy();
        scheduler_.StopRoutine(*c, "");
        scheduler_.CancelInvoke(*c, "");
        c->destroyed_ = true;
      }
    }
    doomed.insert(doomed.end(), wave.begin(), wave.end());
    roots.clear();
    // Objects that the callbacks passed to Destroy form the next wave, so they go in this same
    // call.
    for (auto& ref : pending_destroy_) {
      if (ref && !ref->destroying_) roots.push_back(ref.get());
    }
    pending_destroy_.clear();
  }
  if (doomed.empty()) return;
  const auto destroyed = [](Component* c) { return c->destroyed_; };
  // These lists hold raw pointers to components owned by the doomed objects, so they are purged
  // before objects_ lets go of them.
  std::erase_if(components_, destroyed);
  for (PhaseWalk& walk : walks_) {
    std::erase_if(walk.members, destroyed);
    std::erase_if(walk.rejoining, destroyed);
  }
  for (GameObject* o : doomed) {
    // Unlinks a doomed root from a parent that lives on, which would otherwise keep a dangling
    // child.
    o->transform().DetachFromParent();
    o->transform().children_.clear();
  }
  std::unordered_set<GameObject*> gone(doomed.begin(), doomed.end());
  std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& o) { return gone.contains(o.get()); });
}

void World::LoadScene(std::string_view name) {
  if (!scenes_.Find(name)) {
    Log::Warn("unknown scene '", name, "'; staying in '", scene_name_, "'");
    return;
  }
  // Only noted here and carried out at the end of Tick, so the caller's object outlives the call.
  // A later request in the same frame replaces this one.
  requested_scene_ = std::string(name);
}

bool World::LoadSceneNow(std::string_view name) {
  const SceneBuilder* builder = scenes_.Find(name);
  if (!builder) {
    Log::Warn("unknown scene '", name, "'; staying in '", scene_name_, "'");
    return false;
  }
  std::vector<GameObject*> roots;
  for (auto& o : objects_) {
    // Only roots are tested, so a child goes or stays with its root.
    if (!o->transform().parent() && !o->survives_scene_load_) roots.push_back(o.get());
  }
  DestroyNow(std::move(roots));
  delayed_destroy_.clear();
  ForEachSystem([](WorldSystem& s) { s.OnSceneLoading(); });
  scene_name_ = std::string(name);
  // Holds back every Awake until the builder is done, so an Awake can look up any object of the
  // scene, whatever the order of creation.
  BeginConstruction();
  (*builder)(*this);
  EndConstruction();
  return true;
}

void World::NotifyFocus(bool focused) {
  // Components added by a callback aren't told, and indexing stays valid if the list grows
  // meanwhile.
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    if (components_[i]->live_ && !components_[i]->destroyed_) components_[i]->OnApplicationFocus(focused);
  }
}

}  // namespace engine
