/*
 * Steps one Box2D world and carries poses both ways between it and the transforms. Before the step
 * the transforms lead: bodies and fixtures are brought to where game code put them. After it the
 * dynamic bodies lead and their poses are written back. The synced pose on a body records the last
 * agreed one, which is how a move by game code is told from a move by Box2D. Colliders change
 * bodies or shapes by dropping their fixtures and building new ones.
 */
#include "engine/physics/physics_world.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/world.hpp"
#include "engine/physics/box2d_bridge.hpp"
#include "engine/physics/contact_dispatch.hpp"
#include "engine/physics/contact_tracker.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/physics/shape_builder.hpp"
#include "engine/physics/trigger_overlaps.hpp"

namespace engine {

namespace {

// A kinematic body further off than this in one step was placed, not moved: it jumps there
// instead of sweeping through everything on the way at a huge speed.
constexpr float kMaxFollowDistance = 1.0f;
constexpr float kMaxFollowTurn = 45.0f;
// Round-trips through the transform hierarchy drift by float error; only more than this is a
// real change made by game code.
constexpr float kPoseTolerance = 1e-4f;
constexpr float kAngleTolerance = 1e-3f;

struct Pose {
  Vec2 position;
  float rotation;
};

Pose WorldPose(const Transform& t) {
  const Affine2 m = t.localToWorld();
  return {{m.tx, m.ty}, PoseRotation(t)};
}

bool Finite(const Pose& p) {
  return std::isfinite(p.position.x) && std::isfinite(p.position.y) && std::isfinite(p.rotation);
}

bool Near(Vec2 a, Vec2 b) {
  return std::fabs(a.x - b.x) <= kPoseTolerance && std::fabs(a.y - b.y) <= kPoseTolerance;
}

bool NearAngle(float a, float b) {
  return std::fabs(a - b) <= kAngleTolerance;
}

bool Near(const Affine2& m, const Affine2& n) {
  return std::fabs(m.a - n.a) <= kPoseTolerance && std::fabs(m.b - n.b) <= kPoseTolerance &&
         std::fabs(m.c - n.c) <= kPoseTolerance && std::fabs(m.d - n.d) <= kPoseTolerance &&
         std::fabs(m.tx - n.tx) <= kPoseTolerance && std::fabs(m.ty - n.ty) <= kPoseTolerance;
}

// Shortest turn from one angle to another, in (-180, 180].
float TurnBetween(float from, float to) {
  // fmod keeps the sign of its input, so one correction is enough: from 170 to -170 gives -340,
  // then 20.
  float d = std::fmod(to - from, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

// Starts at the collider's own object and passes over a Rigidbody2D that has no Box2D body at the
// moment, so the answer changes as bodies come and go.
Rigidbody2D* NearestBody(const Collider2D& collider) {
  for (const Transform* t = &collider.transform(); t; t = t->parent()) {
    Rigidbody2D* rb = t->gameObject().GetComponent<Rigidbody2D>();
    if (rb && rb->body()) return rb;
  }
  return nullptr;
}

bool StaysInWorld(const Component& c) {
  return c.isActiveAndEnabled() && !c.gameObject().isDestroying();
}

}  // namespace

class PhysicsWorld::Callbacks : public b2ContactFilter, public b2DestructionListener {
 public:
  explicit Callbacks(PhysicsWorld& physics) : physics_(physics) {}

  // Replaces Box2D's category and mask test. Pairs that already have a contact are not asked again
  // on each step, so SyncColliders calls Refilter after a layer change.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    const Collider2D* ca = ColliderOf(a);
    const Collider2D* cb = ColliderOf(b);
    return ca && cb && Layers::Collides(ca->layer(), cb->layer());
  }
  // Box2D removes the joints of a body it destroys.
  void SayGoodbye(b2Joint* joint) override {
    if (auto* hinge = reinterpret_cast<HingeJoint2D*>(joint->GetUserData().pointer)) {
      physics_.JointGone(*hinge);
    }
  }
  void SayGoodbye(b2Fixture*) override {}

 private:
  PhysicsWorld& physics_;
};

PhysicsWorld::PhysicsWorld(World& world)
    : world_(world),
      b2_(std::make_unique<b2World>(ToB2(kDefaultGravity))),
      callbacks_(std::make_unique<Callbacks>(*this)),
      contacts_(std::make_unique<ContactTracker>()),
      overlaps_(std::make_unique<TriggerOverlaps>(*contacts_)) {
  b2_->SetContactFilter(callbacks_.get());
  b2_->SetDestructionListener(callbacks_.get());
  b2_->SetContactListener(contacts_.get());
  b2BodyDef def;
  ground_ = b2_->CreateBody(&def);
}

PhysicsWorld::~PhysicsWorld() {
  // Components that outlive this system (they should not) must not reach a dead world.
  for (Rigidbody2D* rb : bodies_) {
    rb->body_ = nullptr;
    rb->physics_ = nullptr;
  }
  for (Collider2D* c : colliders_) {
    c->fixtures_.clear();
    c->body_ = c->own_body_ = nullptr;
    c->attached_ = false;
    c->physics_ = nullptr;
  }
  for (HingeJoint2D* h : hinges_) {
    h->joint_ = nullptr;
    h->physics_ = nullptr;
  }
  // contacts_ is declared after b2_ and so is destroyed first; the world must not keep a pointer
  // to it.
  b2_->SetContactListener(nullptr);
}

Vec2 PhysicsWorld::gravity() const {
  return FromB2(b2_->GetGravity());
}
void PhysicsWorld::SetGravity(Vec2 gravity) {
  b2_->SetGravity(ToB2(gravity));
}

void PhysicsWorld::FixedStep(float dt) {
  for (HingeJoint2D* hinge : hinges_) {
    if (!hinge->joint_) hinge->TryJoin();
  }
  FollowTransforms(dt);
  SyncColliders();
  b2_->Step(dt, kVelocityIterations, kPositionIterations);
  WriteBack();
  overlaps_->Update(*b2_, colliders_);
  DispatchContacts(contacts_->TakeEvents());
  // Last, so that contacts broken by a rebuild in SyncColliders have had the whole step to begin
  // again before they are given up.
  contacts_->EndStep();
}

void PhysicsWorld::OnSceneLoading() {
  contacts_->ClearEvents();
}

// The Box2D body must exist by now, or NearestBody would pass this one over. Colliders enabled
// earlier sit on a body further up or on a static one and move here; those with a nearer body stay
// where they are.
void PhysicsWorld::AddBody(Rigidbody2D& rb) {
  bodies_.push_back(&rb);
  for (Collider2D* c : rb.gameObject().GetComponentsInChildren<Collider2D>()) {
    if (c->attached_ && c->rigidbody_ != NearestBody(*c)) RebuildCollider(*c);
  }
  rb.ApplyMass();
  for (HingeJoint2D* hinge : hinges_) {
    if (!hinge->joint_) hinge->TryJoin();
  }
}

// rb.body() has to read null by now, or the rebuild would find the same body again, yet the Box2D
// body must still exist, because DropFixtures destroys the old fixtures through it.
void PhysicsWorld::RemoveBody(Rigidbody2D& rb) {
  std::erase(bodies_, &rb);
  for (Collider2D* c : colliders_) {
    if (c->rigidbody_ != &rb) continue;
    if (StaysInWorld(*c)) {
      RebuildCollider(*c);  // onto the next body up, or a static one
    } else {
      DropFixtures(*c);  // it is leaving too; its own OnDisable follows
    }
  }
}

void PhysicsWorld::ChangeBodyType(Rigidbody2D& rb, BodyType type) {
  {
    // Box2D drops the body's contacts on a type change; they are the same contacts still.
    ContactTracker::KeepScope keep(*contacts_);
    rb.body_->SetType(ToB2(type));
  }
  // FollowTransforms does not refresh the synced pose of a kinematic body, so it is brought up to
  // date before a dynamic body is compared with it.
  PlaceAtTransform(rb);
  // SetType makes Box2D recompute the mass from the fixtures, so this has to follow it.
  rb.ApplyMass();
}

void PhysicsWorld::ChangeSimulated(Rigidbody2D& rb, bool simulated) {
  // FollowTransforms skips a disabled body, so its transform may have moved on; placing it first
  // lets its shapes enter the broad-phase at the new pose.
  if (simulated) PlaceAtTransform(rb);
  rb.body_->SetEnabled(simulated);
}

// Box2D aborts on a non-finite pose; the object keeps the last pose its body had instead.
bool PhysicsWorld::AcceptPose(Rigidbody2D& rb, Vec2 position, float rotation) {
  if (Finite(Pose{position, rotation})) return true;
  if (!rb.reported_non_finite_) {
    Log::Error("refused a non-finite pose for '", rb.gameObject().name, "'; it keeps its last pose");
    rb.reported_non_finite_ = true;
  }
  Transform& t = rb.transform();
  t.SetPosition({FromB2(rb.body_->GetPosition()), std::isfinite(t.position().z) ? t.position().z : 0});
  SetPoseRotation(t, rb.body_->GetAngle() * kRad2Deg);
  return false;
}

void PhysicsWorld::PlaceAtTransform(Rigidbody2D& rb) {
  const Pose pose = WorldPose(rb.transform());
  if (!AcceptPose(rb, pose.position, pose.rotation)) return;
  rb.body_->SetTransform(ToB2(pose.position), pose.rotation * kDeg2Rad);
  rb.synced_position_ = pose.position;
  rb.synced_rotation_ = pose.rotation;
}

void PhysicsWorld::AddCollider(Collider2D& collider) {
  if (collider.attached_) return;
  // The id outlives removal, so a collider that is enabled again keeps it; 0 means none was given
  // yet.
  if (collider.id_ == 0) collider.id_ = next_collider_id_++;
  collider.attached_ = true;
  colliders_.push_back(&collider);
  BuildFixtures(collider);
}

void PhysicsWorld::RemoveCollider(Collider2D& collider) {
  if (!collider.attached_) return;
  DropFixtures(collider);
  contacts_->Forget(collider);
  overlaps_->Forget(collider);
  std::erase(colliders_, &collider);
  collider.attached_ = false;
}

void PhysicsWorld::RebuildCollider(Collider2D& collider) {
  // Dropping the fixtures ends their contacts at once, and the new ones can touch only in the next
  // step; without the scope a box at rest would report a new collision after a rescale.
  ContactTracker::KeepScope keep(*contacts_);
  DropFixtures(collider);
  BuildFixtures(collider);
}

void PhysicsWorld::BuildFixtures(Collider2D& c) {
  Rigidbody2D* rb = NearestBody(c);
  c.rigidbody_ = rb;
  Pose pose;
  if (rb) {
    pose = WorldPose(rb->transform());
    c.body_ = rb->body_;
  } else {
    pose = WorldPose(c.transform());
    b2BodyDef def;
    def.position = ToB2(pose.position);
    def.angle = pose.rotation * kDeg2Rad;
    c.own_body_ = c.body_ = b2_->CreateBody(&def);
  }
  // The body frame is taken without scale, as Box2D bodies have none, so scale ends up in the
  // shapes: for a collider on an unrotated body object at (5, 0) with scale 2, the matrix keeps
  // the 2 and loses the 5.
  c.shape_matrix_ =
      Affine2::Trs(pose.position, pose.rotation, {1, 1}).Inverse() * c.transform().localToWorld();
  c.filtered_layer_ = c.layer();
  ShapeBuilder builder(c, *c.body_, c.shape_matrix_, c.offset_);
  c.AddShapes(builder);
  if (rb) rb->ApplyMass();
}

// A second call finds no fixtures, static body or Rigidbody2D and does nothing, as when RemoveBody
// has dropped them before RemoveCollider runs.
void PhysicsWorld::DropFixtures(Collider2D& c) {
  for (b2Fixture* f : c.fixtures_) c.body_->DestroyFixture(f);
  c.fixtures_.clear();
  if (c.own_body_) b2_->DestroyBody(c.own_body_);
  c.own_body_ = c.body_ = nullptr;
  Rigidbody2D* rb = c.rigidbody_;
  c.rigidbody_ = nullptr;
  if (rb) rb->ApplyMass();
}

void PhysicsWorld::AddHinge(HingeJoint2D& hinge) {
  if (std::find(hinges_.begin(), hinges_.end(), &hinge) == hinges_.end()) hinges_.push_back(&hinge);
}

void PhysicsWorld::RemoveHinge(HingeJoint2D& hinge) {
  std::erase(hinges_, &hinge);
}

void PhysicsWorld::JointGone(HingeJoint2D& hinge) {
  hinge.joint_ = nullptr;
}

void PhysicsWorld::FollowTransforms(float dt) {
  for (Rigidbody2D* rb : bodies_) {
    b2Body* body = rb->body_;
    if (!body->IsEnabled()) continue;
    const Pose pose = WorldPose(rb->transform());
    if (!AcceptPose(*rb, pose.position, pose.rotation)) continue;
    if (rb->type_ == BodyType::kKinematic) {
      const Vec2 move = pose.position - FromB2(body->GetPosition());
      const float turn = TurnBetween(body->GetAngle() * kRad2Deg, pose.rotation);
      if (move.Length() > kMaxFollowDistance || std::fabs(turn) > kMaxFollowTurn) {
        body->SetTransform(ToB2(pose.position), pose.rotation * kDeg2Rad);
        // Otherwise the speed from the last step would carry the body past the new pose.
        body->SetLinearVelocity({0, 0});
        body->SetAngularVelocity(0);
      } else {
        // Box2D then carries the body there during the step: 0.1 units at a dt of 0.02 gives a
        // speed of 5. If the transform then rests, the next step gives about 0 and the body stops.
        body->SetLinearVelocity(ToB2(move / dt));
        body->SetAngularVelocity(turn * kDeg2Rad / dt);
      }
    } else if (!Near(pose.position, rb->synced_position_) ||
               !NearAngle(pose.rotation, rb->synced_rotation_)) {
      body->SetTransform(ToB2(pose.position), pose.rotation * kDeg2Rad);
      // SetTransform does not wake a body; one asleep would hang at its new place and be skipped
      // by WriteBack.
      body->SetAwake(true);
      rb->synced_position_ = pose.position;
      rb->synced_rotation_ = pose.rotation;
    }
  }
}

void PhysicsWorld::SyncColliders() {
  for (Collider2D* c : colliders_) {
    if (c->layer() != c->filtered_layer_) {
      for (b2Fixture* f : c->fixtures_) f->Refilter();
      c->filtered_layer_ = c->layer();
    }
    const Transform& own = c->transform();
    const Transform& frame = c->rigidbody_ ? c->rigidbody_->transform() : own;
    const Affine2 to_world = own.localToWorld();
    // Most colliders sit on their body's own object: one walk up the hierarchy serves both.
    const Pose pose =
        &frame == &own ? Pose{{to_world.tx, to_world.ty}, PoseRotation(own)} : WorldPose(frame);
    // Never handed to Box2D; a body's own pose is restored above, a bare collider waits.
    if (!Finite(pose)) continue;
    const Affine2 to_body = Affine2::Trs(pose.position, pose.rotation, {1, 1}).Inverse() * to_world;
    // Moving along with the body leaves this matrix unchanged; a rescale, or a shift relative to
    // the body, changes it. Fixtures are fixed in body space, so they have to be built anew.
    if (!Near(to_body, c->shape_matrix_)) {
      RebuildCollider(*c);
      continue;
    }
    b2Body* own_body = c->own_body_;
    if (own_body && (!Near(FromB2(own_body->GetPosition()), pose.position) ||
                     !NearAngle(own_body->GetAngle() * kRad2Deg, pose.rotation))) {
      own_body->SetTransform(ToB2(pose.position), pose.rotation * kDeg2Rad);
    }
  }
}

void PhysicsWorld::WriteBack() {
  write_order_.clear();
  for (Rigidbody2D* rb : bodies_) {
    const b2Body* body = rb->body_;
    if (rb->type_ != BodyType::kDynamic || !body->IsEnabled() || !body->IsAwake()) continue;
    int depth = 0;
    for (const Transform* t = rb->transform().parent(); t; t = t->parent()) ++depth;
    write_order_.push_back({depth, rb});
  }
  // A parent moves its children, so parents go first.
  std::stable_sort(write_order_.begin(), write_order_.end(),
                   [](const auto& x, const auto& y) { return x.first < y.first; });
  for (const auto& [depth, rb] : write_order_) {
    Transform& t = rb->transform();
    const Vec2 p = FromB2(rb->body_->GetPosition());
    const float degrees = rb->body_->GetAngle() * kRad2Deg;
    if (depth == 0) {
      t.SetLocalPosition({p, t.localPosition().z});
    } else {
      t.SetPosition({p, t.position().z});
    }
    SetPoseRotation(t, degrees);
    // Taken from the body and not read back from the transform; the tolerances absorb the
    // round-trip difference in the next FollowTransforms.
    rb->synced_position_ = p;
    rb->synced_rotation_ = degrees;
  }
}

}  // namespace engine
