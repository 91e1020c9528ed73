#pragma once
// The tutorial's arrow: it turns along its velocity, sticks in the first enemy zone on the line
// to its tip and hits it for 2 (the zone's multiplier applies), and tells the lesson of every hit
// and every miss. An arrow that reaches the ground stays there and is a miss at once, so the
// enemy's taunt answers the landing; one that flies off is a miss when it is removed.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/sprite_renderer.hpp"

namespace game {

class Tutorial;

class TutorialArrowController : public engine::Component {
 public:
  bool isStack = false;
  bool isFollowTrajectory = true;
  engine::Ref<engine::Rigidbody2D> bulletRigidbody;
  engine::Ref<engine::GameObject> blade;
  engine::Ref<engine::GameObject> point;
  engine::Ref<engine::SpriteRenderer> blade_spr_rnd;
  engine::ObjectTemplate mini_explosion;

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnDestroy() override;

  void SetStack(bool value) { isStack = value; }

 private:
  void HitEnemy();
  void Land(engine::GameObject& ground);
  // Out of the flight: no more turning, contacts or physics; the blade drawn behind what it
  // entered; held by that object.
  void StopIn(engine::GameObject& holder);
  void ReportMiss();
  // The lesson while it is still being taught, else null.
  static Tutorial* Lesson();

  bool miss_reported_ = false;
};

}  // namespace game
