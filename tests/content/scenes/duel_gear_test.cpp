// What each duel player carries: a private copy of the saved arrow stocks on their own panel,
// and the spawn shield that takes a few projectiles.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/scenes/duel_fixture.hpp"
#include "content/templates/arrow_templates.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/sprite_renderer.hpp"
#include "engine/storage/player_prefs.hpp"
#include "engine/ui/text.hpp"
#include "game/duel/CurrentWeapon_TwoPlayers.hpp"
#include "game/battle/Effects.hpp"
#include "game/duel/PlayerEquipment_TwoPlayers.hpp"
#include "game/duel/PoisonedShell_Two_Players.hpp"
#include "game/gear/EquipmentSprites.hpp"
#include "game/gear/HelmetController.hpp"
#include "game/gear/LinkingScriptForWeapons.hpp"
#include "game/gear/PlayerInventory.hpp"
#include "game/gear/PlayerWeapons.hpp"
#include "game/gear/SwitchWeapon.hpp"
#include "game/weapons/AxeController.hpp"
#include "game/weapons/PlayerAimingShuriken.hpp"
#include "game/weapons/PlayerAimingSpear.hpp"
#include "game/weapons/ShurikenController.hpp"

namespace dueltest {
namespace {
using engine::PlayerPrefs;
using engine::Vec2;

// Fixture for the duel tests below. The save keys are written before OpenDuel(), because the scene
// takes the gear from the save as it opens. The helpers reach live objects, so they are called
// once the duel is open.
class DuelGear : public DuelTest {
 protected:
  game::CurrentWeapon_TwoPlayers& panel(int number) { return *game::LinkingScriptForWeapons::Inst->PanelOf(number); }
  // Reads the count as the player sees it on the panel, which is why the tests compare strings
  // such as "5" and not numbers.
  std::string Label(int number, int slot) { return panel(number).player_weapons->arrows_count_text[slot]->text; }
  // Calls the slot's handler directly instead of sending a touch to the screen. Slot 0 switches to
  // the second weapon, higher slots pick a saved arrow type. The frame afterwards lets the change
  // settle before a test looks at it.
  void Press(int number, int slot) {
    const std::string name = "P" + std::to_string(number) + "_WeaponSlot_" + std::to_string(slot);
    world.Find(name)->GetComponent<game::SwitchWeapon>()->ChangehWeapon();
    Frames(1);
  }
  // Drags away from the opponent, like pulling a string: the left player's x values are negative
  // (-5, then -8) and the right player's are positive, so each shot goes towards the other side.
  // Only one frame passes, so callers that need the projectile itself poll for it.
  void Shoot(int number) {
    auto& shooter = controller(number);
    const float out = number == 1 ? -1.0f : 1.0f;
    shooter.TouchStart();
    shooter.TouchMove({out * 5, 0}, {out * 8, -1});
    shooter.TouchEnd();
    Frames(1);
  }
  // The spin a body has after its first step, in degrees a second.
  float FirstStepSpin(engine::GameObject& thrown) {
    const auto& body = *thrown.GetComponent<engine::Rigidbody2D>();
    // A torque shows in the angular velocity only after a physics step, so this waits until the
    // value leaves zero. A body that never spins gives 0 after ten frames, and one that is already
    // spinning is read without waiting.
    for (int frame = 0; frame < 10 && body.angularVelocity() == 0; ++frame) Frames(1);
    return body.angularVelocity();
  }
};

// Follows one stock of 5 through the duel: two shots by player 1 leave 3 on that panel, a third
// after the respawn leaves 2, while player 2's panel and the save keep 5.
TEST_F(DuelGear, EachPlayerSpendsOwnCopyOfTheStocksAndTheSaveStaysAsItWas) {
  // Slot 1 holds weapon 3, and five of that weapon are in stock.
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
  // Player 2 pressed nothing, so the choice made on panel 1 must not have spread to panel 2.
  EXPECT_EQ(panel(2).current_weapon_id, 0);

  // The panel outlives its player: the respawned one shoots from the same stock.
  Kill(1);
  // Long enough for the next archer to be standing. No slot is pressed again before the shot, so
  // the fall from 3 to 2 also proves that the panel kept its selected weapon.
  Seconds(2.1f);
  Shoot(1);
  EXPECT_EQ(Label(1, 1), "2");

  game::PauseGame::instance->ExitTwoPlayer();
  Frames(2);
  // Leaving the duel must write back neither the stored count nor the inventory's copy in memory,
  // so both are compared with the 5 set at the start.
  EXPECT_EQ(PlayerPrefs::GetInt("weapon_count_3"), 5);
  EXPECT_EQ(game::PlayerInventory::weapon_counts[3], 5);
}

// Slot 1 does hold weapon 3 here, so an id that stays 0 means the press was refused and not that
// the slot was empty.
TEST_F(DuelGear, ASlotPressWhileThePlayerIsDeadIsIgnored) {
  PlayerPrefs::SetInt("weapon_slots_1", 3);
  PlayerPrefs::SetInt("weapon_count_3", 5);
  OpenDuel();
  Kill(1);
  Frames(1);
  Press(1, 1);
  EXPECT_EQ(panel(1).current_weapon_id, 0);
}

// The helmet and bow ids as the save holds them; both players are dressed from the same pair.
struct DressCase {
  const char* name;
  int helmet, bow;
};
// GoogleTest finds this overload by argument lookup and prints the case's name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const DressCase& c, std::ostream* os) { *os << c.name; }

class DuelDressing : public DuelGear, public ::testing::WithParamInterface<DressCase> {};

TEST_P(DuelDressing, BothPlayersWearTheSavedGearWithoutItsBonuses) {
  const DressCase& c = GetParam();
  PlayerPrefs::SetInt("current_helmet_id", c.helmet);
  // Each item has its own key beside the equipped id: for helmet 5 these are "helmet_5" = 1 and
  // "current_helmet_id" = 5.
  PlayerPrefs::SetInt("helmet_" + std::to_string(c.helmet), 1);
  PlayerPrefs::SetInt("current_bow_id", c.bow);
  PlayerPrefs::SetInt("bow_" + std::to_string(c.bow), 1);
  OpenDuel();
  const auto& bows = game::EquipmentSprites::instance->bows;
  // Stops the test before bows[c.bow] could read past the end; bow 3 needs at least four entries.
  ASSERT_GT(bows.size(), static_cast<size_t>(c.bow));
  for (int number : {1, 2}) {
    SCOPED_TRACE(number);
    // Each player its own helmet on its own head.
    game::HelmetController* helmet = health(number).helmet.get();
    // A fatal check, since the next lines dereference the pointer.
    ASSERT_NE(helmet, nullptr);
    EXPECT_TRUE(helmet->is_on_player);
    EXPECT_TRUE(helmet->transform().IsChildOf(controller(number).head->transform()));
    EXPECT_EQ(controller(number).bow->GetComponent<engine::SpriteRenderer>()->sprite, bows[c.bow]);
    // Compares against player 1, so it says something only on the second pass; the absolute health
    // is checked after the loop.
    EXPECT_FLOAT_EQ(health(number).max_hp, health(1).max_hp);
  }
  EXPECT_NE(health(1).helmet.get(), health(2).helmet.get());
  // A sturdy helmet's extra health is the battle's; the duel's players stay even.
  EXPECT_FLOAT_EQ(health(1).hp, 2.0f);
}

// Helmet 10 is one that GearBonus in equipment_test.cpp expects to add 2 health in the battle. A
// bonus that leaked into the duel would therefore move player 1's health off 2.
INSTANTIATE_TEST_SUITE_P(Gear, DuelDressing,
                         ::testing::Values(DressCase{"AHelmetAndAPowerBow", 5, 3}, DressCase{"ASturdyHelmet", 10, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A projectile as the duel's arrows are: a body tagged "e_arrow" whose collider sits on a child.
engine::GameObject& Projectile(engine::World& world, Vec2 at, Vec2 velocity) {
  engine::GameObject& root = world.CreateObject("probe");
  // The root carries the harmful tag and the child a different one, so code that looks only at the
  // object owning the collider sees "Arrow" and must go to the body to find "e_arrow".
  root.tag = "e_arrow";
  root.layer = engine::Layers::NameToLayer("arrow");
  root.transform().SetPosition({at.x, at.y, 0});
  auto& body = root.AddComponent<engine::Rigidbody2D>();
  // Without gravity the probe keeps to a straight line at constant speed, which the distances and
  // speeds in the shield tests rely on.
  body.SetGravityScale(0);
  body.SetVelocity(velocity);
  engine::GameObject& blade = world.CreateObject("blade", &root.transform());
  blade.tag = "Arrow";
  // The collider sits on this child, so the child needs the arrow layer as well as the root.
  blade.layer = root.layer;
  blade.AddComponent<engine::CircleCollider2D>().SetRadius(0.1f);
  return root;
}

// One row describes what happens to a fresh shield and the state it must end in. A fresh shield
// takes two hits, so hp_after is 2 minus the hits that counted and does not go below 0.
struct ShieldCase {
  const char* name;
  // How many probes are sent, one after another.
  int hits;
  bool reflecting;
  // Whether the shield's own archer shoots before any probe comes.
  bool first_shot;
  float wait;  // before the projectiles come
  bool active_after;
  int hp_after;
  // Probes that still exist at the end; one that the shield destroys is not counted.
  int projectiles_left;
};
void PrintTo(const ShieldCase& c, std::ostream* os) { *os << c.name; }

class SpawnShield : public DuelGear, public ::testing::WithParamInterface<ShieldCase> {};

TEST_P(SpawnShield, TakesItsHitsAndLasts) {
  const ShieldCase& c = GetParam();
  OpenDuel();
  // The shield comes with a respawn, so player 1 has to die first. The reference below is taken
  // after the wait because the next archer has a controller, and so a shield, of its own.
  Kill(1);
  Seconds(2.1f);
  game::EnergyShield_TwoPlayers& shield = *controller(1).energy_shield;
  ASSERT_TRUE(shield.is_active);
  shield.is_reflects_arrows = c.reflecting;
  if (c.first_shot) Shoot(1);
  Seconds(c.wait);
  const Vec2 centre = shield.transform().position().xy();
  // These references turn false once their object is destroyed, which is how the survivors are
  // counted below.
  std::vector<engine::Ref<engine::GameObject>> projectiles;
  for (int i = 0; i < c.hits; ++i) {
    // Each probe starts 1.5 units to the right of the centre and flies left at 5 units a second.
    // Three frames pass before the next one, so it meets the shield in whatever state the last one
    // left: the third probe of a row finds it still shrinking.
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
    // The probe came in at -5, so a positive speed means it turned round; 90 % of 5 is 4.5 and 110
    // % is 5.5.
    EXPECT_GE(vx, 4.5f);
    EXPECT_LE(vx, 5.5f);
  }
  EXPECT_EQ(left, c.projectiles_left);
}

// Two hits bring the health from 2 to 0 and the shield down, and a third leaves it at 0. The rows
// ended by a shot or by time keep the full 2, because nothing struck the shield. The 3.1 s wait is
// there to outlast its lifetime.
INSTANTIATE_TEST_SUITE_P(
    Table, SpawnShield,
    ::testing::Values(ShieldCase{"OneHitLeavesItUp", 1, false, false, 0, true, 1, 0},
                      ShieldCase{"TheSecondHitTakesItDown", 2, false, false, 0, false, 0, 0},
                      ShieldCase{"AHitWhileItShrinksIsDestroyedAndCostsNothing", 3, false, false, 0, false, 0, 0},
                      ShieldCase{"AReflectingShieldSendsTheProjectileBack", 1, true, false, 0, true, 1, 1},
                      ShieldCase{"TheFirstShotLowersIt", 0, false, true, 0, false, 2, 0},
                      ShieldCase{"ItsLifetimeEndsIt", 0, false, false, 3.1f, false, 2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Where each probe comes from and goes, about the respawned archer's head and feet.
struct CoverCase {
  // Cases for probes with different approach lines; positions are relative to the top of the head,
  // so they hold wherever the archer respawns.
  const char* name;
  Vec2 from;  // from the top of the head
  Vec2 velocity;
};
void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.name; }

class SpawnShieldCover : public DuelGear, public ::testing::WithParamInterface<CoverCase> {};

// Whatever part it comes at, a projectile meets the bubble before it reaches the archer.
TEST_P(SpawnShieldCover, StopsAProjectileBeforeItReachesTheArcher) {
  const CoverCase& c = GetParam();
  OpenDuel();
  Kill(1);
  Seconds(2.1f);
  ASSERT_TRUE(controller(1).energy_shield->is_active);
  const engine::GameObject& head = *controller(1).head;
  const float head_radius = head.GetComponent<engine::CircleCollider2D>()->radius();
  // The top is the head's position raised by its collider's radius, which takes the circle as
  // centred on the head's transform.
  const Vec2 head_top = head.transform().position().xy() + Vec2{0, head_radius};
  engine::Ref<engine::GameObject> probe = &Projectile(world, head_top + c.from, c.velocity);
  // Unit length, so that the dot product below is a distance in world units.
  const Vec2 heading = c.velocity.Normalized();
  // Negative while the probe is still on its way. The one falling from {0, 4} starts at -4 and
  // would read 0 at the top of the head, so a value under -head_radius means it was stopped more
  // than one radius short.
  float reached = -1e9f;  // how far along its path past the head's top it came
  for (int frame = 0; frame < 60 && probe; ++frame) {
    // Measured before the frame is run, because that frame may destroy the probe; the last value
    // kept is then its last known place.
    reached = engine::Vec2::Dot(probe->transform().position().xy() - head_top, heading);
    Frames(1);
  }
  EXPECT_FALSE(probe);
  EXPECT_LT(reached, -head_radius) << "came within the head";
  // Exactly one point: the probe was taken by the shield, and was not counted twice on the way in.
  EXPECT_EQ(controller(1).energy_shield->current_hp, controller(1).energy_shield->hp - 1);
}

// The second probe flies 0.1 below the top of the head, the third passes exactly through the top
// on a diagonal, and the last runs 5.4 below it, level with the feet.
INSTANTIATE_TEST_SUITE_P(
    Probes, SpawnShieldCover,
    ::testing::Values(CoverCase{"StraightDownOnTheHead", {0, 4}, {0, -12}},
                      CoverCase{"AcrossTheTopOfTheHead", {6, -0.1f}, {-12, 0}},
                      CoverCase{"DownAtAnAngleOnTheHead", {4, 4}, {-9, -9}},
                      CoverCase{"AtTheFeet", {6, -5.4f}, {-12, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The bubble comes up round an arrow already flying at the top of the archer's head: the arrow
// is taken, not the archer.
TEST_F(DuelGear, AShieldThatComesUpRoundAnArrowTakesIt) {
  OpenDuel();
  Kill(1);
  Seconds(2.1f);
  game::EnergyShield_TwoPlayers& shield = *controller(1).energy_shield;
  Seconds(shield.life_time + 0.5f);  // down again, so that it can come up round the arrow
  // With the collider off, nothing but the new activation further down can take the arrow.
  ASSERT_FALSE(shield.shield_coll->enabled());
  const Vec2 head = controller(1).head->transform().position().xy();
  // Turned by 180 degrees so that it points left, the way it flies. At 25 units a second the 1.9
  // units to the head take about 0.08 s, so the half second below is ample for a hit on either the
  // shield or the archer.
  engine::GameObject* arrow = world.Instantiate(content::ArrowTemplates()[0], {head + Vec2{1.9f, 0.45f}, 0}, 180);
  arrow->tag = "e_arrow";
  arrow->GetComponent<engine::Rigidbody2D>()->SetVelocity({-25, 0});
  // The raw pointer must not be used once the arrow may be gone; this reference can still be
  // asked.
  const engine::Ref<engine::GameObject> flying = arrow;
  // Runs before any frame passes, so the arrow is still at its starting place when the bubble
  // appears.
  shield.ActivateImmediately();
  Seconds(0.5f);
  EXPECT_FALSE(flying);
  EXPECT_FALSE(health(1).isDead);
  // The arrow must have cost the shield a point, which rules out that it vanished for some other
  // reason.
  EXPECT_EQ(shield.current_hp, shield.hp - 1);
}

// The counterpart of the row in which a shrinking shield still destroys a probe: after half a
// second the shrinking is over, the collider is off, and a probe on the same path survives.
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
  // Placed 2.5 below the body so that shells starting 2.5 above the burst appear at the body's
  // height.
  world.Instantiate(game::Effects::instance->poison_bullets, body - engine::Vec3{0, 2.5f, 0}, 0);
  Frames(3);
  EXPECT_EQ(health(2).current_state, game::PlayerHPD::states::poisoned);
  // Asks only that fewer than three remain, since shells that touched nobody may still be flying.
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
  // A spear is looked for among the arrows and a shuriken by its own controller. Gives null until
  // one exists, so the test can poll it.
  engine::GameObject* Thrown() {
    if (GetParam().second_weapon == 1) return Arrows().empty() ? nullptr : &Arrows().front()->gameObject();
    auto shurikens = world.FindObjectsOfType<game::ShurikenController>();
    return shurikens.empty() ? nullptr : &shurikens.front()->gameObject();
  }
};

// Follows the tag of a throw by the right player: "Arrow" as it leaves the hand, "e_arrow" about
// 0.2 s later, when it can hurt.
TEST_P(DuelThrow, TheRightPlayersThrowLeavesLeftwardsAndTurnsHarmful) {
  PlayerPrefs::SetInt("player_second_weapon", GetParam().second_weapon);
  OpenDuel();
  Press(2, 0);
  Seconds(0.7f);  // the change to the second weapon
  // If the change had not finished, Shoot would use the bow, and its arrow could pass for the
  // spear in Thrown().
  ASSERT_NE(controller(2).current_weapon_type, game::PlayerWeaponController::weapons_type::bow);
  Shoot(2);
  engine::GameObject* thrown = nullptr;
  // The throw need not have left the hand when Shoot returns, so up to 60 frames are allowed for
  // it.
  for (int frame = 0; frame < 60 && !thrown; ++frame) {
    Frames(1);
    thrown = Thrown();
  }
  ASSERT_NE(thrown, nullptr);
  // Frames run from here on and may destroy the projectile, hence a reference that can be tested
  // before each use.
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

// The panel outlives the archer, so its slot picture has to be put back by the death itself and
// its controller has to be handed to the next archer.
TEST_F(DuelGear, DyingWithTheSpearInHandShowsTheBowSlotAtOnceAndTheNextLifeStartsWithTheBow) {
  PlayerPrefs::SetInt("player_second_weapon", 1);
  OpenDuel();
  Press(1, 0);
  Seconds(0.7f);
  engine::Animator& slot_zero = *panel(1).weapon_1_anim;
  // Makes sure the slot really showed the second weapon, otherwise the check after the death would
  // prove nothing.
  ASSERT_EQ(slot_zero.currentState(), "second_weapon");
  Kill(1);
  Frames(2);
  // At the death, not when the body goes 4 s later and the next archer already holds the panel.
  EXPECT_EQ(slot_zero.currentState(), "first_weapon");
  Seconds(2.1f);
  EXPECT_EQ(controller(1).current_weapon_type, game::PlayerWeaponController::weapons_type::bow);
  // The panel must now serve the new archer and not the dead one.
  EXPECT_EQ(panel(1).player_weapon_controller.get(), &controller(1));
}

// The axe in the duel: thrown by either player, harmless to its thrower while it leaves, then
// striking whoever it meets, unless a spawn shield takes it.
enum class AxeMeets { TheOtherPlayer, ItsThrowerAtOnce, TheOtherPlayersSpawnShield };

// One throw: player 1 or 2 as the thrower, and whom the axe is steered into.
struct AxeCase {
  const char* name;
  int thrower;
  AxeMeets meets;
};
void PrintTo(const AxeCase& c, std::ostream* os) { *os << c.name; }

class DuelAxe : public DuelGear, public ::testing::WithParamInterface<AxeCase> {
 protected:
  // The thrown axe as it leaves the hand, after checking it leaves forwards, spinning edge first.
  engine::GameObject* ThrowAxe(int number) {
    Press(number, 0);
    Seconds(0.7f);
    // A non-fatal check, because GoogleTest's ASSERT macros need a function that returns void. For
    // the same reason a missing axe is reported as null and asserted by the caller.
    EXPECT_EQ(controller(number).current_weapon_type, game::PlayerWeaponController::weapons_type::axe);
    Shoot(number);
    for (int frame = 0; frame < 60; ++frame) {
      auto axes = world.FindObjectsOfType<game::AxeController>();
      if (!axes.empty()) {
        engine::GameObject& axe = axes.front()->gameObject();
        const float forwards = number == 1 ? 1.0f : -1.0f;
        // Clockwise for the left player, the mirror image for the right one.
        EXPECT_LT(FirstStepSpin(axe) * forwards, 0.0f);
        EXPECT_GT(axe.GetComponent<engine::Rigidbody2D>()->velocity().x * forwards, 1.0f);
        // The right player's axe leaves as it was in hand: a mirror image.
        EXPECT_EQ(axe.transform().lossyScale().x, forwards);
        // The few frames spent measuring the spin must not be enough to make the axe harmful.
        EXPECT_EQ(axe.tag, "Arrow");
        return &axe;
      }
      Frames(1);
    }
    return nullptr;
  }
  // Sends the axe at a point from 1.5 units on the thrower's side of it.
  void SendAt(engine::GameObject& axe, int thrower, Vec2 target) {
    const float towards = thrower == 1 ? 1.0f : -1.0f;
    auto& body = *axe.GetComponent<engine::Rigidbody2D>();
    // The axe covers the 1.5 units at 20 units a second in 0.075 s, so the 0.1 and 0.15 s waits in
    // the test are enough for it to arrive.
    body.SetPosition(target - Vec2{towards * 1.5f, 0});
    body.SetVelocity({towards * 20.0f, 0});
  }
};

TEST_P(DuelAxe, StrikesTheOtherPlayerButNotItsThrowerAsItLeaves) {
  const AxeCase& c = GetParam();
  // Gives the opposite number: 3 - 1 = 2 and 3 - 2 = 1.
  const int other = 3 - c.thrower;
  // Second weapon 3 is the axe, as ThrowAxe checks once it is in hand.
  PlayerPrefs::SetInt("player_second_weapon", 3);
  PlayerPrefs::SetInt("current_axe_id", 1);
  PlayerPrefs::SetInt("axe_1", 1);
  OpenDuel();
  // A spawn shield exists only after a respawn, so the player who is to have one dies first. The
  // health values are read after this, so they belong to the archer who will be struck.
  if (c.meets == AxeMeets::TheOtherPlayersSpawnShield) {
    Kill(other);
    Seconds(2.1f);
  }
  const float thrower_hp = health(c.thrower).hp, other_hp = health(other).hp;
  const engine::Ref<engine::GameObject> axe = ThrowAxe(c.thrower);
  ASSERT_TRUE(axe);
  // Valid only as long as the axe exists; the shield case, where the axe is destroyed, does not
  // touch it afterwards.
  auto& blade = *axe->GetComponent<game::AxeController>();

  switch (c.meets) {
    case AxeMeets::ItsThrowerAtOnce:
      // Sent back at once, while the tag is still "Arrow": the axe crosses its thrower's body
      // without sticking or hurting.
      SendAt(*axe, c.thrower, health(c.thrower).body_trs->transform().position().xy());
      Seconds(0.1f);
      ASSERT_TRUE(axe);
      EXPECT_EQ(axe->tag, "Arrow");
      EXPECT_FALSE(blade.isStack);
      EXPECT_FLOAT_EQ(health(c.thrower).hp, thrower_hp);
      break;
    case AxeMeets::TheOtherPlayer:
      // Waits for the tag to change first, since an axe that is still harmless would not strike
      // anybody.
      Seconds(0.2f);
      ASSERT_EQ(axe->tag, "e_arrow");
      SendAt(*axe, c.thrower, health(other).body_trs->transform().position().xy());
      Seconds(0.15f);
      ASSERT_TRUE(axe);
      EXPECT_TRUE(blade.isStack);
      // A stuck axe hangs on the player it struck and moves along with that player.
      EXPECT_TRUE(axe->transform().IsChildOf(player(other).transform()));
      EXPECT_LT(health(other).hp, other_hp);
      EXPECT_FLOAT_EQ(health(c.thrower).hp, thrower_hp);
      break;
    case AxeMeets::TheOtherPlayersSpawnShield: {
      game::EnergyShield_TwoPlayers& shield = *controller(other).energy_shield;
      ASSERT_TRUE(shield.is_active);
      Seconds(0.2f);
      // Aims 2 units short of the shield's centre, and SendAt starts 1.5 further back, so the axe
      // begins 3.5 units away, outside the bubble. In 0.15 s it could fly 3 units, far enough to
      // meet the shield on its way in.
      SendAt(*axe, c.thrower, shield.transform().position().xy() - Vec2{(c.thrower == 1 ? 1.0f : -1.0f) * 2.0f, 0});
      Seconds(0.15f);
      EXPECT_FALSE(axe);
      EXPECT_EQ(shield.current_hp, shield.hp - 1);
      EXPECT_FLOAT_EQ(health(other).hp, other_hp);
      break;
    }
  }
}

// Each meeting is run from both sides, because directions, spin and scale are mirrored for the
// right player.
INSTANTIATE_TEST_SUITE_P(
    Throwers, DuelAxe,
    ::testing::Values(AxeCase{"TheLeftPlayersAxeStrikesTheRightPlayer", 1, AxeMeets::TheOtherPlayer},
                      AxeCase{"TheRightPlayersAxeStrikesTheLeftPlayer", 2, AxeMeets::TheOtherPlayer},
                      AxeCase{"TheLeftPlayersAxeSparesItsThrowerAsItLeaves", 1, AxeMeets::ItsThrowerAtOnce},
                      AxeCase{"TheRightPlayersAxeSparesItsThrowerAsItLeaves", 2, AxeMeets::ItsThrowerAtOnce},
                      AxeCase{"TheLeftPlayersAxeIsStoppedByASpawnShield", 1, AxeMeets::TheOtherPlayersSpawnShield},
                      AxeCase{"TheRightPlayersAxeIsStoppedByASpawnShield", 2, AxeMeets::TheOtherPlayersSpawnShield}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DuelGear, TheDuelsShurikenSpinsHarderThanTheBattlesAndTheRightPlayersTheOtherWay) {
  PlayerPrefs::SetInt("player_second_weapon", 2);
  OpenDuel();
  // Indexed by player number, 1 and 2.
  float spin[3] = {};
  for (int number : {1, 2}) {
    Press(number, 0);
    Seconds(0.7f);
    Shoot(number);
    engine::GameObject* star = nullptr;
    for (int frame = 0; frame < 60 && !star; ++frame) {
      // No frame is run once the star is found, so FirstStepSpin sees its first step and not a
      // later, possibly slowed one.
      auto stars = world.FindObjectsOfType<game::ShurikenController>();
      if (!stars.empty()) star = &stars.front()->gameObject();
      else Frames(1);
    }
    ASSERT_NE(star, nullptr);
    spin[number] = FirstStepSpin(*star);
    // Removed so that the search in the second pass can find only the other player's star.
    world.Destroy(star);
    Frames(1);
  }
  // The battle's thrower gives the same star a torque of -360.
  engine::GameObject& reference = *world.Instantiate(*world.resources().FindTemplate("Prefabs/Shurikens/shuriken_0"),
                                                     engine::Vec3{0, 30, 0}, 0);
  reference.GetComponent<engine::Rigidbody2D>()->AddTorque(-360.0f);
  const float battle = FirstStepSpin(reference);
  // Guards the divisions below against zero and fixes the sign that the ratios are read against.
  ASSERT_LT(battle, 0);
  // Comparing with the same star cancels its inertia and the step length, leaving the ratio of the
  // torques: 400 / 360 is about 1.11, and negative for the right player, who spins it the other
  // way.
  EXPECT_NEAR(spin[1] / battle, 400.0f / 360.0f, 0.01f);
  EXPECT_NEAR(spin[2] / battle, -400.0f / 360.0f, 0.01f);
}

// A damaged save: an id past its list (or below it) dresses both players in item 0; a sound id
// shows its own picture.
struct StoredIdCase {
  // One save key with the id written to it and the id that both players must show.
  const char* name;
  const char* key;
  int stored, shown;
};
void PrintTo(const StoredIdCase& c, std::ostream* os) { *os << c.name; }

class DuelStoredIds : public DuelGear, public ::testing::WithParamInterface<StoredIdCase> {};

TEST_P(DuelStoredIds, AnIdOutsideItsListDressesBothPlayersInItemZero) {
  const StoredIdCase& c = GetParam();
  PlayerPrefs::SetInt(c.key, c.stored);
  PlayerPrefs::SetInt("player_second_weapon", 3);
  OpenDuel();
  // The expected id for any key: the case's own key gives its shown value, the others 0. With
  // "current_axe_id" stored as 4, axes are compared at index 4 and bows, spears and shurikens at
  // 0, so every row checks all the pictures.
  const auto id = [&](const char* key) { return std::string(c.key) == key ? c.shown : 0; };
  const auto& catalogue = *game::EquipmentSprites::instance;
  for (int number : {1, 2}) {
    SCOPED_TRACE(number);
    auto& equipment = *player(number).GetComponent<game::PlayerEquipment_TwoPlayers>();
    const auto shows = [](const engine::Ref<engine::SpriteRenderer>& renderer) { return renderer->sprite.value(); };
    // Keeps the two axe lookups below within the list, in particular for the sound id 4.
    ASSERT_GT(equipment.axes.size(), static_cast<size_t>(id("current_axe_id")));
    EXPECT_EQ(health(number).helmet.get(), nullptr);  // helmet 0 is the bare head
    EXPECT_EQ(shows(equipment.player_bow_spr_rnd), catalogue.bows[id("current_bow_id")]);
    EXPECT_EQ(shows(equipment.player_spear_spr_rnd), catalogue.spears[id("current_spear_id")]);
    EXPECT_EQ(shows(equipment.player_spears_blade_spr_rnd), catalogue.spears_blade[id("current_spear_id")]);
    EXPECT_EQ(shows(equipment.player_shuriken_spr_rnd), catalogue.shurikens[id("current_shuriken_id")]);
    EXPECT_EQ(shows(equipment.player_axe_spr_rnd), equipment.axes[id("current_axe_id")]);
    EXPECT_EQ(shows(equipment.player_axe_head_spr_rnd), equipment.axes_head[id("current_axe_id")]);
    // Carried, too: the throws have their templates.
    EXPECT_TRUE(equipment.player_aiming_spear->spear_bullet);
    EXPECT_TRUE(equipment.player_aiming_shuriken->shuriken_bullet);
    EXPECT_TRUE(equipment.player_aiming_shuriken->axe_bullet);
    // The axe was saved as the second weapon above, so even an axe id that falls back to 0 must
    // leave the player with an axe.
    EXPECT_TRUE(panel(number).player_weapons->player_have_axe);
  }
}

// The ids cover both ways out of a list, too high and below zero. The final row is the control: a
// valid id must not be reset to 0.
INSTANTIATE_TEST_SUITE_P(
    Save, DuelStoredIds,
    ::testing::Values(StoredIdCase{"AHelmetPastItsList", "current_helmet_id", 36, 0},
                      StoredIdCase{"ANegativeBow", "current_bow_id", -1, 0},
                      StoredIdCase{"ASpearPastItsList", "current_spear_id", 14, 0},
                      StoredIdCase{"AShurikenPastItsList", "current_shuriken_id", 99, 0},
                      StoredIdCase{"AnAxePastItsList", "current_axe_id", 5, 0},
                      StoredIdCase{"ASavedAxeShowsItsOwnPicture", "current_axe_id", 4, 4}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dueltest
