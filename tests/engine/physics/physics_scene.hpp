#pragma once
// Small scenes for the physics tests: bodies, colliders and a component that notes contacts.
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/collision2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace engine::fixtures {

inline void Steps(World& world, int steps) {
  for (int i = 0; i < steps; ++i) world.Tick(Time::kFixedDeltaTime);
}

// At a world position, or at a local one under a parent.
inline GameObject& Place(World& world, std::string name, Vec2 at, Transform* parent = nullptr) {
  GameObject& object = world.CreateObject(std::move(name), parent);
  object.transform().SetLocalPosition({at, 0});
  return object;
}

inline Rigidbody2D& AddBody(GameObject& object, BodyType type, float mass = 1) {
  auto& rb = object.AddComponent<Rigidbody2D>();
  rb.SetBodyType(type);
  rb.SetMass(mass);
  return rb;
}

inline BoxCollider2D& AddBox(GameObject& object, Vec2 size, bool trigger = false) {
  auto& box = object.AddComponent<BoxCollider2D>();
  box.SetSize(size);
  box.SetTrigger(trigger);
  return box;
}

// Notes "trigger:<other object>" or "collision:<other object>" for every contact it hears.
class ContactLog : public Component {
 public:
  explicit ContactLog(std::vector<std::string>& log) : log_(log) {}
  void OnTriggerEnter2D(Collider2D& other) override {
    log_.push_back(gameObject().name + " trigger:" + other.gameObject().name);
  }
  void OnCollisionEnter2D(const Collision2D& collision) override {
    log_.push_back(gameObject().name + " collision:" + collision.gameObject().name);
    last = collision;
  }
  Collision2D last;

 private:
  std::vector<std::string>& log_;
};

}  // namespace engine::fixtures
