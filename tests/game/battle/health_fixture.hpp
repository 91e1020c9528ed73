/*
 * Builds a battle that tests can drive by hand. Battle's constructor resets the shared static
 * state, creates the level object with its status tuning and runs one frame; AddEnemy and
 * AddPlayer then put characters in the same world and return plain pointers to their parts. Enemy
 * hits go straight to a zone through Shoot, and time passes only through Frames, Seconds or a
 * direct Tick.
 */
#pragma once
// A tiny battle for the health tests: the level controller, the coin panel, the scene's status
// tuning, an enemy with a head, a body, an arm and a platform, and the player's archer.
#include <string>

#include "engine/core/world.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/battle/E_criticalPoint.hpp"
#include "game/battle/E_dead.hpp"
#include "game/battle/E_hp.hpp"
#include "game/battle/P_Dead.hpp"
#include "game/battle/PlayerCriticalPointD.hpp"
#include "game/battle/PlayerHPD.hpp"
#include "game/enemies/EnemyPlatform.hpp"
#include "game/gear/CurrentWeapon.hpp"
#include "game/gear/Player_statistics.hpp"
#include "game/level/GameInventoryPanel.hpp"
#include "game/state/GlobalVariables.hpp"
#include "game/state/SingleGameController_1.hpp"
#include "support/frame_time.hpp"

namespace battletest {


inline void Frames(engine::World& world, int n) {
  for (int i = 0; i < n; ++i) world.Tick(kFrame);
}
// Adding 0.5 rounds to the nearest frame, so 3.9 s is 234 frames even if the product falls
// slightly short. The factor 60 requires kFrame to be a sixtieth of a second.
inline void Seconds(engine::World& world, float s) { Frames(world, static_cast<int>(s * 60.0f + 0.5f)); }

// Pointers into the world, which owns the objects. They dangle once the enemy is removed, so tests
// that outlast it hold an engine::Ref instead.
struct Enemy {
  engine::GameObject* root = nullptr;
  game::E_hp* hp = nullptr;
  game::E_dead* dead = nullptr;
  game::E_criticalPoint* head = nullptr;
  game::E_criticalPoint* body = nullptr;
  game::E_criticalPoint* arm = nullptr;
  engine::HingeJoint2D* neck = nullptr;
  game::EnemyPlatform* platform = nullptr;
};

// Tests fill this with designated initialisers such as {.hp = 1, .money_reward = 3}, so it must
// stay an aggregate and its fields must keep their order.
struct EnemySpec {
  float hp = 2;
  game::E_hp::types_of_enemies type = game::E_hp::types_of_enemies::mage;
  int money_reward = 3;
  bool by_ice_arrow = false;
};

struct Player {
  engine::GameObject* root = nullptr;
  game::PlayerHPD* hp = nullptr;
  game::P_Dead* dead = nullptr;
  game::PlayerCriticalPointD* head = nullptr;
  game::PlayerCriticalPointD* body = nullptr;
};

class Battle {
 public:
  Battle() {
    // These statics survive from one test to the next, so they are reset before the level objects
    // are created.
    game::Player_statistics::ResetStatistics();
    game::GlobalVariables::tutorial_is_completed = true;
    game::GlobalVariables::deaths_from_first_enemy_count = 0;
    engine::GameObject& level = world.CreateObject("level");
    controller = &level.AddComponent<game::SingleGameController_1>();
    panel = &level.AddComponent<game::GameInventoryPanel>();
    weapon = &level.AddComponent<game::CurrentWeapon>();
    // The enemy tests rely on these numbers: fire takes 1.5 x 2 = 3 health in all, poison 1 x 2 =
    // 2, and ice holds for 3 s.
    weapon->fire_damage_per_second = 1.5f;
    weapon->fire_damage_duration = 2;
    weapon->freezing_duration = 3;
    weapon->poison_damage_per_second = 1;
    weapon->poison_damage_duration = 2;
    // A bare object with a tag and no collider is enough, because hits are passed to the zones by
    // a direct call.
    engine::GameObject& arrow = world.CreateObject("arrow_head");
    arrow.tag = "Arrow";
    blade = &arrow;
    engine::GameObject& e_arrow = world.CreateObject("enemy_arrow_head");
    e_arrow.tag = "e_arrow";
    enemy_blade = &e_arrow;
    // Lets the level's components start before a test adds a character.
    world.Tick(kFrame);
  }
  // Leaves the flag false for whichever test runs next, so a test that needs a finished tutorial
  // must set it itself.
  ~Battle() { game::GlobalVariables::tutorial_is_completed = false; }

