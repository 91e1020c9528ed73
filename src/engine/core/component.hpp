#pragma once
// Base of every behaviour. The world calls the hooks; a component never owns other objects.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/time.hpp"

namespace engine {

class GameObject;
class Transform;
class World;
class Collider2D;
struct Collision2D;

// The phases the world walks its components through each frame.
enum class Phase : unsigned char { kFixedUpdate, kUpdate, kLateUpdate };
inline constexpr int kPhaseCount = 3;

class Component : public Lifetime {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  World& world() const;
  const Time& time() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Hooks. The default Update/FixedUpdate/LateUpdate mark themselves unused so the world stops
  // calling them on components that do not override them.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() { wants_[static_cast<int>(Phase::kUpdate)] = false; }
  virtual void FixedUpdate() { wants_[static_cast<int>(Phase::kFixedUpdate)] = false; }
  virtual void LateUpdate() { wants_[static_cast<int>(Phase::kLateUpdate)] = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}

  // Named operations: what delayed calls, SendMessage and animation events can reach.
  void Expose(const std::string& name, std::function<void()> operation);
  bool HasOperation(const std::string& name) const { return operations_.contains(name); }
  bool Call(const std::string& name);

  // Delayed calls in game time, keyed by name. They still run while this component is disabled,
  // never after its object is destroyed.
  void Invoke(const std::string& name, float delay);
  void Invoke(const std::string& name, float delay, std::function<void()> call);
  void InvokeRepeating(const std::string& name, float delay, float rate);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;
  bool IsInvoking() const;

  // Timed routines, keyed by name. They stop when the object is deactivated or destroyed.
  void StartRoutine(const std::string& name, Routine routine);
  void StopRoutine(const std::string& name);
  void StopAllRoutines();
  bool IsRoutineRunning(const std::string& name) const;

 protected:
  // A component with nothing to do in a phase for a while (an arrow stuck in the ground) leaves
  // the world's walk of that phase; asked back, it is walked again in its place from the next
  // walk on.
  void SetTicking(Phase phase, bool on);

 private:
  friend class GameObject;
  friend class World;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  // Per phase: whether the hook is wanted, and whether the world's walk of it holds this.
  bool wants_[kPhaseCount] = {true, true, true};
  bool listed_[kPhaseCount] = {};
  std::uint64_t order_ = 0;  // registration order: each walk goes by it
  bool destroyed_ = false;
  // Whether OnEnable has run without a matching OnDisable.
  bool live_ = false;
  std::unordered_map<std::string, std::function<void()>> operations_;
};

}  // namespace engine
