#pragma once
// One shell of a poison burst: the first living enemy it touches is poisoned (unless frozen or
// already poisoned) and the shell bursts in a splash. Corpses are passed through, so a shell
// does not burst in the body it rose from; the player is never touched.
#include "engine/core/component.hpp"
#include "engine/core/resources.hpp"

namespace game {

class PoisonedShell : public engine::Component {
 public:
  engine::ObjectTemplate poison_explosion;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void CollideWithEnemy(engine::Collider2D& other);
};

}  // namespace game
