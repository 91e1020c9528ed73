#pragma once
// The tutorial's bow on the player's archer. It reads the pointer itself once the lesson lets the
// player touch, and the demonstration's hand drives it through the Tutorial_ operations. Only
// the ordinary arrow: no stock, no power shot, no statistics; a pull towards the enemy looses
// nothing.
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/math.hpp"
#include "game/battle/BowAiming.hpp"

namespace game {

class TutoriaPlayerAiming : public BowAiming {
 public:
  TutoriaPlayerAiming();

  engine::Vec2 pos1, pos2;  // drag start and current point, world units
  std::vector<const engine::AudioClip*> lunching_arrow_sound;

  void Start() override;
  void Update() override;

  void Tutorial_GetMouseButtonDown(engine::Vec2 hand_pos);
  void Tutorial_GetMouseButton(engine::Vec2 hand_pos);
  void Tutorial_GetMouseButtonUp();
  void RotateAimingBlog();
  void LunchArrow();
  // Puts a bow the demonstration had drawn back to rest when the player takes over.
  void LowerBow();
  // A finger holds the bow (the player's own drag, not the demonstration's).
  bool IsDragging() const { return finger_ != -1; }

 private:
  bool TouchesAllowed() const;
  void Release();

  int finger_ = -1;  // the finger that holds the drag
};

}  // namespace game
