// Throwing the second weapons with a finger: how far each flies for a drag, what a weapon change
// does to a throw that has not left the hand yet, and how the axe's spin follows its estimate.
#include <gtest/gtest.h>

#include "content/templates/weapon_templates.hpp"
#include "game/battle/ArrowControllerD.hpp"
#include "game/weapons/AxeController.hpp"
#include "game/weapons/ShurikenController.hpp"
#include "game/weapons/throw_fixture.hpp"

namespace game {
namespace {
using engine::Vec2;
using fixtures::ThrowField;
using weapons_type = PlayerWeaponController::weapons_type;

constexpr int kSpear = 1, kShuriken = 2, kAxe = 3;
constexpr float kAim = 20;  // degrees above the horizon
// Steps of a projectile are half a unit at full force: two throws alike land within one step.
constexpr float kSameLanding = 0.6f;

struct WeaponCase {
  const char* name;
  int second_weapon;
};
void PrintTo(const WeaponCase& c, std::ostream* os) { *os << c.name; }
std::string CaseName(const ::testing::TestParamInfo<WeaponCase>& info) { return info.param.name; }

std::optional<float> LandingX(ThrowField& field, int weapon) {
  switch (weapon) {
    case kSpear: return field.LandingX<ArrowControllerD>();
    case kShuriken: return field.LandingX<ShurikenController>();
    default: return field.LandingX<AxeController>();
  }
}

int ThrownCount(ThrowField& field, int weapon) {
  switch (weapon) {
    case kSpear: return static_cast<int>(field.Thrown<ArrowControllerD>().size());
    case kShuriken: return static_cast<int>(field.Thrown<ShurikenController>().size());
    default: return static_cast<int>(field.Thrown<AxeController>().size());
  }
}

void ClearThrown(ThrowField& field, int weapon) {
  switch (weapon) {
    case kSpear: field.Clear<ArrowControllerD>(); break;
    case kShuriken: field.Clear<ShurikenController>(); break;
    default: field.Clear<AxeController>(); break;
  }
}

engine::GameObject& HeldWeapon(ThrowField& field, int weapon) {
  switch (weapon) {
    case kSpear: return *field.controller->spear;
    case kShuriken: return *field.controller->shuriken;
    default: return *field.controller->axe;
  }
}

class ThrowByDrag : public ::testing::TestWithParam<WeaponCase> {};

// Half a unit is the shortest drag that throws; 6 units is a full pull, and longer drags count
// as 6.
TEST_P(ThrowByDrag, SpearAndShurikenFlyAlikeWhateverTheDragAndTheAxeAsFarAsThePull) {
  const int weapon = GetParam().second_weapon;
  ThrowField field(weapon);
  field.ToggleWeapon();
  ASSERT_NE(field.controller->current_weapon_type, weapons_type::bow);
  std::vector<float> landings;
  for (float pull : {0.6f, 2.5f, 4.5f, 6.0f, 9.0f}) {
    field.Pull(Vec2::FromAngle(kAim) * pull);
    const std::optional<float> x = LandingX(field, weapon);
    ASSERT_TRUE(x) << "pull " << pull;
    landings.push_back(*x);
    ClearThrown(field, weapon);
    field.Seconds(0.5f);  // the next one in the hand
  }
  EXPECT_EQ(Player_statistics::arrows_count, 5);
  if (weapon == kAxe) {
    for (size_t i = 1; i + 1 < landings.size(); ++i) EXPECT_GT(landings[i], landings[i - 1] + 1) << "pull " << i;
    EXPECT_NEAR(landings[4], landings[3], kSameLanding);
  } else {
    for (float x : landings) EXPECT_NEAR(x, landings[3], kSameLanding);
    // As from a full pull: 25 units a second, much farther than the archer's own reach.
    EXPECT_GT(landings[0] - field.player->transform().position().x, 30);
  }
}

INSTANTIATE_TEST_SUITE_P(Weapons, ThrowByDrag,
                         ::testing::Values(WeaponCase{"Spear", kSpear}, WeaponCase{"Shuriken", kShuriken},
                                           WeaponCase{"Axe", kAxe}),
                         CaseName);

class ThrowAndChange : public ::testing::TestWithParam<WeaponCase> {};

TEST_P(ThrowAndChange, AChangeBeforeTheReleaseFrameCancelsTheThrowAndTheWeaponThrowsAgainLater) {
  const int weapon = GetParam().second_weapon;
  ThrowField field(weapon);
  field.ToggleWeapon();
  field.Pull(Vec2::FromAngle(kAim) * 6);
  field.selection->ChangeCurrentWeapon(0, 0);  // to the bow while the arm is still pulled back
  field.Seconds(1);
  EXPECT_EQ(ThrownCount(field, weapon), 0);
  EXPECT_EQ(field.controller->current_weapon_type, weapons_type::bow);
  EXPECT_FALSE(HeldWeapon(field, weapon).activeSelf());

  field.ToggleWeapon();
  EXPECT_TRUE(HeldWeapon(field, weapon).activeSelf());
  field.Pull(Vec2::FromAngle(kAim) * 6);
  field.Seconds(0.5f);
  EXPECT_EQ(ThrownCount(field, weapon), 1);
}

TEST_P(ThrowAndChange, AReloadThatEndsWithTheBowInHandShowsNoSecondWeapon) {
  const int weapon = GetParam().second_weapon;
  ThrowField field(weapon);
  field.ToggleWeapon();
  field.Pull(Vec2::FromAngle(kAim) * 6);
  // Changed as soon as it has left: the next one comes into the hand after the change's swap.
  for (int frame = 0; frame < 60 && ThrownCount(field, weapon) == 0; ++frame) field.f.Run(1);
  ASSERT_EQ(ThrownCount(field, weapon), 1);
  field.selection->ChangeCurrentWeapon(0, 0);
  field.Seconds(1);
  EXPECT_FALSE(HeldWeapon(field, weapon).activeSelf());
  EXPECT_TRUE(field.controller->bow->activeSelf());

  field.ToggleWeapon();
  EXPECT_TRUE(HeldWeapon(field, weapon).activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Weapons, ThrowAndChange,
                         ::testing::Values(WeaponCase{"Spear", kSpear}, WeaponCase{"Shuriken", kShuriken},
                                           WeaponCase{"Axe", kAxe}),
                         CaseName);

TEST_P(ThrowAndChange, AReloadDuringAFreezeLeavesTheHandEmptyUntilTheThaw) {
  const int weapon = GetParam().second_weapon;
  ThrowField field(weapon);
  field.ToggleWeapon();
  field.Pull(Vec2::FromAngle(kAim) * 6);
  for (int frame = 0; frame < 60 && ThrownCount(field, weapon) == 0; ++frame) field.f.Run(1);
  field.controller->Freeze();
  field.Seconds(1);
  EXPECT_FALSE(HeldWeapon(field, weapon).activeSelf());
  field.controller->UnFreeze();
  EXPECT_TRUE(HeldWeapon(field, weapon).activeSelf());
}

// A spear with a power throw and its power spear, told apart by name.
void RegisterPowerSpear(engine::Resources& resources) {
  resources.RegisterTemplate("Prefabs/Spears/spear_10", content::SpearTemplate());
  resources.RegisterTemplate("Prefabs/Spears/PowerSpears/p_spear_10", [](engine::World& w) -> engine::GameObject& {
    engine::GameObject& spear = content::SpearTemplate()(w);
    spear.name = "power_spear";
    return spear;
  });
}

struct PowerHoldCase {
  const char* name;
  float hold;
  const char* thrown;
};
void PrintTo(const PowerHoldCase& c, std::ostream* os) { *os << c.name; }

class PowerSpear : public ::testing::TestWithParam<PowerHoldCase> {};

// The hold arms in two stages, 1 s and then 0.5 s; one throw disarms it again.
TEST_P(PowerSpear, AHeldDragArmsThePowerThrowOfSpear10) {
  ThrowField field(kSpear, 10, RegisterPowerSpear);
  field.ToggleWeapon();
  field.Pull(Vec2::FromAngle(kAim) * 6, GetParam().hold);
  field.Seconds(0.5f);
  const auto thrown = field.Thrown<ArrowControllerD>();
  ASSERT_EQ(thrown.size(), 1u);
  EXPECT_EQ(thrown[0]->gameObject().name, GetParam().thrown);
  EXPECT_EQ(Player_statistics::arrows_count, 1);
  EXPECT_FALSE(field.spear->power_arrow_activated);
}

INSTANTIATE_TEST_SUITE_P(Holds, PowerSpear,
                         ::testing::Values(PowerHoldCase{"HeldLongEnough", 1.8f, "power_spear"},
                                           PowerHoldCase{"HeldTooBriefly", 1.0f, "spear"}),
                         [](const ::testing::TestParamInfo<PowerHoldCase>& info) { return std::string(info.param.name); });

// The spin of the axe as it leaves the hand, in degrees a second.
float ThrownAxeSpin(ThrowField& field, float aim, float pull) {
  field.Pull(Vec2::FromAngle(aim) * pull);
  for (int frame = 0; frame < 60 && field.Thrown<AxeController>().empty(); ++frame) field.f.Run(1);
  const auto thrown = field.Thrown<AxeController>();
  if (thrown.size() != 1) return 0;
  // The spin is given in the first step, before the axe meets anything.
  for (int frame = 0; frame < 10 && thrown[0]->rgb->angularVelocity() == 0; ++frame) field.f.Run(1);
  return thrown[0]->rgb->angularVelocity();
}

TEST(AxeSpin, AShortFlightSpinsAtHalfTheRateOfOneTheEstimateCannotEnd) {
  ThrowField field(kAxe);
  field.ToggleWeapon();
  // Straight up at the steepest aim nothing stops the estimate within its samples.
  const float open = ThrownAxeSpin(field, 65, 6);
  field.Clear<AxeController>();
  field.Seconds(0.5f);
  // A wall the first sample of a level throw, 2.5 units out, already lies in.
  field.f.Box("wall", "Untagged", field.player->transform().position().xy() + Vec2{2.9f, 0}, {1.2f, 30});
  const float near = ThrownAxeSpin(field, 0, 6);

  EXPECT_LT(open, 0);  // clockwise
  EXPECT_LT(near, 0);
  EXPECT_NEAR(near / open, 200.0f / 400.0f, 0.01f);
}

// The battle's star leaves spinning clockwise as a torque of -360 turns it: a reference star of
// the same template given that torque spins alike after its first step.
TEST(ThrownShuriken, SpinsAsATorqueOf360TurnsIt) {
  ThrowField field(kShuriken);
  field.ToggleWeapon();
  field.Pull(Vec2::FromAngle(kAim) * 6);
  const auto first_spin = [&](engine::Rigidbody2D& body) {
    for (int frame = 0; frame < 10 && body.angularVelocity() == 0; ++frame) field.f.Run(1);
    return body.angularVelocity();
  };
  std::vector<ShurikenController*> thrown;
  for (int frame = 0; frame < 60 && thrown.empty(); ++frame) {
    field.f.Run(1);
    thrown = field.Thrown<ShurikenController>();
  }
  ASSERT_EQ(thrown.size(), 1u);
  const float spin = first_spin(*thrown.front()->rgb);
  engine::GameObject& reference =
      *field.f.world.Instantiate(field.controller->player_aiming_shuriken->shuriken_bullet, engine::Vec3{0, 40, 0}, 0);
  auto& reference_body = *reference.GetComponent<engine::Rigidbody2D>();
  reference_body.AddTorque(-360.0f);
  const float expected = first_spin(reference_body);
  ASSERT_LT(expected, 0);
  EXPECT_NEAR(spin / expected, 1.0f, 0.01f);
}

}  // namespace
}  // namespace game
