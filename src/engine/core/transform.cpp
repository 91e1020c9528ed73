/*
 * Derives world poses from local ones by walking up the parent chain, and keeps the hierarchy
 * links and watcher counts in step. A pose change goes first through TellWatchers, which empties
 * the subtree's watcher lists, and then marks the node's own matrix stale. Descendants aren't
 * touched: WorldMatrix notices a rebuilt parent by its stamp the next time it is asked. Watch,
 * Unwatch and TellWatchers adjust watched_below_ on the whole chain to the root, so they need
 * parent_ links that still match the counts.
 */
#include "engine/core/transform.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"

namespace engine {

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

void Transform::SetParent(Transform* new_parent, bool world_position_stays) {
  if (new_parent == parent_) return;
  // Walking up from the new parent meets this node if the move would close a loop; such a loop
  // would make every walk to the root endless.
  for (Transform* p = new_parent; p; p = p->parent_) {
    if (p == this) {
      Log::Warn("SetParent: '", owner_.name, "' cannot become a child of its own subtree");
      return;
    }
  }
  // Kept poses go stale even when the world pose stays: it is rebuilt through other matrices.
  if (watched_below_ > 0) TellWatchers();
  // Read before detaching, since all three are computed through the old parent.
  const Vec3 world_pos = position();
  const float world_rot = rotation();
  const Vec2 world_scale = lossyScale();
  DetachFromParent();
  parent_ = new_parent;
  own_changed_ = true;
  if (parent_) parent_->children_.push_back(this);
  if (world_position_stays) {
    SetPosition(world_pos);
    SetRotation(world_rot);
    const Vec2 parent_scale = parent_ ? parent_->lossyScale() : Vec2{1, 1};
    // World scale 2 under a parent of scale 4 gives local 0.5. A parent scale of zero on either
    // axis can't be divided by, so the local scale then stays as it was.
    if (parent_scale.x != 0 && parent_scale.y != 0) {
      SetLocalScale({world_scale.x / parent_scale.x, world_scale.y / parent_scale.y, local_scale_.z});
    }
  }
  owner_.OnHierarchyChanged();
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  // Must run while parent_ is still set: TellWatchers subtracts this subtree's count from the
  // ancestors through that link.
  if (watched_below_ > 0) TellWatchers();
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
  own_changed_ = true;
}

void Transform::Watch(PoseWatcher& watcher) {
  watchers_.push_back(&watcher);
  for (Transform* t = this; t; t = t->parent_) ++t->watched_below_;
}

void Transform::Unwatch(PoseWatcher& watcher) {
  const auto it = std::find(watchers_.begin(), watchers_.end(), &watcher);
  // A watcher that was already told is no longer listed; returning here keeps the counts from
  // being lowered twice.
  if (it == watchers_.end()) return;
  watchers_.erase(it);
  for (Transform* t = this; t; t = t->parent_) --t->watched_below_;
}

void Transform::TellWatchers() {
  // Most often the one watcher is this node's own: no list needed.
  if (watched_below_ == 1 && watchers_.size() == 1) {
    PoseWatcher* watcher = watchers_.front();
    watchers_.clear();
    for (Transform* t = this; t; t = t->parent_) --t->watched_below_;
    watcher->PoseChanged();
    return;
  }
  std::vector<PoseWatcher*> told;
  // Saved first because TakeWatchers zeroes it. With 3 watchers below, each ancestor's count drops
  // by 3.
  const std::uint32_t count = watched_below_;
  TakeWatchers(told);
  for (Transform* t = parent_; t; t = t->parent_) t->watched_below_ -= count;
  // Last, so a watcher that watches again finds the counts straight.
  for (PoseWatcher* watcher : told) watcher->PoseChanged();
}

void Transform::TakeWatchers(std::vector<PoseWatcher*>& out) {
  // A zero count means no watchers anywhere below, so the whole branch is skipped.
  if (watched_below_ == 0) return;
  out.insert(out.end(), watchers_.begin(), watchers_.end());
  watchers_.clear();
  watched_below_ = 0;
  for (Transform* child : children_) child->TakeWatchers(out);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index];
}

Transform* Transform::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->owner_.name == head) {
      if (slash == std::string_view::npos) return child;
      // A failed match goes on to the next sibling: with two children named "arm", "arm/hand" is
      // found even if only the second has a hand.
      if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
  }
  return nullptr;
}

Transform* Transform::FindDeep(std::string_view name) const {
  for (Transform* child : children_) {
    if (child->owner_.name == name) return child;
    if (Transform* found = child->FindDeep(name)) return found;
  }
  return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  // Starts at this node, so a transform counts as a child of itself.
  for (const Transform* p = this; p; p = p->parent_) {
    if (p == &ancestor) return true;
  }
  return false;
}

Affine2 Transform::localMatrix() const {
  return Affine2::Trs(local_position_.xy(), local_rotation_, {local_scale_.x, local_scale_.y});
}

const Affine2& Transform::WorldMatrix() const {
  // Shared by all transforms, so no two rebuilds get the same stamp. The first is 1, which leaves
  // 0 to mean "no parent".
  static std::uint64_t last_stamp = 0;
  // Asking the parent first brings the chain above up to date, so the stamp read next is current.
  // If an ancestor was rebuilt, each node down to this one sees a new parent stamp and rebuilds
  // too.
  const Affine2* parent_matrix = parent_ ? &parent_->WorldMatrix() : nullptr;
  const std::uint64_t parent_stamp = parent_ ? parent_->world_stamp_ : 0;
  if (own_changed_ || parent_stamp != parent_stamp_) {
    world_matrix_ = parent_matrix ? *parent_matrix * localMatrix() : localMatrix();
    world_stamp_ = ++last_stamp;
    parent_stamp_ = parent_stamp;
    own_changed_ = false;
  }
  return world_matrix_;
}

Vec3 Transform::position() const {
  if (!parent_) return local_position_;
  const Vec2 p = parent_->WorldMatrix().Apply(local_position_.xy());
  // The matrix is 2D only, so z is summed along the chain, untouched by scale or rotation.
  return {p, parent_->position().z + local_position_.z};
}

void Transform::SetPosition(Vec3 p) {
  if (!parent_) {
    SetLocalPosition(p);
    return;
  }
  const Vec2 local = parent_->worldToLocal().Apply(p.xy());
  SetLocalPosition({local, p.z - parent_->position().z});
}

float Transform::rotation() const {
  return parent_ ? parent_->rotation() + local_rotation_ : local_rotation_;
}

void Transform::SetRotation(float degrees) {
  // Under a parent turned by 30, a world rotation of 90 is stored as local 60.
  SetLocalRotation(parent_ ? degrees - parent_->rotation() : degrees);
}

Vec2 Transform::lossyScale() const {
  const Vec2 own{local_scale_.x, local_scale_.y};
  if (!parent_) return own;
  const Vec2 ps = parent_->lossyScale();
  return {own.x * ps.x, own.y * ps.y};
}

}  // namespace engine
