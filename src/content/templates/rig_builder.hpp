#pragma once
// Small helpers for building character rigs: nodes, sprites, ragdoll parts, zones and hinges.
#include <functional>
#include <string>

#include "content/art/character_art.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/sprite_renderer.hpp"

namespace content {

class RigBuilder {
 public:
  explicit RigBuilder(engine::World& world) : world_(world) {}
  engine::World& world() const { return world_; }

  engine::GameObject& Node(const std::string& name, engine::GameObject& parent, engine::Vec3 local);
  engine::SpriteRenderer& Sprite(engine::GameObject& node, art::SpritePtr sprite, int order);
  // Ragdoll parts are kinematic while the character lives and follow the pose.
  engine::Rigidbody2D& KinematicPart(engine::GameObject& node);
  // A hit zone: the node carries the tag that projectiles test.
  template <class Collider>
  Collider& Zone(engine::GameObject& node, const std::string& tag, const std::function<void(Collider&)>& shape) {
    node.tag = tag;
    Collider& collider = node.AddComponent<Collider>();
    shape(collider);
    return collider;
  }
  // A held piece (bow, nocked arrow) that drops when the character dies: kinematic until then,
  // solid on the loose-pieces layer so it lands on the ground and nothing else.
  template <class Collider>
  Collider& LoosePiece(engine::GameObject& node, const std::function<void(Collider&)>& shape) {
    KinematicPart(node);
    node.layer = LoosePiecesLayer();
    Collider& collider = node.AddComponent<Collider>();
    shape(collider);
    return collider;
  }
  // The zone component on a hit zone's node: it scales a hit by the zone and feeds `hp`.
  template <class Zone, class Health>
  static Zone& HitZone(engine::GameObject& node, Health& hp, float damage_multiplier) {
    auto& zone = node.AddComponent<Zone>();
    zone.hp = &hp;
    zone.damage_multiplier = damage_multiplier;
    return zone;
  }
  static int LoosePiecesLayer();
  engine::HingeJoint2D& Hinge(engine::GameObject& node, engine::GameObject& connected, engine::Vec2 anchor,
                              bool enabled);

 private:
  engine::World& world_;
};

}  // namespace content
