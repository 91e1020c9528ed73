// What each duel player carries: a private copy of the saved arrow stocks on their own panel,
// and the spawn shield that takes a few projectiles.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/scenes/duel_fixture.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/sprite_renderer.hpp"
#include "engine/storage/player_prefs.hpp"
#include "engine/ui/text.hpp"
#include "game/duel/CurrentWeapon_TwoPlayers.hpp"
#include "game/battle/Effects.hpp"
#include "game/duel/PoisonedShell_Two_Players.hpp"
#include "game/gear/EquipmentSprites.hpp"
#include "game/gear/HelmetController.hpp"
#include "game/gear/LinkingScriptForWeapons.hpp"
#include "game/gear/PlayerInventory.hpp"
#include "game/gear/PlayerWeapons.hpp"
#include "game/gear/SwitchWeapon.hpp"
#include "game/weapons/ShurikenController.hpp"

namespace dueltest {
namespace {
using engine::PlayerPrefs;
using engine::Vec2;

class DuelGear : public DuelTest {
 protected:
  game::CurrentWeapon_TwoPlayers& panel(int number) { return *game::LinkingScriptForWeapons::Inst->PanelOf(number); }
  std::string Label(int number, int slot) { return panel(number).player_weapons->arrows_count_text[slot]->text; }
  void Press(int number, int slot) {
    const std::string name = "P" + std::to_string(number) + "_WeaponSlot_" + std::to_string(slot);
    world.Find(name)->GetComponent<game::SwitchWeapon>()->ChangehWeapon();
    Frames(1);
  }
  void Shoot(int number) {
    auto& shooter = controller(number);
    const float out = number == 1 ? -1.0f : 1.0f;
    shooter.TouchStart();
    shooter.TouchMove({out * 5, 0}, {out * 8, -1});
    shooter.TouchEnd();
    Frames(1);
  }
};

TEST_F(DuelGear, EachPlayerSpendsOwnCopyOfTheStocksAndTheSaveStaysAsItWas) {
  PlayerPrefs::SetInt("weapon_slots_1", 3);
  PlayerPrefs::SetInt("weapon_count_3", 5);
  OpenDuel();
  ASSERT_EQ(Label(1, 1), "5");
  ASSERT_EQ(Label(2, 1), "5");
  Press(1, 1);
  Shoot(1);
  Shoot(1);
  EXPECT_EQ(Label(1, 1), "3");
  EXPECT_EQ(Label(2, 1), "5");
  EXPECT_EQ(panel(1).current_weapon_id, 3);
  EXPECT_EQ(panel(2).current_weapon_id, 0);

  // The panel outlives its player: the respawned one shoots from the same stock.
  Kill(1);
  Seconds(2.1f);
  Shoot(1);
  EXPECT_EQ(Label(1, 1), "2");

  game::PauseGame::instance->ExitTwoPlayer();
  Frames(2);
  EXPECT_EQ(PlayerPrefs::GetInt("weapon_count_3"), 5);
  EXPECT_EQ(game::PlayerInventory::weapon_counts[3], 5);
}

TEST_F(DuelGear, ASlotPressWhileThePlayerIsDeadIsIgnored) {
  PlayerPrefs::SetInt("weapon_slots_1", 3);
  PlayerPrefs::SetInt("weapon_count_3", 5);
  OpenDuel();
  Kill(1);
  Frames(1);
  Press(1, 1);
  EXPECT_EQ(panel(1).current_weapon_id, 0);
}

struct DressCase {
  const char* name;
  int helmet, bow;
};
void PrintTo(const DressCase& c, std::ostream* os) { *os << c.name; }

class DuelDressing : public DuelGear, public ::testing::WithParamInterface<DressCase> {};

TEST_P(DuelDressing, BothPlayersWearTheSavedGearWithoutItsBonuses) {
  const DressCase& c = GetParam();
  PlayerPrefs::SetInt("current_helmet_id", c.helmet);
  PlayerPrefs::SetInt("helmet_" + std::to_string(c.helmet), 1);
  PlayerPrefs::SetInt("current_bow_id", c.bow);
  PlayerPrefs::SetInt("bow_" + std::to_string(c.bow), 1);
  OpenDuel();
  const auto& bows = game::EquipmentSprites::instance->bows;
  ASSERT_GT(bows.size(), static_cast<size_t>(c.bow));
  for (int number : {1, 2}) {
    SCOPED_TRACE(number);
    // Each player its own helmet on its own head.
    game::HelmetController* helmet = health(number).helmet.get();
    ASSERT_NE(helmet, nullptr);
    EXPECT_TRUE(helmet->is_on_player);
    EXPECT_TRUE(helmet->transform().IsChildOf(controller(number).head->transform()));
    EXPECT_EQ(controller(number).bow->GetComponent<engine::SpriteRenderer>()->sprite, bows[c.bow]);
    EXPECT_FLOAT_EQ(health(number).max_hp, health(1).max_hp);
  }
  EXPECT_NE(health(1).helmet.get(), health(2).helmet.get());
  // A sturdy helmet's extra health is the battle's; the duel's players stay even.
  EXPECT_FLOAT_EQ(health(1).hp, 2.0f);
}

INSTANTIATE_TEST_SUITE_P(Gear, DuelDressing,
                         ::testing::Values(DressCase{"AHelmetAndAPowerBow", 5, 3}, DressCase{"ASturdyHelmet", 10, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A projectile as the duel's arrows are: a body tagged "e_arrow" whose collider sits on a child.
engine::GameObject& Projectile(engine::World& world, Vec2 at, Vec2 velocity) {
  engine::GameObject& root = world.CreateObject("probe");
  root.tag = "e_arrow";
  root.layer = engine::Layers::NameToLayer("arrow");
  root.transform().SetPosition({at.x, at.y, 0});
  auto& body = root.AddComponent<engine::Rigidbody2D>();
  body.SetGravityScale(0);
  body.SetVelocity(velocity);
  engine::GameObject& blade = world.CreateObject("blade", &root.transform());
  blade.tag = "Arrow";
  blade.layer = root.layer;
  blade.AddComponent<engine::CircleCollider2D>().SetRadius(0.1f);
  return root;
}

struct ShieldCase {
  const char* name;
  int hits;
  bool reflecting;
  bool first_shot;
  float wait;  // before the projectiles come
  bool active_after;
  int hp_after;
  int projectiles_left;
};
void PrintTo(const ShieldCase& c, std::ostream* os) { *os << c.name; }

class SpawnShield : public DuelGear, public ::testing::WithParamInterface<ShieldCase> {};

TEST_P(SpawnShield, TakesItsHitsAndLasts) {
  const ShieldCase& c = GetParam();
  OpenDuel();
  Kill(1);
  Seconds(2.1f);
  game::EnergyShield_TwoPlayers& shield = *controller(1).energy_shield;
  ASSERT_TRUE(shield.is_active);
  shield.is_reflects_arrows = c.reflecting;
  if (c.first_shot) Shoot(1);
  Seconds(c.wait);
  const Vec2 centre = shield.transform().position().xy();
  std::vector<engine::Ref<engine::GameObject>> projectiles;
  for (int i = 0; i < c.hits; ++i) {
    projectiles.emplace_back(&Projectile(world, centre + Vec2{1.5f, 0}, {-5, 0}));
    Frames(3);
  }
  EXPECT_EQ(shield.is_active, c.active_after);
  EXPECT_EQ(shield.current_hp, c.hp_after);
  int left = 0;
  for (const auto& p : projectiles) {
    if (!p) continue;
    ++left;
    // Turned back through the body it flies with, at 90 to 110 % of its speed.
    const float vx = p->GetComponent<engine::Rigidbody2D>()->velocity().x;
    EXPECT_GE(vx, 4.5f);
    EXPECT_LE(vx, 5.5f);
  }
  EXPECT_EQ(left, c.projectiles_left);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SpawnShield,
    ::testing::Values(ShieldCase{"OneHitLeavesItUp", 1, false, false, 0, true, 1, 0},
                      ShieldCase{"TheSecondHitTakesItDown", 2, false, false, 0, false, 0, 0},
                      ShieldCase{"AHitWhileItShrinksIsDestroyedAndCostsNothing", 3, false, false, 0, false, 0, 0},
                      ShieldCase{"AReflectingShieldSendsTheProjectileBack", 1, true, false, 0, true, 1, 1},
                      ShieldCase{"TheFirstShotLowersIt", 0, false, true, 0, false, 2, 0},
                      ShieldCase{"ItsLifetimeEndsIt", 0, false, false, 3.1f, false, 2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DuelGear, ALoweredShieldLetsProjectilesThroughOnceShrunk) {
  OpenDuel();
  Kill(1);
  Seconds(2.1f);
  game::EnergyShield_TwoPlayers& shield = *controller(1).energy_shield;
  Shoot(1);
  Seconds(0.5f);
  EXPECT_FALSE(shield.shield_coll->enabled());
  const Vec2 centre = shield.transform().position().xy();
  engine::Ref<engine::GameObject> probe = &Projectile(world, centre + Vec2{1.5f, 0}, {-5, 0});
  Frames(3);
  EXPECT_TRUE(probe);
}

TEST_F(DuelGear, APoisonShellThatTouchesAPlayerPoisonsThatPlayerAndVanishes) {
  OpenDuel();
  // The burst's shells start 2.5 above it and to either side: in the right player's body.
  const engine::Vec3 body = health(2).body_trs->transform().position();
  world.Instantiate(game::Effects::instance->poison_bullets, body - engine::Vec3{0, 2.5f, 0}, 0);
  Frames(3);
  EXPECT_EQ(health(2).current_state, game::PlayerHPD::states::poisoned);
  EXPECT_LT(world.FindObjectsOfType<game::PoisonedShell_Two_Players>().size(), 3u);
  EXPECT_EQ(health(1).current_state, game::PlayerHPD::states::normal);
}

struct ThrowCase {
  const char* name;
  int second_weapon;  // as saved: 1 spear, 2 shuriken
};
void PrintTo(const ThrowCase& c, std::ostream* os) { *os << c.name; }

class DuelThrow : public DuelGear, public ::testing::WithParamInterface<ThrowCase> {
 protected:
  engine::GameObject* Thrown() {
    if (GetParam().second_weapon == 1) return Arrows().empty() ? nullptr : &Arrows().front()->gameObject();
    auto shurikens = world.FindObjectsOfType<game::ShurikenController>();
    return shurikens.empty() ? nullptr : &shurikens.front()->gameObject();
  }
};

TEST_P(DuelThrow, TheRightPlayersThrowLeavesLeftwardsAndTurnsHarmful) {
  PlayerPrefs::SetInt("player_second_weapon", GetParam().second_weapon);
  OpenDuel();
  Press(2, 0);
  Seconds(0.7f);  // the change to the second weapon
  ASSERT_NE(controller(2).current_weapon_type, game::PlayerWeaponController::weapons_type::bow);
  Shoot(2);
  engine::GameObject* thrown = nullptr;
  for (int frame = 0; frame < 60 && !thrown; ++frame) {
    Frames(1);
    thrown = Thrown();
  }
  ASSERT_NE(thrown, nullptr);
  const engine::Ref<engine::GameObject> projectile = thrown;
  EXPECT_EQ(projectile->tag, "Arrow");
  Frames(2);
  ASSERT_TRUE(projectile);
  EXPECT_LT(projectile->GetComponent<engine::Rigidbody2D>()->velocity().x, -1.0f);
  Seconds(0.2f);
  ASSERT_TRUE(projectile);
  EXPECT_EQ(projectile->tag, "e_arrow");
}

INSTANTIATE_TEST_SUITE_P(SecondWeapons, DuelThrow,
                         ::testing::Values(ThrowCase{"TheSpear", 1}, ThrowCase{"TheShuriken", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DuelGear, DyingWithTheSpearInHandShowsTheBowSlotAtOnceAndTheNextLifeStartsWithTheBow) {
  PlayerPrefs::SetInt("player_second_weapon", 1);
  OpenDuel();
  Press(1, 0);
  Seconds(0.7f);
  engine::Animator& slot_zero = *panel(1).weapon_1_anim;
  ASSERT_EQ(slot_zero.currentState(), "second_weapon");
  Kill(1);
  Frames(2);
  // At the death, not when the body goes 4 s later and the next archer already holds the panel.
  EXPECT_EQ(slot_zero.currentState(), "first_weapon");
  Seconds(2.1f);
  EXPECT_EQ(controller(1).current_weapon_type, game::PlayerWeaponController::weapons_type::bow);
  EXPECT_EQ(panel(1).player_weapon_controller.get(), &controller(1));
}

TEST_F(DuelGear, TheAxeStaysAtHomeAsItWouldStrikeNobody) {
  PlayerPrefs::SetInt("player_second_weapon", 3);
  OpenDuel();
  EXPECT_FALSE(panel(1).player_weapons->CarriesSecondWeapon());
  EXPECT_FALSE(panel(1).player_weapons->weapon_slots[0]->activeSelf());
}

}  // namespace
}  // namespace dueltest
