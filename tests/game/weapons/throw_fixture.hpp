#pragma once
// The player's archer on an empty battlefield with the game's content installed, carrying a
// second weapon, and helpers that drag with a finger in world units and wait for what was
// thrown to land.
#include <functional>
#include <optional>
#include <vector>

#include "content/game_content.hpp"
#include "content/templates/arrow_templates.hpp"
#include "content/templates/player_archer.hpp"
#include "content/tuning/battle_tuning.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/layers.hpp"
#include "game/battle/PlayerWeaponController.hpp"
#include "game/battle/battle_fixture.hpp"
#include "game/gear/CurrentWeapon.hpp"
#include "game/gear/PlayerInventory.hpp"
#include "game/gear/PlayerWeapons.hpp"
#include "game/gear/Player_statistics.hpp"
#include "game/weapons/PlayerAimingShuriken.hpp"
#include "game/weapons/PlayerAimingSpear.hpp"
#include "support/temp_prefs.hpp"

namespace game::fixtures {

class ThrowField {
 public:
  // `second_weapon` as the inventory numbers it: 1 spear, 2 shuriken, 3 axe. `register_items`
  // may add templates of items beyond 0 before the archer takes its weapons.
  explicit ThrowField(int second_weapon, int spear_id = 0,
                      const std::function<void(engine::Resources&)>& register_items = {}) {
    engine::Log::SetQuiet(true);
    content::Install(f.world);
    if (register_items) register_items(f.world.resources());
    PlayerInventory::player_second_weapon = second_weapon;
    PlayerInventory::current_spear_id = spear_id;
    PlayerInventory::current_shuriken_id = PlayerInventory::current_axe_id = 0;
    PlayerInventory::current_helmet_id = 0;
    PlayerInventory::weapon_slots = {0, 0, 0};
    PlayerInventory::weapon_counts.assign(7, 0);
    f.Box("Ground", "Ground", {0, content::tuning::kFeetY - 5}, {400, 10}).gameObject().layer =
        engine::Layers::NameToLayer("Ground");
    engine::GameObject& slots = f.world.CreateObject("CurrentWeapon");
    selection = &slots.AddComponent<CurrentWeapon>();
    weapons = &slots.AddComponent<PlayerWeapons>();
    selection->player_weapons = weapons;
    player = f.world.Instantiate([](engine::World& w) -> engine::GameObject& {
      return content::BuildPlayerArcher(w, {content::ArrowTemplates(), content::PowerArrowTemplates()});
    });
    controller = player->GetComponent<PlayerWeaponController>();
    controller->player_weapons = weapons;
    selection->player_weapon_controller = controller;
    spear = player->GetComponent<PlayerAimingSpear>();
    thrower = player->GetComponent<PlayerAimingShuriken>();
    f.Run(2);
    Player_statistics::ResetStatistics();
  }
  ~ThrowField() {
    PlayerInventory::player_second_weapon = 0;
    PlayerInventory::current_spear_id = 0;
    engine::Log::SetQuiet(false);
  }

  void Seconds(float s) { f.Run(static_cast<int>(s * 60 + 0.5f)); }

  // Slot 0 toggles between the bow and the second weapon; the change takes half a second.
  void ToggleWeapon() {
    selection->ChangeCurrentWeapon(0, 0);
    Seconds(0.6f);
  }

  // A finger pulls from the archer's chest back by `pull` (world units), holds it `hold`
  // seconds and lets go.
  void Pull(engine::Vec2 pull, float hold = 0) {
    engine::Input& input = f.world.System<engine::Input>();
    const engine::Vec2 from = player->transform().position().xy() + engine::Vec2{0, 3};
    const engine::Vec2 to = from - pull;
    input.PushFingerDown(0, f.camera->WorldToScreenPoint(from));
    f.Run(1);
    for (int i = 1; i <= 4; ++i) {
      input.PushFingerMove(0, f.camera->WorldToScreenPoint(engine::Vec2::Lerp(from, to, i / 4.0f)));
      f.Run(1);
    }
    f.Run(static_cast<int>(hold * 60 + 0.5f));
    input.PushFingerUp(0, f.camera->WorldToScreenPoint(to));
    f.Run(1);
  }

  // The projectiles of one kind the battlefield holds.
  template <class Projectile>
  std::vector<Projectile*> Thrown() {
    std::vector<Projectile*> alive;
    for (Projectile* p : f.world.FindObjectsOfType<Projectile>()) {
      if (!p->gameObject().isDestroying()) alive.push_back(p);
    }
    return alive;
  }

  // Where the one projectile in the air comes to rest, or nothing if none was thrown.
  template <class Projectile>
  std::optional<float> LandingX(float patience = 8) {
    for (int frame = 0; frame < patience * 60; ++frame) {
      const auto thrown = Thrown<Projectile>();
      if (thrown.size() == 1 && thrown[0]->isStack) return thrown[0]->transform().position().x;
      f.Run(1);
    }
    return std::nullopt;
  }

  template <class Projectile>
  void Clear() {
    for (Projectile* p : Thrown<Projectile>()) f.world.Destroy(&p->gameObject());
    f.Run(1);
  }

  testsupport::TempPrefs prefs;
  BattleFixture f;
  CurrentWeapon* selection = nullptr;
  PlayerWeapons* weapons = nullptr;
  engine::GameObject* player = nullptr;
  PlayerWeaponController* controller = nullptr;
  PlayerAimingSpear* spear = nullptr;
  PlayerAimingShuriken* thrower = nullptr;
};

}  // namespace game::fixtures
