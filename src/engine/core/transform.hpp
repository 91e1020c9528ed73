#pragma once
// A node of the scene hierarchy: local pose relative to the parent, world pose derived on demand
// and kept until the node's own pose or an ancestor's world pose changes.
// Rotation is about z in degrees; world rotation is the parent's plus the local one (scale never
// changes it), while positions go through the full parent matrix, so a mirrored parent (negative
// x scale) mirrors its children's placement.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/pose_watcher.hpp"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }
  Transform* parent() const { return parent_; }
  Transform* root();
  // Keeps the world pose when world_position_stays, else keeps the local pose.
  void SetParent(Transform* new_parent, bool world_position_stays = true);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  // Finds a descendant by a name or a path of names ("arm/hand").
  Transform* Find(std::string_view path) const;
  // Depth-first search of the whole subtree by name.
  Transform* FindDeep(std::string_view name) const;
  bool IsChildOf(const Transform& ancestor) const;

  Vec3 localPosition() const { return local_position_; }
  void SetLocalPosition(Vec3 p) {
    if (watched_below_ > 0 && !(p == local_position_)) TellWatchers();
    local_position_ = p;
    own_changed_ = true;
  }
  float localRotation() const { return local_rotation_; }
  void SetLocalRotation(float degrees) {
    if (watched_below_ > 0 && !(degrees == local_rotation_)) TellWatchers();
    local_rotation_ = degrees;
    own_changed_ = true;
  }
  Vec3 localScale() const { return local_scale_; }
  void SetLocalScale(Vec3 s) {
    if (watched_below_ > 0 && !(s == local_scale_)) TellWatchers();
    local_scale_ = s;
    own_changed_ = true;
  }

  Vec3 position() const;
  // position().z alone, without the matrices: the draw depth every renderer asks for.
  float depth() const { return parent_ ? parent_->depth() + local_position_.z : local_position_.z; }
  void SetPosition(Vec3 p);
  float rotation() const;
  void SetRotation(float degrees);
  Vec2 lossyScale() const;

  Affine2 localMatrix() const;
  Affine2 localToWorld() const { return WorldMatrix(); }
  Affine2 worldToLocal() const { return localToWorld().Inverse(); }
  Vec2 TransformPoint(Vec2 local) const { return localToWorld().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return worldToLocal().Apply(world); }
  Vec2 TransformDirection(Vec2 local) const { return math::Rotate(local, rotation()); }

  // The watcher hears once of the next change to this node's world pose: its own pose, its
  // parent, or an ancestor's pose. It must be unwatched before it goes.
  void Watch(PoseWatcher& watcher);
  void Unwatch(PoseWatcher& watcher);

  // Unit axes of the world rotation.
  Vec2 right() const { return Vec2::FromAngle(rotation()); }
  Vec2 up() const { return Vec2::FromAngle(rotation() + 90.0f); }
  void Translate(Vec3 world_delta) { SetPosition(position() + world_delta); }
  void Rotate(float degrees) { SetLocalRotation(local_rotation_ + degrees); }

 private:
  friend class World;
  void DetachFromParent();
  const Affine2& WorldMatrix() const;
  // Tells and forgets every watcher of this subtree: its world poses are about to change.
  void TellWatchers();
  void TakeWatchers(std::vector<PoseWatcher*>& out);

  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 local_position_{};
  float local_rotation_ = 0;
  Vec3 local_scale_{1, 1, 1};
  std::vector<PoseWatcher*> watchers_;
  // Watchers of this node and its descendants, so a move with nobody watching below costs nothing.
  std::uint32_t watched_below_ = 0;

  // The world matrix is rebuilt only when this node's pose changed or its parent's matrix was
  // rebuilt since: every rebuild takes a new stamp, and a child remembers its parent's.
  mutable Affine2 world_matrix_;
  mutable std::uint64_t world_stamp_ = 0;
  mutable std::uint64_t parent_stamp_ = 0;
  mutable bool own_changed_ = true;
};

}  // namespace engine
