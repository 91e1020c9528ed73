/*
 * Creates the battle's visual effects from templates at the points callers give. Apart from the
 * "+1" text, they go through Spawn, which makes nothing from an empty template. List entries are
 * checked against the list's length first, so a scene with fewer templates simply shows fewer
 * effects.
 */
#include "game/battle/Effects.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/scene/particle_emission_angle.hpp"
#include "game/battle/FloatingTextController.hpp"
#include "game/gear/Player_statistics.hpp"

namespace game {
namespace {
constexpr int kBodyBlood = 0, kHeadBlood = 2, kSpearBlood = 3;
constexpr int kBannerCount = 5;
}  // namespace

engine::GameObject* Effects::Spawn(const engine::ObjectTemplate& tmpl, engine::Vec2 pos,
                                   std::optional<float> rotation, engine::Transform* parent) {
  if (!tmpl) return nullptr;
  engine::GameObject* made = world().Instantiate(tmpl, parent);
  if (!made) return nullptr;
  // The caller gives x and y; z stays as the new object has it, which keeps its depth.
  made->transform().SetPosition({pos, made->transform().position().z});
  // Without a rotation the object keeps the one it was created with.
  if (rotation) made->transform().SetRotation(*rotation);
  return made;
}

// Streaks of 0 and 1 give index 0, 3 gives 2, and 5 or more give 4.
int Effects::HeadshotBannerIndex(int r) { return std::min(std::max(r, 1), kBannerCount) - 1; }

void Effects::SpawnPlusOne(engine::Vec2 pos) { FloatingTextController::CreateFloatingText(world(), "+1", pos); }

void Effects::ShowHeadShotEffect(engine::Vec2 pos) {
  const int index = HeadshotBannerIndex(Player_statistics::headshots_in_row);
  if (index < static_cast<int>(headshots.size())) Spawn(headshots[index], pos, transform().rotation());
}

void Effects::SpawnBlood(engine::GameObject& body_part, engine::GameObject& blade, float arrow_z) {
  const int index = body_part.name == "head" ? kHeadBlood : kBodyBlood;
  if (index >= static_cast<int>(blood_particles.size())) return;
  Spawn(blood_particles[index], blade.transform().position().xy(), engine::EmissionAngleFromEuler(arrow_z, -90),
        &body_part.transform());
}

void Effects::SpawnBloodFromSpear(engine::GameObject&, engine::GameObject& blade, float arrow_z) {
  if (kSpearBlood >= static_cast<int>(blood_particles.size())) return;
  // Spear blood hangs on the blade, not on the body part, and its angle is turned the opposite way
  // to an arrow's.
  Spawn(blood_particles[kSpearBlood], blade.transform().position().xy(),
        engine::EmissionAngleFromEuler(-arrow_z, 90), &blade.transform());
}

void Effects::BurnDeadEffect(engine::GameObject& body_part) {
  Spawn(fire, body_part.transform().position().xy(), std::nullopt, &body_part.transform());
}

void Effects::PoisonDeadEffect(engine::GameObject& body_part) {
  const engine::Vec2 at = body_part.transform().position().xy();
  // Parented to this object rather than the body, so it does not vanish when the body is removed.
  Spawn(poison_dead, at, std::nullopt, &transform());
  Spawn(poison_bullets, at, std::nullopt);
}

void Effects::SpawnSparks(engine::Vec2 pos) { Spawn(sparks, pos, transform().rotation()); }

void Effects::SpawnSmallWoodChips(engine::Vec2 pos) {
  Spawn(wood_chips_1_3, pos, std::nullopt);
}

void Effects::SpawnBigWoodChips(engine::Vec2 pos) { Spawn(wood_chips_4_8, pos, std::nullopt); }

}  // namespace game
