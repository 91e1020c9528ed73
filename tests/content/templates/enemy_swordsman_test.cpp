/*
 * Puts swordsmen into the real battle and checks their approach, their swings, their shields, and
 * how they freeze, die and leave. Place creates one from a template and points the shared made,
 * move and hp at it, and the helpers then work on that latest one. Timing is measured in game time
 * and compared with the tuning speeds, so most tests give the player a huge hp to keep the battle
 * going. Shields are hit either directly through TakeHit or by real arrows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>
#include <string>

#include "content/battle_report.hpp"
#include "content/scenes/level_fixture.hpp"
#include "content/templates/arrow_templates.hpp"
#include "content/templates/enemy_swordsman.hpp"
#include "content/tuning/enemy_tuning.hpp"
#include "engine/scene/render_system.hpp"
#include "engine/scene/screenshot.hpp"
#include "game/battle/ArrowControllerD.hpp"
#include "game/battle/E_dead.hpp"
#include "game/battle/E_hp.hpp"
#include "game/battle/PlayerHPD.hpp"
#include "game/enemies/EnemySpawner.hpp"
#include "game/enemies/Shield.hpp"
#include "game/enemies/SwordController.hpp"
#include "game/enemies/SwordsmanMove.hpp"

namespace leveltest {
namespace {
using Templates = content::EnemySwordsmanTemplates;
constexpr float kEnterX = 30.0f, kGroundY = -9.75f;

// One swordsman entering the real battle, with the waves stopped.
class Swordsman : public LevelTest {
 protected:
  // The base set-up comes first. The death event is static, so the handler is registered under
  // this fixture and has to be taken off again in TearDown.
  void SetUp() override {
    LevelTest::SetUp();
    OpenEmptyBattle();
    player = level().player->GetComponentInChildren<game::PlayerHPD>(true);
    game::E_dead::OnEnemyDead.Add(this, [this] { ++deaths_reported; });
  }
  void TearDown() override {
    // Removed before the base tears the world down, so nothing that happens then can call into a
    // fixture that is going away.
    game::E_dead::OnEnemyDead.Remove(this);
    LevelTest::TearDown();
  }
  // The kind is a pointer to a member of the templates struct, which lets the tables name a
  // template that is built only here. A second call moves made, move and hp to the new swordsman;
  // the earlier one stays in the battle.
  void Place(engine::ObjectTemplate Templates::*kind, float x = kEnterX) {
    made = world.Instantiate(content::BuildEnemySwordsmanTemplates().*kind, {x, kGroundY, 0}, 0);
    move = made->GetComponent<game::SwordsmanMove>();
    hp = made->GetComponent<game::E_hp>();
  }
  // Valid only while the swordsman exists, so tests that wait for its removal read the position
  // beforehand.
  float X() const { return made->transform().position().x; }
  // Just in front of the player, where the sword reaches it.
  float StopX() { return level().player->transform().position().x + 3; }
  // Runs until the swordsman stops moving, and gives how long that took.
  float ArriveAndTime() {
    // One frame runs first so the swordsman can start moving; otherwise the loop could end at
    // once. The 30 s limit ends the loop for one that never arrives.
    const float from = world.time().time;
    Frames(1);
    while (move->isMoving() && world.time().time - from < 30) Frames(1);
    return world.time().time - from;
  }
  // Finds the breakable shield by its component, inactive ones included. HeldShield goes by object
  // name instead, so it also finds the metal shield, which has no Shield component.
  game::Shield& WoodenShield() { return *made->GetComponentInChildren<game::Shield>(true); }
  engine::GameObject& HeldShield() { return made->transform().FindDeep("shield")->gameObject(); }
  // An arrow of the kind flying level into the held shield from just in front of it.
  void ShootAtShield(int arrow_kind) {
    const engine::Vec3 at = HeldShield().transform().position();
    // Starts 3 units to the left and flies right at 25 units a second, so it hits after at most
    // 0.12 s. The waits of 0.3 s after each shot rest on this.
    engine::GameObject* arrow = world.Instantiate(content::ArrowTemplates()[arrow_kind], {at.x - 3, at.y, 0}, 0);
    ASSERT_NE(arrow, nullptr);
    arrow->GetComponent<engine::Rigidbody2D>()->SetVelocity({25, 0});
  }

  // A weak reference, so it turns false when the swordsman is removed; the tests use that to see
  // that the body has gone.
  engine::Ref<engine::GameObject> made;
  game::SwordsmanMove* move = nullptr;
  game::E_hp* hp = nullptr;
  game::PlayerHPD* player = nullptr;
  int deaths_reported = 0;
};

// Entering at x = 30, every kind stops 3 units in front of the player after covering the
// distance at its own speed.
struct ApproachCase {
  const char* name;
  engine::ObjectTemplate Templates::*kind;
  float speed;
};
void PrintTo(const ApproachCase& c, std::ostream* os) { *os << c.name; }

class SwordsmanApproach : public Swordsman, public ::testing::WithParamInterface<ApproachCase> {};

TEST_P(SwordsmanApproach, StopsInFrontOfThePlayerAfterTheDistanceAtItsSpeed) {
  player->hp = 1e6f;
  Place(GetParam().kind);
  const float took = ArriveAndTime();
  EXPECT_NEAR(X(), StopX(), 1e-3f);
  // The time expected is distance over speed. The tolerance of 0.05 s is three frames, which
  // leaves room for the start and the stop.
  EXPECT_NEAR(took, (kEnterX - StopX()) / GetParam().speed, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SwordsmanApproach,
    ::testing::Values(ApproachCase{"runs_without_shield", &Templates::swordsman, content::tuning::kSwordsmanRunSpeed},
                      ApproachCase{"walks_with_shield", &Templates::swordsman_with_shield,
                                   content::tuning::kSwordsmanWalkSpeed},
                      ApproachCase{"walks_with_metal_shield", &Templates::swordsman_with_metal_shield,
                                   content::tuning::kSwordsmanWalkSpeed}),
    [](const auto& info) { return std::string(info.param.name); });

// Starts 4 units past its stop on the player's side, so it must take 4 / speed seconds to walk
// back. A jump to the stop would end in the same place but take almost no time.
TEST_F(Swordsman, LeftOfItsStopItWalksBackAtItsSpeedInsteadOfJumping) {
  player->hp = 1e6f;
  Place(&Templates::swordsman_with_shield, StopX() - 4);
  const float took = ArriveAndTime();
  EXPECT_NEAR(X(), StopX(), 1e-3f);
  EXPECT_NEAR(took, 4 / content::tuning::kSwordsmanWalkSpeed, 0.05f);
}

// The waves' own slots hold the real kinds: each count band of the spawner sends the swordsman
// its table names, walking in from the right.
struct WaveCase {
  const char* name;
  // Set on the spawner before it sends one, since the running count selects the band: 55 falls in
  // the band that sends shielded swordsmen.
  int count_before;
  const char* kind, *other;  // the band's two kinds, the same twice for a band of one
};
void PrintTo(const WaveCase& c, std::ostream* os) { *os << c.name; }

class SwordsmanWaves : public Swordsman, public ::testing::WithParamInterface<WaveCase> {};

TEST_P(SwordsmanWaves, TheSpawnerSendsTheBandsSwordsmanFromTheRight) {
  player->hp = 1e6f;
  game::EnemySpawner* spawner = nullptr;
  for (const auto& object : world.objects()) {
    if (auto* found = object->GetComponent<game::EnemySpawner>()) spawner = found;
  }
  ASSERT_NE(spawner, nullptr);  // stopped, but its slots are what the waves send
  // Only the count is changed and the spawn called directly, so the stopped waves cannot add
  // enemies of their own.
  spawner->spawned_enemy_count = GetParam().count_before;
  spawner->SpawnSwordsman();
  Frames(1);
  auto* sent = world.FindObjectOfType<game::SwordsmanMove>();
  ASSERT_NE(sent, nullptr);
  const std::string name = sent->gameObject().name;
  // A band with two kinds may send either, so both names are accepted.
  EXPECT_TRUE(name == GetParam().kind || name == GetParam().other) << name;
  // One frame has passed since the spawn, so it may already have moved a little from x = 30. The
  // height must still match exactly.
  EXPECT_NEAR(sent->transform().position().x, kEnterX, 0.2f);
  EXPECT_FLOAT_EQ(sent->transform().position().y, kGroundY);
  Seconds(1);
  EXPECT_LT(sent->transform().position().x, kEnterX - 3);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, SwordsmanWaves,
    ::testing::Values(WaveCase{"early_plain", 20, "swordsman", "swordsman"},
                      WaveCase{"fifties_shielded", 55, "swordsman_with_shield", "swordsman_with_shield"},
                      WaveCase{"seventies_helmeted", 75, "swordsman_with_shield_in_helmet", "swordsman"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Swordsman, KillsAnIdlePlayerWithOneSwingAndTheSwordNeverHurtsAgain) {
  // The player keeps its normal hp here, because this test needs the swing to kill.
  Place(&Templates::swordsman);
  ArriveAndTime();
  // Swings come about once a second, so 0.9 s after arrival leaves room for the first one alone.
  Seconds(0.9f);  // the first swing only
  EXPECT_LE(player->hp, 0);
  EXPECT_TRUE(level().isPlayerDead);
  auto* sword = made->GetComponentInChildren<game::SwordController>(true);
  EXPECT_TRUE(sword->hasHit());
  // With the blade's collider off, the sword cannot touch anything a second time after its hit.
  EXPECT_FALSE(move->sword_capsule_coll_2d->enabled());
}

// The reward is paid within the damage call itself, so the coins are compared without running a
// frame. The event count is read only after six seconds, so a late report would be caught too.
TEST_F(Swordsman, ItsDeathPaysCoinsRaisesNoDeathEventAndTheBodyGoes) {
  Place(&Templates::swordsman);
  Seconds(1);
  const int before = coins().EarnedCoins();
  hp->TakeExplosionDamage();
  EXPECT_EQ(coins().EarnedCoins(), before + content::tuning::kSwordsmanReward);
  // Read now because the swordsman will be gone after the wait.
  const float x = X();
  Seconds(6);
  EXPECT_EQ(deaths_reported, 0);
  EXPECT_FALSE(made);
  EXPECT_LT(x, kEnterX);
}

TEST_F(Swordsman, ItRunsFasterOnceItsShieldBreaks) {
  player->hp = 1e6f;
  Place(&Templates::swordsman_with_shield);
  Seconds(1);
  // After exactly one second the distance covered equals the speed, so it can be compared with the
  // walking speed directly.
  const float walked = kEnterX - X();
  EXPECT_NEAR(walked, content::tuning::kSwordsmanWalkSpeed, 0.1f);
  // A hit worth the shield's whole hp breaks it within the call. The swordsman stops first, which
  // is why the running speed is measured only after a further 0.4 s.
  WoodenShield().TakeHit(0, content::tuning::kWoodenShieldHp);
  EXPECT_FALSE(move->with_shield);
  EXPECT_FALSE(move->isMoving());
  Seconds(0.4f);
  const float at = X();
  Seconds(1);
  EXPECT_NEAR(at - X(), content::tuning::kSwordsmanRunSpeed, 0.15f);
}

// A wooden shield splits after its hits; a fire hit burns it 2 s later, or at once when it is the
// breaking hit.
struct ShieldCase {
  const char* name;
  // 0 is an ordinary hit and 1 a fire hit, the same numbers ShootAtShield takes as arrow kinds.
  int damage_type;
  float damage;
  float broken_after;  // seconds after the hit; negative: never within the test
  bool burning;
};
void PrintTo(const ShieldCase& c, std::ostream* os) { *os << c.name; }

// Has the same name as the helper method of its base class, so inside these tests the helper must
// be called as Swordsman::WoodenShield().
class WoodenShield : public Swordsman, public ::testing::WithParamInterface<ShieldCase> {};

TEST_P(WoodenShield, BreaksOrBurnsWhenItShould) {
  player->hp = 1e6f;
  Place(&Templates::swordsman_with_shield);
  Frames(1);
  game::Shield& shield = Swordsman::WoodenShield();
  const ShieldCase& c = GetParam();
  shield.TakeHit(c.damage_type, c.damage);
  // Waits 3 s, longer than the 2 s a fire needs, so a delayed break would show up here.
  if (c.broken_after < 0) {
    Seconds(3);
    EXPECT_FALSE(shield.isBroken());
    EXPECT_TRUE(move->with_shield);
    return;
  }
  // Closes in on the moment from both sides: for 2 s the shield must be whole at 1.9 s and broken
  // at 2.1 s. For 0 no time passes at all, so the break must happen inside TakeHit.
  if (c.broken_after > 0) {
    Seconds(c.broken_after - 0.1f);
    EXPECT_FALSE(shield.isBroken());
    Seconds(0.2f);
  }
  ASSERT_TRUE(shield.isBroken());
  EXPECT_FALSE(shield.gameObject().activeSelf());
  EXPECT_FALSE(move->with_shield);
  ASSERT_EQ(shield.halves().size(), 2u);
  for (const auto& half : shield.halves()) {
    ASSERT_TRUE(half);
    // Flames hang under a half as a child object, so a half without children is one that split
    // without burning.
    const bool flames = half->transform().childCount() > 0;
    EXPECT_EQ(flames, c.burning) << half->name;
  }
}

// The shield has 3 hp: 2 ordinary damage leaves it whole and 3 splits it. One fire damage is too
// little to split it but sets it alight, and 3 does both at once, leaving burning halves with no
// delay.
INSTANTIATE_TEST_SUITE_P(
    Hits, WoodenShield,
    ::testing::Values(ShieldCase{"ordinary_below_its_hp_holds", 0, 2.0f, -1, false},
                      ShieldCase{"ordinary_at_its_hp_breaks", 0, 3.0f, 0, false},
                      ShieldCase{"fire_below_its_hp_burns_two_seconds_later", 1, 1.0f, 2.0f, true},
                      ShieldCase{"fire_at_its_hp_burns_at_once", 1, 3.0f, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Swordsman, AWoodenShieldSplitsAtItsThirdOrdinaryArrow) {
  player->hp = 1e6f;
  Place(&Templates::swordsman_with_shield);
  Frames(1);
  game::Shield& shield = WoodenShield();
  for (int i = 0; i < 2; ++i) {
    ShootAtShield(0);
    Seconds(0.3f);
  }
  EXPECT_FALSE(shield.isBroken());
  // Each arrow takes one point, so two arrows leave the shield two below its full hp and the third
  // breaks it.
  EXPECT_FLOAT_EQ(shield.hp, content::tuning::kWoodenShieldHp - 2);
  ShootAtShield(0);
  Seconds(0.3f);
  EXPECT_TRUE(shield.isBroken());
  EXPECT_FALSE(move->with_shield);
  EXPECT_FLOAT_EQ(hp->hp, content::tuning::kSwordsmanHp);  // the shield took every arrow
}

TEST_F(Swordsman, TheReportTellsAHeldShieldFromABrokenOneAndCountsAMetalOne) {
  player->hp = 1e6f;
  Place(&Templates::swordsman_with_metal_shield);
  // The three stand at different places so they do not overlap, and each kind has its own name,
  // which the map below uses as its key.
  Place(&Templates::swordsman, kEnterX + 8);
  Place(&Templates::swordsman_with_shield, kEnterX + 4);  // last: the one WoodenShield() finds
  Frames(1);
  // Builds a fresh report on each call, so the state after the break is not read from an old one.
  const auto shields = [this] {
    std::map<std::string, std::pair<bool, bool>> seen;
    const nlohmann::json battle = content::BattleReport(world);
    for (const auto& enemy : battle["enemies"]) {
      seen[enemy["name"]] = {enemy["with_shield"].get<bool>(), enemy["shield_up"].get<bool>()};
    }
    return seen;
  };
  auto seen = shields();
  EXPECT_EQ(seen["swordsman_with_metal_shield"], std::make_pair(true, true));
  EXPECT_EQ(seen["swordsman_with_shield"], std::make_pair(true, true));
  EXPECT_EQ(seen["swordsman"], std::make_pair(false, false));
  WoodenShield().TakeHit(0, content::tuning::kWoodenShieldHp);
  Frames(1);
  EXPECT_EQ(shields()["swordsman_with_shield"].second, false) << "a broken shield is down";
}

TEST_F(Swordsman, AFireArrowInAWoodenShieldBurnsItTwoSecondsLater) {
  player->hp = 1e6f;
  Place(&Templates::swordsman_with_shield);
  Frames(1);
  ShootAtShield(1);
  // Enough for the arrow to land but well short of the burning time, so the shield must be alight
  // and still whole. The further 2 s then take it past the break.
  Seconds(0.3f);
  game::Shield& shield = WoodenShield();
  EXPECT_TRUE(shield.isOnFire());
  EXPECT_FALSE(shield.isBroken());
  Seconds(2);
  ASSERT_TRUE(shield.isBroken());
  ASSERT_EQ(shield.halves().size(), 2u);
  EXPECT_GT(shield.halves()[0]->transform().childCount(), 0);
}

TEST_F(Swordsman, AMetalShieldTurnsEveryArrowAndNeverBreaks) {
  player->hp = 1e6f;
  Place(&Templates::swordsman_with_metal_shield);
  Frames(1);
  EXPECT_EQ(HeldShield().tag, "shield_indestructible");
  EXPECT_EQ(HeldShield().GetComponent<game::Shield>(), nullptr);
  const float full = hp->hp;
  // Six arrows are twice as many as a wooden shield takes, and alternating the kinds tries
  // ordinary and fire arrows against the metal.
  for (int i = 0; i < 6; ++i) {
    ShootAtShield(i % 2);  // ordinary and fire
    Seconds(0.3f);
  }
  EXPECT_TRUE(HeldShield().activeSelf());
  EXPECT_TRUE(move->with_shield);
  EXPECT_FLOAT_EQ(hp->hp, full);
}

TEST_F(Swordsman, AFreezeAndThawLeaveOneSwingChain) {
  Place(&Templates::swordsman_with_shield);
  // A sword hit always kills; with its blade never switched on the player lives through the swings.
  move->sword_capsule_coll_2d = nullptr;
  ArriveAndTime();
  Seconds(1.5f);
  // Frozen after the swings have begun, so the thaw has to replace the running chain of swings and
  // not add a second one.
  hp->FreezeEnemy();
  Seconds(0.5f);
  hp->UnFreezeEnemy();
  // A shield broken at the attack position starts the approach again, too.
  WoodenShield().TakeHit(0, 100);
  int swings = 0;
  std::string last;
  for (int i = 0; i < 6 * 60; ++i) {
    Frames(1);
    const std::string now = hp->anim->currentState();
    // Counts each change into a state whose name starts with "attack"; rfind with position 0
    // matches only at the start. Comparing with the last state keeps one swing from being counted
    // on every frame.
    if (now != last && now.rfind("attack", 0) == 0) ++swings;
    last = now;
  }
  // One swing a second: one chain, whatever thawed or broke.
  EXPECT_GE(swings, 5);
  // Six seconds at one swing a second give about six. Two chains running together would give about
  // twelve.
  EXPECT_LE(swings, 7);
}

TEST_F(Swordsman, FrozenWhileWalkingItStandsAndResumesFromThere) {
  player->hp = 1e6f;
  Place(&Templates::swordsman_with_shield);
  Seconds(2);
  hp->FreezeEnemy();
  // Everything after the thaw is measured from this point: the rest of the way must take the
  // remaining distance at walking speed, with no ground gained or lost in the freeze.
  const float held = X();
  Seconds(1);
  EXPECT_FLOAT_EQ(X(), held);
  hp->UnFreezeEnemy();
  const float took = ArriveAndTime();
  EXPECT_NEAR(took, (held - StopX()) / content::tuning::kSwordsmanWalkSpeed, 0.05f);
}

// No frame runs between the freeze, the death and the checks, so the drop must happen inside the
// damage call and cannot wait for a frozen animation.
TEST_F(Swordsman, AFrozenSwordsmanThatDiesDropsSwordAndShieldAtOnce) {
  Place(&Templates::swordsman_with_shield);
  Seconds(1);
  hp->FreezeEnemy();
  hp->TakeExplosionDamage();
  engine::GameObject& sword = move->sword_rgb->gameObject();
  // No parent means the sword has come off the body. Its collider is no longer a trigger, so it
  // can come to rest on other things instead of passing through them.
  EXPECT_EQ(sword.transform().parent(), nullptr);
  EXPECT_EQ(sword.layer, 17);
  EXPECT_FALSE(move->sword_capsule_coll_2d->isTrigger());
  EXPECT_EQ(move->shield_rgb->gameObject().transform().parent(), nullptr);
}

TEST_F(Swordsman, WithThePlayerDownItRunsOffAndGoesWithoutPay) {
  Place(&Templates::swordsman);
  KillPlayer();
  // Read after the player's death, so that only coins paid for the departing swordsman could
  // change it.
  const int before = coins().EarnedCoins();
  Seconds(10);
  EXPECT_FALSE(made);
  EXPECT_EQ(coins().EarnedCoins(), before);
  EXPECT_EQ(deaths_reported, 0);
}

TEST_F(Swordsman, ReadsAsItselfInAScreenshot) {
  player->hp = 1e6f;
  Place(&Templates::swordsman_with_shield_in_helmet);
  // Placed 6 units ahead of the helmeted one and made without Place, so both kinds appear side by
  // side in the picture.
  engine::GameObject* plain = world.Instantiate(content::BuildEnemySwordsmanTemplates().swordsman, {24, kGroundY, 0}, 0);
  ASSERT_NE(plain, nullptr);
  Seconds(4.5f);
  const std::string path = ::testing::TempDir() + "swordsmen.png";
  // An empty string means the picture was written. Its content is not compared; the file goes to
  // the test's temporary folder for viewing.
  EXPECT_EQ(engine::WriteScreenshot(world.System<engine::RenderSystem>(), path), "");
}

}  // namespace
}  // namespace leveltest
