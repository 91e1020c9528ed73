#pragma once
// A self-contained bow for a scene's archer: it reads the primary pointer button itself, aims
// while the button is held and looses one plain arrow on release, as the battle's simple shot
// does. No scene of the game uses it today; it needs no weapon controller.
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/resources.hpp"
#include "game/battle/BowAiming.hpp"

namespace game {

class PlayerBowShooting_0 : public BowAiming {
 public:
  PlayerBowShooting_0();

  engine::ObjectTemplate bullet;
  std::vector<const engine::AudioClip*> lunching_arrow_sound;
  engine::Vec2 pos1, pos2;

  void Start() override;
  void Update() override;

 private:
  engine::Vec2 PointerInWorld() const;
  void LaunchArrow();
};

}  // namespace game
