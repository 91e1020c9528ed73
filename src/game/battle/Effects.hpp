#pragma once
// The battle's visual feedback: blood, headshot banners, burning, poison and frozen looks,
// sparks and wood chips. One per battle scene.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"
#include "engine/render/vector_sprite.hpp"

namespace game {

class Effects : public engine::Component {
 public:
  using Sprite = std::shared_ptr<const engine::VectorSprite>;
  static inline engine::Ref<Effects> instance;

  engine::ObjectTemplate fire;
  engine::ObjectTemplate instantly_burn_fire;
  std::vector<engine::ObjectTemplate> ice_crystals;
  engine::ObjectTemplate poison_effect;
  engine::ObjectTemplate poison_dead;
  engine::ObjectTemplate poison_bullets;
  engine::ObjectTemplate plus_1;
  engine::ObjectTemplate headshot;
  std::vector<engine::ObjectTemplate> blood_particles;  // 0 body, 2 head, 3 spear wound
  std::vector<Sprite> ice_body_sprites;
  std::vector<Sprite> body_sprites;
  engine::ObjectTemplate small_fire;
  engine::ObjectTemplate sparks;
  engine::ObjectTemplate wood_chips_1_3;
  engine::ObjectTemplate wood_chips_4_8;
  std::vector<engine::ObjectTemplate> headshots;  // banners for streaks 1 to 5 and more
  Sprite ice_body_sprite_for_spearman;
  Sprite body_sprite_for_spearman;

  void Awake() override { instance = this; }

  void SpawnPlusOne(engine::Vec2 pos);
  void ShowHeadShotEffect(engine::Vec2 pos);
  void SpawnBlood(engine::GameObject& body_part, engine::GameObject& blade, float arrow_z);
  void SpawnBloodFromSpear(engine::GameObject& body_part, engine::GameObject& blade, float arrow_z);
  void BurnDeadEffect(engine::GameObject& body_part);
  void PoisonDeadEffect(engine::GameObject& body_part);
  void SpawnSparks(engine::Vec2 pos);
  void SpawnSmallWoodChips(engine::Vec2 pos);
  void SpawnBigWoodChips(engine::Vec2 pos);

  // Banner for a streak of r headshots: 0 for the first, 4 for the fifth and later.
  static int HeadshotBannerIndex(int r);

 private:
  // Without a rotation the template keeps its own.
  engine::GameObject* Spawn(const engine::ObjectTemplate& tmpl, engine::Vec2 pos,
                            std::optional<float> rotation, engine::Transform* parent = nullptr);
};

}  // namespace game