  // No frame runs here, unlike in AddPlayer, so the enemy's Start is still to come when this
  // returns.
  Enemy AddEnemy(const EnemySpec& kind = {}) {
    Enemy e;
    world.Instantiate([&](engine::World& w) -> engine::GameObject& {
      engine::GameObject& root = w.CreateObject("enemy");
      root.transform().SetPosition({10, 0, 0});
      e.root = &root;
      e.hp = &root.AddComponent<game::E_hp>();
      e.hp->hp = kind.hp;
      e.hp->enemy_type = kind.type;
      e.dead = &root.AddComponent<game::E_dead>();
      e.dead->money_reward = kind.money_reward;
      e.dead->is_headshoted_by_ice_arrow = kind.by_ice_arrow;
      // Each zone registers its body with E_dead and points to the one shared E_hp, so a hit on
      // any zone lowers the same health.
      auto zone = [&](const char* name, engine::Transform* parent, float multiplier) {
        engine::GameObject& part = w.CreateObject(name, parent);
        part.tag = "Enemy";
        auto& body = part.AddComponent<engine::Rigidbody2D>();
        // Kinematic keeps the living enemy from falling; death switches the registered bodies to
        // dynamic.
        body.SetBodyType(engine::BodyType::kKinematic);
        e.dead->rgd_bodies.emplace_back(&body);
        auto& critical = part.AddComponent<game::E_criticalPoint>();
        critical.hp = e.hp;
        critical.damage_multiplier = multiplier;
        return &critical;
      };
      // The body comes first because the head and arm are parented to it and the neck connects to
      // it.
      e.body = zone("body", &root.transform(), 1);
      e.dead->body_rgd = e.body->gameObject().GetComponent<engine::Rigidbody2D>();
      e.head = zone("head", &e.body->transform(), 2);
      e.arm = zone("arm", &e.body->transform(), 0.5f);
      // The joint sits on the head, and the arm gets none; the test for tearing off limbs depends
      // on that difference.
      e.neck = &e.head->gameObject().AddComponent<engine::HingeJoint2D>();
      e.neck->SetConnectedBody(e.dead->body_rgd.get());
      e.dead->hinge_joins.emplace_back(e.neck);
      e.hp->body_trs = &e.body->gameObject();
      engine::GameObject& platform = w.CreateObject("platform", &root.transform());
      e.platform = &platform.AddComponent<game::EnemyPlatform>();
      // The link goes both ways: a falling platform can reach the enemy's death, and the death can
      // remove the platform.
      e.platform->e_dead = e.dead;
      e.dead->enemy_platform = e.platform;
      return root;
    });
    return e;
  }

  Player AddPlayer(float health = 10) {
    Player p;
    world.Instantiate([&](engine::World& w) -> engine::GameObject& {
      engine::GameObject& root = w.CreateObject("player");
      root.transform().SetPosition({-14.5f, -9.74f, 0});
      p.root = &root;
      p.hp = &root.AddComponent<game::PlayerHPD>();
      p.hp->hp = health;
      p.dead = &root.AddComponent<game::P_Dead>();
      // These zones all hang directly under the root and keep the default body type, unlike the
      // enemy's.
      auto zone = [&](const char* name, float multiplier) {
        engine::GameObject& part = w.CreateObject(name, &root.transform());
        part.tag = "Player";
        auto& body = part.AddComponent<engine::Rigidbody2D>();
        p.dead->rgd_bodies.emplace_back(&body);
        auto& critical = part.AddComponent<game::PlayerCriticalPointD>();
        critical.hp = p.hp;
        critical.damage_multiplier = multiplier;
        return &critical;
      };
      p.body = zone("body", 1);
      p.head = zone("head", 2);
      return root;
    });
    // Assigned before the frame below, so the controller already knows the player when its Start
    // runs.
    controller->player = p.root;
    world.Tick(kFrame);  // Start sets max_hp
    return p;
  }

  // An ordinary arrow of the player's in the zone.
  static void Shoot(game::E_criticalPoint& zone, engine::GameObject& blade, float damage = 1, int type = 0) {
    // TakeHit wants the type before the damage, the reverse of Shoot's own parameters; swapping
    // them would still compile, with a conversion.
    zone.TakeHit(blade, 0, type, damage);
  }

  // Owns the objects that the pointers below refer to, so they are valid only as long as this
  // Battle.
  engine::World world;
  game::SingleGameController_1* controller = nullptr;
  game::GameInventoryPanel* panel = nullptr;
  game::CurrentWeapon* weapon = nullptr;
  engine::GameObject* blade = nullptr;
  engine::GameObject* enemy_blade = nullptr;
};

}  // namespace battletest
