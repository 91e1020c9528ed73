/*
 * Opens a battle with chosen gear in the save and checks what the archer wears, gains and throws.
 * The equipped ids are written first, because the battle dresses its archer from them as it opens.
 * Tests then look at the live objects, at the battle report, or at copies made from the weapon
 * templates. Others knock the helmet off or continue after a death, to see which bonuses go and
 * which return. Expected numbers come largely from the tuning tables, so they follow a change
 * there.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "content/art/gear_art.hpp"
#include "content/battle_report.hpp"
#include "content/tuning/enemy_tuning.hpp"
#include "content/tuning/gear_tuning.hpp"
#include "content/tuning/weapon_tuning.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/particle_system.hpp"
#include "engine/storage/player_prefs.hpp"
#include "game/battle/AimTips.hpp"
#include "game/battle/ArrowControllerD.hpp"
#include "game/battle/E_dead.hpp"
#include "game/battle/E_hp.hpp"
#include "game/battle/PlayerHPD.hpp"
#include "game/gear/HelmetController.hpp"
#include "game/gear/PlayerEquipment.hpp"
#include "game/gear/Snow.hpp"
#include "game/weapons/AxeController.hpp"
#include "game/weapons/Explosion.hpp"
#include "game/weapons/PlayerAimingShuriken.hpp"
#include "game/weapons/PlayerAimingSpear.hpp"
#include "game/weapons/ShurikenController.hpp"
#include "level_fixture.hpp"
#include "support/case_name.hpp"

namespace leveltest {
namespace {
using engine::PlayerPrefs;
using game::HelmetController;
using game::PlayerEquipment;
constexpr float kHp = content::tuning::kPlayerHp;

struct Gear {
  int helmet = 0, bow = 0;
};

// The accessors look their object up on every call instead of keeping it, because a continue
// replaces the archer and a stored reference would then point at the old one.
class Equipment : public LevelTest {
 protected:
  // Writes the save only, so it has no effect on a battle that is already open.
  void Wear(Gear gear) {
    PlayerPrefs::SetInt("current_helmet_id", gear.helmet);
    PlayerPrefs::SetInt("current_bow_id", gear.bow);
  }
  PlayerEquipment& equipment() { return *PlayerEquipment::instance; }
  game::AimTips& tips() { return *game::AimTips::instance; }
  game::PlayerHPD& hp() { return *level().player->GetComponent<game::PlayerHPD>(); }
  nlohmann::json Player() { return content::BattleReport(world)["player"]; }
  HelmetController& Helmet() {
    HelmetController* helmet = equipment().worn_helmet();
    EXPECT_NE(helmet, nullptr);
    return *helmet;
  }
  // Holds on to the helmet from before the first hit, since it stops being the worn one when it
  // comes off. Each hit costs the helmet one point whatever the damage passed, so the loop ends
  // after as many hits as the helmet has.
  void KnockOff() {
    HelmetController& helmet = Helmet();
    while (!helmet.isDead) helmet.TakeHit({0, 0}, -10);
  }
  // Counts spark effects in the whole world, so tests compare a count from before with one from
  // after.
  int Sparks() {
    int n = 0;
    for (auto* p : world.FindObjectsOfType<engine::ParticleSystem>()) n += p->gameObject().name == "sparks";
    return n;
  }
  // Dies, watches the rewarded advert to its end and waits for the new archer. A failed ASSERT
  // here leaves only this helper and not the test that called it.
  void Continue() {
    KillPlayer();
    score().ShowRewardVideoToContinue();
    ASSERT_TRUE(adverts().CompleteRewarded(true));
    Seconds(0.6f);
  }
};

// The gear worn and the bonuses the battle must start with.
struct BonusCase {
  const char* what;
  Gear gear;
  int points;
  bool red_lines;
  float hp;
  // Extra coins for each kill; any value above 0 also means that the level's gold helmet flag is
  // set.
  int gold_per_kill;
};
void PrintTo(const BonusCase& c, std::ostream* out) { *out << c.what; }

class GearBonus : public Equipment, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(GearBonus, TheBattleStartsWithTheBonusesOfTheGearWorn) {
  const BonusCase& c = GetParam();
  Wear(c.gear);
  OpenBattle();
  const nlohmann::json player = Player();
  EXPECT_EQ(player["trajectory_points"], c.points);
  EXPECT_EQ(player["red_lines"], c.red_lines);
  // The same count is read from the aiming object as well as from the report, so the report cannot
  // drift from what the player sees.
  EXPECT_EQ(tips().numOfTrajectoryPoints, c.points);
  EXPECT_FLOAT_EQ(hp().hp, c.hp);
  EXPECT_FLOAT_EQ(hp().max_hp, c.hp);
  EXPECT_EQ(level().gold_bonus_count, c.gold_per_kill);
  EXPECT_EQ(level().use_helmet_with_gold_bonus, c.gold_per_kill > 0);
  // Helmet 0 and ids past the list both mean that no helmet is worn, which the report gives as -1.
  const bool bare = c.gear.helmet == 0 || c.gear.helmet >= content::art::kHelmetCount;
  EXPECT_EQ(player["helmet"], bare ? -1 : c.gear.helmet);
  EXPECT_EQ(player["bow"], c.gear.bow);
}

// Seven points are the base. Bow 7 and helmet 32 add 8 each, helmet 33 adds 4. Wearing bow 7 with
// either helmet adds another 8 and the red lines: 7 + 8 + 8 + 8 = 31 with helmet 32, and 7 + 8 + 4
// + 8 = 27 with helmet 33.
INSTANTIATE_TEST_SUITE_P(Gear, GearBonus,
                         ::testing::Values(BonusCase{"bare head and plain bow", {0, 0}, 7, false, kHp, 0},
                                           BonusCase{"bow 7 alone", {0, 7}, 15, false, kHp, 0},
                                           BonusCase{"helmet 32 alone", {32, 0}, 15, false, kHp, 0},
                                           BonusCase{"helmet 33 alone", {33, 0}, 11, false, kHp, 0},
                                           BonusCase{"bow 7 with helmet 32", {32, 7}, 31, true, kHp, 0},
                                           BonusCase{"bow 7 with helmet 33", {33, 7}, 27, true, kHp, 0},
                                           BonusCase{"helmet 10", {10, 0}, 7, false, kHp + 2, 0},
                                           BonusCase{"helmet 20", {20, 3}, 7, false, kHp + 2, 0},
                                           BonusCase{"helmet 21", {21, 0}, 7, false, kHp + 2, 0},
                                           BonusCase{"helmet 22", {22, 0}, 7, false, kHp + 2, 0},
                                           BonusCase{"helmet 16", {16, 0}, 7, false, kHp, 1},
                                           BonusCase{"an unknown helmet is the bare head", {99, 7}, 15, false, kHp, 0}),
                         [](const auto& info) { return testsupport::NameFromWords(info.param.what); });

TEST_F(Equipment, ASightHelmetKnockedOffTakesItsPointsAndRedLinesAndLeavesTheBows) {
  Wear({33, 7});
  OpenBattle();
  HelmetController& helmet = Helmet();
  // Kept from before the knock, because the hat still exists as a falling object when the
  // equipment no longer counts it as worn.
  engine::GameObject& hat = helmet.gameObject();
  EXPECT_EQ(hat.transform().parent(), &equipment().player_head->transform());
  KnockOff();
  // Of the 27 points, the helmet's 4 and the pair's 8 are gone; the base 7 and the bow's 8 remain.
  EXPECT_EQ(tips().numOfTrajectoryPoints, 15);
  EXPECT_FALSE(tips().use_red_line);
  EXPECT_EQ(Player()["helmet"], -1);
  EXPECT_FALSE(level().is_helmet_on_player);
  // It falls from the head.
  EXPECT_EQ(hat.transform().parent(), nullptr);
  EXPECT_EQ(hat.GetComponent<engine::Rigidbody2D>()->bodyType(), engine::BodyType::kDynamic);
  EXPECT_EQ(game::PlayerInventory::current_helmet_id, 33);  // lost for this battle only
}

TEST_F(Equipment, TheGoldHelmetPaysOneMoreCoinAKillUntilItIsKnockedOff) {
  Wear({16, 0});
  OpenBattle();
  Seconds(3);  // the first archer has arrived
  // Kills one living enemy and returns what was earned beyond that enemy's own reward. With nobody
  // alive it gives -1, which can be mistaken for neither the bonus of 1 nor the 0 after the helmet
  // is lost.
  const auto KillOne = [&] {
    game::E_dead* enemy = nullptr;
    for (auto* dead : world.FindObjectsOfType<game::E_dead>()) {
      if (dead->hp && !dead->hp->isDead) enemy = dead;
    }
    if (!enemy) return -1;
    const int before = coins().EarnedCoins();
    enemy->Dead();
    return coins().EarnedCoins() - before - enemy->money_reward;
  };
  EXPECT_EQ(KillOne(), 1);
  KnockOff();
  Seconds(12);  // the next archer
  EXPECT_EQ(KillOne(), 0);
}

TEST_F(Equipment, AHealingHelmetHealsItsWearerOnEveryHitTheLastOneTooAndThenNoMore) {
  const int healer = content::tuning::kHealingHelmets[1];
  // The steps below are written for a helmet that lasts two hits, so a change in the tuning stops
  // the test here.
  ASSERT_EQ(content::tuning::kShopHelmetHits[healer], 2);
  Wear({healer, 0});
  OpenBattle();
  HelmetController& helmet = Helmet();
  EXPECT_EQ(helmet.helmet_type, 1);
  // Sets the wearer 4 below full before each hit, so every heal has to show anew.
  const auto Wounded = [&] { hp().hp = kHp - 4; };
  const int sparks_before = Sparks();

  Wounded();
  helmet.TakeHit({-14, -5}, -10);
  EXPECT_FLOAT_EQ(hp().hp, kHp);
  EXPECT_FALSE(helmet.isDead);
  Wounded();
  // This hit breaks the helmet, yet the wearer must still be healed by it.
  helmet.TakeHit({-14, -5}, -10);
  EXPECT_FLOAT_EQ(hp().hp, kHp);
  EXPECT_TRUE(helmet.isDead);
  Wounded();
  helmet.TakeHit({-14, -5}, -10);  // on the ground: sparks, nothing more
  EXPECT_FLOAT_EQ(hp().hp, kHp - 4);
  // The extra hit must not push the count below zero.
  EXPECT_EQ(helmet.helmet_hp, 0);
  // One burst for each of the three hits, the one on the ground included.
  EXPECT_EQ(Sparks() - sparks_before, 3);
}

TEST_F(Equipment, TheContinueDressesTheNewArcherAndGivesTheBonusesAgain) {
  Wear({33, 7});
  OpenBattle();
  KnockOff();
  ASSERT_EQ(tips().numOfTrajectoryPoints, 15);
  Continue();
  // Confirms that the continue went through, as a failure inside the helper would not have stopped
  // this test.
  ASSERT_EQ(proceed().continues_used(), 1);
  EXPECT_EQ(Player()["helmet"], 33);
  // Back from 15 to 27: the new archer wears the helmet again, although the old one lost it.
  EXPECT_EQ(tips().numOfTrajectoryPoints, 27);
  EXPECT_TRUE(tips().use_red_line);
  EXPECT_EQ(Helmet().transform().parent(), &equipment().player_head->transform());
  // The head must belong to the new archer and not to the body left behind.
  EXPECT_EQ(equipment().player_head->transform().root(), &level().player->transform());
}

TEST_F(Equipment, TheContinueGivesTheHealthBonusOnceToTheNewArcher) {
  Wear({20, 0});
  OpenBattle();
  Continue();
  // A bonus given twice would make this kHp + 4.
  EXPECT_FLOAT_EQ(hp().hp, kHp + 2);
  EXPECT_FLOAT_EQ(hp().max_hp, kHp + 2);
  // The equipment has to follow the change of archer, or later bonuses would go to the dead one.
  EXPECT_EQ(equipment().player_hp.get(), &hp());
}

class Snowfall : public Equipment, public ::testing::WithParamInterface<int> {};

TEST_P(Snowfall, FallsOnlyWithTheWinterHat) {
  Wear({GetParam(), 0});
  OpenBattle();
  const game::Snow* snow = world.FindObjectOfType<game::Snow>();
  ASSERT_TRUE(snow && snow->snow);
  // The snow object is in the scene whatever is worn; only its active state depends on helmet 35.
  // Helmet 34, the id next to it, guards against a comparison that is off by one.
  EXPECT_EQ(snow->snow->activeSelf(), GetParam() == 35);
}

INSTANTIATE_TEST_SUITE_P(Helmets, Snowfall, ::testing::Values(35, 34, 0),
                         [](const auto& info) { return "helmet_" + std::to_string(info.param); });

// Looks are made fresh for each use, so two are the same look when their shapes agree in kind
// and colour, shape by shape.
bool SameLook(const content::art::SpritePtr& a, const content::art::SpritePtr& b) {
  // A missing look never matches, not even another missing one, so two empty sprites cannot pass a
  // test.
  if (!a || !b || a->Shapes().size() != b->Shapes().size()) return false;
  const auto Colour = [](const engine::Shape& shape) { return std::visit([](const auto& s) { return s.color; }, shape); };
  for (std::size_t i = 0; i < a->Shapes().size(); ++i) {
    // The variant's index is the kind of shape. Sizes and positions are not compared.
    if (a->Shapes()[i].index() != b->Shapes()[i].index() || !(Colour(a->Shapes()[i]) == Colour(b->Shapes()[i]))) return false;
  }
  return true;
}

struct ItemCase {
  const char* what;
  const char* key;  // the equipped-item key of the save
  int id;
  // Equal to id for an item in the list and 0 for an id outside it.
  int plays_as;     // the item the battle must show and throw
};
void PrintTo(const ItemCase& c, std::ostream* out) { *out << c.what; }

class ItemInBattle : public Equipment, public ::testing::WithParamInterface<ItemCase> {
 protected:
  // A copy of a thrown weapon's template, made away from the field.
  template <class Projectile>
  Projectile& Thrown(const engine::ObjectTemplate& bullet) {
    engine::GameObject* made = world.Instantiate(bullet, {0, 40, 0}, 0);
    EXPECT_NE(made, nullptr);
    // Kinematic, so that gravity does not pull the copy down while it is inspected.
    made->GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::BodyType::kKinematic);
    return *made->GetComponent<Projectile>();
  }
  static content::art::SpritePtr SpriteOf(const engine::GameObject& node) {
    return node.GetComponent<engine::SpriteRenderer>()->sprite;
  }
};

// The key picks one branch, and each branch compares the item in hand, and for weapons that are
// thrown also the projectile, with the art and tuning of item n.
TEST_P(ItemInBattle, TheArcherHoldsAndThrowsTheEquippedItemWithItsOwnLookAndTuning) {
  const ItemCase& c = GetParam();
  const int n = c.plays_as;
  PlayerPrefs::SetInt(c.key, c.id);
  OpenBattle();
  namespace art = content::art;
  namespace tuning = content::tuning;
  const std::string key = c.key;
  if (key == "current_helmet_id") {
    HelmetController& helmet = Helmet();
    EXPECT_EQ(helmet.gameObject().name, "Helmet_" + std::to_string(n));
    EXPECT_TRUE(SameLook(SpriteOf(helmet.gameObject()), art::HelmetLook(n)));
    EXPECT_EQ(helmet.helmet_hp, tuning::kShopHelmetHits[static_cast<std::size_t>(n)]);
  } else if (key == "current_bow_id") {
    EXPECT_TRUE(SameLook(equipment().player_bow_spr_rnd->sprite, art::BowLook(n)));
    EXPECT_EQ(Player()["bow"], n);
  } else if (key == "current_spear_id") {
    EXPECT_TRUE(SameLook(equipment().player_spear_spr_rnd->sprite, art::SpearShaftLook(n)));
    EXPECT_TRUE(SameLook(equipment().player_spears_blade_spr_rnd->sprite, art::SpearBladeLook(n)));
    // A spear in flight runs on the same controller as an arrow, with a separate renderer for its
    // blade.
    auto& spear = Thrown<game::ArrowControllerD>(equipment().player_aiming_spear->spear_bullet);
    EXPECT_TRUE(SameLook(SpriteOf(spear.gameObject()), art::SpearShaftLook(n)));
    EXPECT_TRUE(SameLook(spear.blade_spr_rnd->sprite, art::SpearBladeLook(n)));
    EXPECT_FLOAT_EQ(spear.damage, tuning::kSpearDamage[static_cast<std::size_t>(n)]);
  } else if (key == "current_shuriken_id") {
    EXPECT_TRUE(SameLook(equipment().player_shuriken_spr_rnd->sprite, art::ShurikenLook(n)));
    auto& star = Thrown<game::ShurikenController>(equipment().player_aiming_shuriken->shuriken_bullet);
    const tuning::ShurikenStats& stats = tuning::kShurikens[static_cast<std::size_t>(n)];
    EXPECT_TRUE(SameLook(star.spr_rnd->sprite, art::ShurikenLook(n)));
    EXPECT_FLOAT_EQ(star.damage, stats.damage);
    EXPECT_EQ(star.damage_type, stats.damage_type);
    EXPECT_EQ(star.is_heavy_shuriken, stats.heavy);
    // Only damage type 4 explodes, so only those stars may carry an explosion template.
    EXPECT_EQ(static_cast<bool>(star.explosion), stats.damage_type == 4);
  } else {
    EXPECT_TRUE(SameLook(equipment().player_axe_spr_rnd->sprite, art::AxeHandleLook(n)));
    EXPECT_TRUE(SameLook(equipment().player_axe_head_spr_rnd->sprite, art::AxeHeadLook(n)));
    // Axes are thrown by the same aiming component as shurikens, which keeps a separate template
    // for them.
    auto& axe = Thrown<game::AxeController>(equipment().player_aiming_shuriken->axe_bullet);
    const tuning::AxeStats& stats = tuning::kAxes[static_cast<std::size_t>(n)];
    EXPECT_TRUE(SameLook(axe.blade_spr_rnd->sprite, art::AxeHeadLook(n)));
    EXPECT_FLOAT_EQ(axe.damage, stats.damage);
    EXPECT_EQ(axe.use_two_blades, stats.two_blades);
    // The second blade's point exists only on axes with two blades.
    EXPECT_EQ(static_cast<bool>(axe.point_start_2), stats.two_blades);
    EXPECT_EQ(axe.is_breaks_helmet, stats.breaks_helmet);
  }
}

// Each kind has items from its list, and the weapons also have an id outside it that must play as
// item 0, such as spear 14 or shuriken -1.
INSTANTIATE_TEST_SUITE_P(
    Items, ItemInBattle,
    ::testing::Values(ItemCase{"helmet 7", "current_helmet_id", 7, 7}, ItemCase{"helmet 31", "current_helmet_id", 31, 31},
                      ItemCase{"bow 4", "current_bow_id", 4, 4}, ItemCase{"bow 10", "current_bow_id", 10, 10},
                      ItemCase{"bow 42 plays as bow 0", "current_bow_id", 42, 0},
                      ItemCase{"spear 6", "current_spear_id", 6, 6}, ItemCase{"spear 13", "current_spear_id", 13, 13},
                      ItemCase{"spear 14 plays as spear 0", "current_spear_id", 14, 0},
                      ItemCase{"shuriken 1", "current_shuriken_id", 1, 1}, ItemCase{"shuriken 7", "current_shuriken_id", 7, 7},
                      ItemCase{"shuriken minus 1 plays as shuriken 0", "current_shuriken_id", -1, 0},
                      ItemCase{"axe 2", "current_axe_id", 2, 2}, ItemCase{"axe 3", "current_axe_id", 3, 3},
                      ItemCase{"axe 5 plays as axe 0", "current_axe_id", 5, 0}),
    [](const auto& info) { return testsupport::NameFromWords(info.param.what); });

// A spear id and the kind of blast its charged throw must leave.
struct PowerSpearCase {
  const char* what;
  int spear;
  game::Explosion::Kind blast;
};
void PrintTo(const PowerSpearCase& c, std::ostream* out) { *out << c.what; }

class PowerSpears : public Equipment, public ::testing::WithParamInterface<PowerSpearCase> {};

TEST_P(PowerSpears, ArmAGlowAndThrowASpearThatBursts) {
  const PowerSpearCase& c = GetParam();
  PlayerPrefs::SetInt("current_spear_id", c.spear);
  // Second weapon 1 is the spear.
  PlayerPrefs::SetInt("player_second_weapon", 1);
  OpenBattle();
  auto& aiming = *equipment().player_aiming_spear;
  ASSERT_TRUE(aiming.power_bullet);
  EXPECT_TRUE(aiming.power_arrow_activate_effect);
  engine::GameObject* made = world.Instantiate(aiming.power_bullet, {0, 40, 0}, 0);
  ASSERT_NE(made, nullptr);
  auto& spear = *made->GetComponent<game::ArrowControllerD>();
  EXPECT_TRUE(spear.isSpear);
  // The same type that marks exploding shurikens, so an explosion template has to come with it.
  EXPECT_EQ(spear.damage_type, 4);
  ASSERT_TRUE(spear.explosion);
  engine::GameObject* blast = world.Instantiate(spear.explosion, {0, 40, 0}, 0);
  ASSERT_NE(blast, nullptr);
  // The Explosion component may sit on a child of the blast object, so the search goes through the
  // children too.
  EXPECT_EQ(blast->GetComponentInChildren<game::Explosion>(true)->kind(), c.blast);
}

INSTANTIATE_TEST_SUITE_P(Spears, PowerSpears,
                         ::testing::Values(PowerSpearCase{"spear 10 burns", 10, game::Explosion::Kind::fire},
                                           PowerSpearCase{"spear 11 freezes", 11, game::Explosion::Kind::ice}),
                         [](const auto& info) { return testsupport::NameFromWords(info.param.what); });

}  // namespace
}  // namespace leveltest
