/*
 * Small building steps for rigs: create a child node, then attach a sprite, a kinematic body or a
 * hinge to it. Each step returns a reference to what it made, so the caller can adjust it further.
 */
#include "content/templates/rig_builder.hpp"

#include "engine/physics/layers.hpp"

namespace content {

// The position is relative to the parent, so a moved, turned or mirrored parent carries the node
// along.
engine::GameObject& RigBuilder::Node(const std::string& name, engine::GameObject& parent, engine::Vec3 local) {
  engine::GameObject& node = world_.CreateObject(name, &parent.transform());
  node.transform().SetLocalPosition(local);
  return node;
}

engine::SpriteRenderer& RigBuilder::Sprite(engine::GameObject& node, art::SpritePtr sprite, int order) {
  auto& renderer = node.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = std::move(sprite);
  renderer.sortingOrder = order;
  return renderer;
}

engine::Rigidbody2D& RigBuilder::KinematicPart(engine::GameObject& node) {
  auto& body = node.AddComponent<engine::Rigidbody2D>();
  body.SetBodyType(engine::BodyType::kKinematic);
  return body;
}

int RigBuilder::LoosePiecesLayer() { return engine::Layers::NameToLayer("PlayerPieces"); }

// The connected node needs its Rigidbody2D before this call, since the body is looked up here and
// now. Passing enabled as false creates the joint switched off, for a rig that is still being
// posed.
engine::HingeJoint2D& RigBuilder::Hinge(engine::GameObject& node, engine::GameObject& connected,
                                        engine::Vec2 anchor, bool enabled) {
  auto& hinge = node.AddComponent<engine::HingeJoint2D>();
  hinge.SetAnchor(anchor);
  hinge.SetConnectedBody(connected.GetComponent<engine::Rigidbody2D>());
  hinge.SetEnabled(enabled);
  return hinge;
}

}  // namespace content
