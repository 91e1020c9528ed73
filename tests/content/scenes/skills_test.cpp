// The protective skills in a real battle: the skill bar shows the equipped skill's button, the
// shields take enemy arrows, last and reload as long as they should, and survive a continue.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/scenes/level_fixture.hpp"
#include "content/templates/arrow_templates.hpp"
#include "content/templates/enemy_arrow.hpp"
#include "content/templates/weapon_templates.hpp"
#include "content/tuning/skill_tuning.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/storage/player_prefs.hpp"
#include "engine/ui/button.hpp"
#include "game/battle/ArrowControllerD.hpp"
#include "game/gear/BowShield.hpp"
#include "game/gear/EnergyShield.hpp"
#include "game/gear/FlyingShield.hpp"
#include "game/gear/PlayerSkills.hpp"
#include "game/weapons/AxeController.hpp"
#include "support/case_name.hpp"

namespace leveltest {
namespace {
using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using game::PlayerSkills;

// The archer's chest, where the bubble and the balls' circle are centred, above its feet.
constexpr float kChestHeight = 2.9f;
constexpr float kArrowSpeed = 25;

const char* ButtonOf(int skill) {
  switch (skill % 3) {
    case 0:
      return "energy_shield_bt";
    case 1:
      return "bow_shield_bt";
    default:
      return "flying_shield_bt";
  }
}

class Skills : public LevelTest {
 protected:
  void OpenWith(int skill) {
    engine::PlayerPrefs::SetInt("current_protective_skill", skill);
    OpenEmptyBattle();
    // The balls stand still in front of the chest, so an arrow along the chest line meets one.
    if (game::FlyingShield* flying = bar().flying_shield.get()) {
      flying->rotation_speed = 0;
      flying->transform().SetLocalRotation(0);
    }
  }
  PlayerSkills& bar() { return *world.FindObjectOfType<PlayerSkills>(); }
  // Wide screens move the archer in from the edge, so its chest is found, not assumed.
  Vec2 Chest() {
    const engine::Vec3 feet = level().player->transform().position();
    return {feet.x, feet.y + kChestHeight};
  }
  GameObject* Button(int skill) { return world.Find(ButtonOf(skill)); }
  void Press(int skill) {
    Button(skill)->GetComponent<engine::Button>()->onClick.Raise();
    Frames(1);
  }
  // An enemy arrow flying left along the chest line from `distance` ahead of the archer.
  Ref<GameObject> Shoot(float distance = 9) {
    GameObject* arrow =
        world.Instantiate(content::EnemyArrowTemplate(), {Chest().x + distance, Chest().y, 0}, 180);
    arrow->GetComponent<engine::Rigidbody2D>()->SetVelocity({-kArrowSpeed, 0});
    return arrow;
  }
};

// Every skill against one enemy arrow: the plain shields destroy it, the reflecting ones send it
// back at 90 to 110 % of its speed.
struct HitCase {
  int skill;
  bool reflects;
};
void PrintTo(const HitCase& c, std::ostream* os) {
  *os << "skill " << c.skill;
}

class SkillHits : public Skills, public ::testing::WithParamInterface<HitCase> {};

TEST_P(SkillHits, TheShieldTakesTheArrowAndDestroysOrReflectsIt) {
  const HitCase& c = GetParam();
  OpenWith(c.skill);
  if (c.skill % 3 != 2) Press(c.skill);
  Seconds(0.3f);  // grown
  Ref<GameObject> arrow = Shoot();
  Seconds(0.5f);
  EXPECT_EQ(bar().hits_taken(), 1);
  EXPECT_EQ(bar().reflected(), c.reflects ? 1 : 0);
  EXPECT_FALSE(level().isPlayerDead);
  if (!c.reflects) {
    EXPECT_FALSE(arrow);
    return;
  }
  ASSERT_TRUE(arrow);
  const Vec2 v = arrow->GetComponent<engine::Rigidbody2D>()->velocity();
  EXPECT_GT(v.x, 0) << "flies back towards the enemies";
  EXPECT_GE(std::abs(v.x), 0.9f * kArrowSpeed - 0.1f);
  EXPECT_LE(std::abs(v.x), 1.1f * kArrowSpeed + 0.1f);
  EXPECT_EQ(arrow->tag, "e_arrow");
}

INSTANTIATE_TEST_SUITE_P(EachSkill, SkillHits,
                         ::testing::Values(HitCase{0, false}, HitCase{1, false}, HitCase{2, false},
                                           HitCase{3, true}, HitCase{4, true}, HitCase{5, true}),
                         [](const auto& info) {
                           return "skill_" + std::to_string(info.param.skill);
                         });

// How long the energy and bow shields stay up, and when their button is ready again.
struct TimingCase {
  int skill;
  float life_time, reload_time;
};
void PrintTo(const TimingCase& c, std::ostream* os) {
  *os << "skill " << c.skill;
}

class SkillTimings : public Skills, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(SkillTimings, TheShieldLastsItsLifeAndTheButtonFillsOverTheReload) {
  const TimingCase& c = GetParam();
  OpenWith(c.skill);
  ASSERT_TRUE(bar().IsReady());
  Press(c.skill);
  EXPECT_TRUE(bar().IsShieldUp());
  EXPECT_FALSE(bar().IsReady());
  EXPECT_EQ(bar().uses(), 1);
  // In use the indicator runs down from full.
  Seconds(c.life_time / 2);
  EXPECT_NEAR(bar().IndicatorFill(), 0.5f, 0.03f);
  Seconds(c.life_time / 2 - 0.1f);
  EXPECT_TRUE(bar().IsShieldUp());
  Seconds(0.2f);
  EXPECT_FALSE(bar().IsShieldUp());
  EXPECT_FALSE(bar().IsReady());
  // Reloading it fills up again, and a press meanwhile does nothing.
  Press(c.skill);
  EXPECT_EQ(bar().uses(), 1);
  EXPECT_FALSE(bar().IsShieldUp());
  Seconds(c.reload_time / 2 - 0.1f);
  EXPECT_NEAR(bar().IndicatorFill(), 0.5f, 0.05f);
  Seconds(c.reload_time / 2 - 0.1f);
  EXPECT_FALSE(bar().IsReady());
  Seconds(0.2f);
  EXPECT_TRUE(bar().IsReady());
  EXPECT_FLOAT_EQ(bar().IndicatorFill(), 1);
}

using content::tuning::kBowShieldLifeTime;
using content::tuning::kBowShieldReloadTime;
using content::tuning::kEnergyShieldLifeTime;
using content::tuning::kEnergyShieldReloadTime;
INSTANTIATE_TEST_SUITE_P(
    EnergyAndBow, SkillTimings,
    ::testing::Values(TimingCase{0, kEnergyShieldLifeTime, kEnergyShieldReloadTime},
                      TimingCase{3, kEnergyShieldLifeTime + 3, 12},
                      TimingCase{1, kBowShieldLifeTime, kBowShieldReloadTime},
                      TimingCase{4, kBowShieldLifeTime + 2, 12}),
    [](const auto& info) { return "skill_" + std::to_string(info.param.skill); });

TEST_F(Skills, TheBubblesLastArrowEndsTheUseOnceWithOneReloadFromThen) {
  OpenWith(0);
  Press(0);
  Seconds(0.3f);
  for (int i = 0; i < content::tuning::kEnergyShieldHp; ++i) {
    Shoot();
    Seconds(0.6f);
  }
  EXPECT_FALSE(bar().IsShieldUp());
  const float used = 0.3f + 0.6f * content::tuning::kEnergyShieldHp;
  // At the end of its life time the use must not end again: the fill keeps rising, and the
  // button is ready one reload after the last arrow, not one after the life time.
  Seconds(kEnergyShieldLifeTime - used + 0.2f);
  const float fill = bar().IndicatorFill();
  Seconds(0.2f);
  EXPECT_GT(bar().IndicatorFill(), fill);
  Seconds(kEnergyShieldReloadTime - (kEnergyShieldLifeTime - used + 0.4f) + 0.1f);
  EXPECT_TRUE(bar().IsReady());
  EXPECT_FLOAT_EQ(bar().IndicatorFill(), 1);
}

TEST_F(Skills, AnArrowMeetingTheShrinkingBubbleIsStillDestroyedAndCostsNothing) {
  OpenWith(0);
  Press(0);
  Seconds(0.3f);
  game::EnergyShield& shield = *bar().energy_shield;
  shield.Deactivate();
  Ref<GameObject> arrow = Shoot(6);  // its tip reaches the bubble's edge in a twentieth of a second
  Seconds(0.2f);
  EXPECT_FALSE(arrow);
  EXPECT_EQ(shield.current_hp, content::tuning::kEnergyShieldHp);
}

TEST_F(Skills, TheBubblesFlashFacesTheArrowThatStruckIt) {
  OpenWith(0);
  Press(0);
  Seconds(0.3f);
  // From the upper right, falling at 45 degrees towards the chest.
  const Vec2 from = Chest() + Vec2{6, 6};
  GameObject* arrow = world.Instantiate(content::EnemyArrowTemplate(), {from.x, from.y, 0}, -135);
  arrow->GetComponent<engine::Rigidbody2D>()->SetVelocity(Vec2{-1, -1}.Normalized() * kArrowSpeed);
  for (int i = 0; i < 30 && bar().hits_taken() == 0; ++i) Frames(1);
  ASSERT_EQ(bar().hits_taken(), 1);
  engine::Transform* flash = bar().energy_shield->transform().Find("EffectOnCollision");
  ASSERT_NE(flash, nullptr);
  EXPECT_NEAR(flash->rotation(), 45, 12);
}

TEST_F(Skills, AnArrowWhoseColliderSitsOnAChildTurnsBackWhole) {
  OpenWith(3);
  Press(3);
  Seconds(0.3f);
  GameObject& root = world.CreateObject("listening_projectile");
  root.transform().SetPosition({Chest().x + 6, Chest().y, 0});
  auto& body = root.AddComponent<engine::Rigidbody2D>();
  body.SetGravityScale(0);
  GameObject& listener = world.CreateObject("listener", &root.transform());
  listener.tag = "e_arrow";
  auto& reach = listener.AddComponent<engine::BoxCollider2D>();
  reach.SetSize({0.6f, 0.3f});
  reach.SetTrigger(true);
  Frames(1);
  body.SetVelocity({-kArrowSpeed, 0});
  Seconds(0.3f);
  EXPECT_GT(body.velocity().x, 0);
  EXPECT_EQ(bar().reflected(), 1);
}

TEST_F(Skills, TheFlyingShieldTurnsBackFasterThenSlowsAndWaitsItsReloadEvenWhilePaused) {
  using content::tuning::kFlyingShieldBurstRate;
  using content::tuning::kFlyingShieldReloadTime;
  OpenWith(2);
  game::FlyingShield& flying = *bar().flying_shield;
  flying.rotation_speed = content::tuning::kFlyingShieldSpeed;
  Press(2);
  EXPECT_FLOAT_EQ(flying.rotation_speed,
                  -content::tuning::kFlyingShieldSpeed * kFlyingShieldBurstRate);
  Press(2);  // a second press within the reload does nothing
  EXPECT_EQ(bar().uses(), 1);
  Seconds(content::tuning::kFlyingShieldBurstTime + 0.1f);
  EXPECT_FLOAT_EQ(flying.rotation_speed, -content::tuning::kFlyingShieldSpeed);
  // Paused, the reload still comes back in real time; the indicator waits with the game.
  world.time().timeScale = 0;
  const float fill = bar().IndicatorFill();
  Seconds(kFlyingShieldReloadTime);
  EXPECT_TRUE(bar().IsReady());
  EXPECT_FLOAT_EQ(bar().IndicatorFill(), fill);
  world.time().timeScale = 1;
  Press(2);
  EXPECT_EQ(bar().uses(), 2);
  EXPECT_GT(flying.rotation_speed, 0);
}

// The skill bar shows only the button of the equipped skill, with the reflecting icon for 3 to 5.
struct EquipCase {
  int skill;
  const char* shown;  // null: none
};
void PrintTo(const EquipCase& c, std::ostream* os) {
  *os << "skill " << c.skill;
}

class SkillButtons : public Skills, public ::testing::WithParamInterface<EquipCase> {};

TEST_P(SkillButtons, OnlyTheEquippedSkillsButtonShows) {
  const EquipCase& c = GetParam();
  OpenWith(c.skill);
  for (const GameObject* button :
       {bar().energy_shield_bt.get(), bar().bow_shield_bt.get(), bar().flying_shield_bt.get()}) {
    const bool shown = c.shown && button->name == c.shown;
    EXPECT_EQ(button->activeInHierarchy(), shown) << button->name;
  }
  const bool reflecting = c.skill >= 3 && c.skill <= 5;
  if (c.shown) {
    PlayerSkills& b = bar();
    const engine::Image* icons[] = {b.energy_shield_icon.get(), b.bow_shield_icon.get(),
                                    b.flying_shield_icon.get()};
    const PlayerSkills::SpritePtr reflecting_icons[] = {b.energy_shield_reflecting_sprite,
                                                        b.bow_shield_reflecting_sprite,
                                                        b.flying_shield_reflecting_sprite};
    EXPECT_EQ(icons[c.skill % 3]->sprite == reflecting_icons[c.skill % 3], reflecting);
  }
  EXPECT_EQ(bar().IsReady(), c.shown != nullptr);
}

INSTANTIATE_TEST_SUITE_P(Equipped, SkillButtons,
                         ::testing::Values(EquipCase{-1, nullptr}, EquipCase{0, "energy_shield_bt"},
                                           EquipCase{1, "bow_shield_bt"},
                                           EquipCase{2, "flying_shield_bt"},
                                           EquipCase{3, "energy_shield_bt"},
                                           EquipCase{4, "bow_shield_bt"},
                                           EquipCase{5, "flying_shield_bt"}, EquipCase{9, nullptr}),
                         [](const auto& info) {
                           return info.param.skill < 0
                                      ? std::string("none")
                                      : "skill_" + std::to_string(info.param.skill);
                         });

// The continue destroys the archer with its shield still up: the recreated archer's skill is
// ready at once, where nothing would ever have reported that lost use's end.
struct ContinueCase {
  int skill;
};
void PrintTo(const ContinueCase& c, std::ostream* os) {
  *os << "skill " << c.skill;
}

class SkillAcrossContinue : public Skills, public ::testing::WithParamInterface<ContinueCase> {};

TEST_P(SkillAcrossContinue, AShieldLostWithTheArcherLeavesTheSkillReady) {
  const int skill = GetParam().skill;
  OpenWith(skill);
  Press(skill);
  Seconds(0.5f);
  ASSERT_TRUE(bar().IsShieldUp());
  KillPlayer();
  score().ShowRewardVideoToContinue();
  ASSERT_TRUE(adverts().CompleteRewarded(true));
  Seconds(0.6f);
  ASSERT_FALSE(level().isPlayerDead);
  EXPECT_TRUE(level().Skills_Canvas->activeSelf());
  EXPECT_TRUE(Button(skill)->activeInHierarchy());
  EXPECT_TRUE(bar().IsReady());
  EXPECT_FLOAT_EQ(bar().IndicatorFill(), 1);
  // The bar holds the new archer's shield.
  Press(skill);
  EXPECT_TRUE(bar().IsShieldUp());
  EXPECT_EQ(bar().uses(), 2);
}

INSTANTIATE_TEST_SUITE_P(EnergyAndBow, SkillAcrossContinue,
                         ::testing::Values(ContinueCase{0}, ContinueCase{4}), [](const auto& info) {
                           return "skill_" + std::to_string(info.param.skill);
                         });

// The player's own projectiles pass through the shields: a shield is not a "shield" to stick in.
struct PassCase {
  const char* name;
  int skill;
  bool axe;
};
void PrintTo(const PassCase& c, std::ostream* os) {
  *os << c.name;
}

class OwnProjectiles : public Skills, public ::testing::WithParamInterface<PassCase> {};

TEST_P(OwnProjectiles, FlyThroughTheRaisedShield) {
  const PassCase& c = GetParam();
  OpenWith(c.skill);
  if (c.skill % 3 != 2) Press(c.skill);
  Seconds(0.3f);
  const engine::ObjectTemplate made = c.axe ? content::AxeTemplate() : content::ArrowTemplates()[0];
  const Vec2 chest = Chest();
  GameObject* shot = world.Instantiate(made, {chest.x + 1, chest.y, 0}, 0);
  shot->GetComponent<engine::Rigidbody2D>()->SetVelocity({30, 3});
  Ref<GameObject> flying = shot;
  Seconds(0.3f);  // nine units: well past every shield
  ASSERT_TRUE(flying);
  EXPECT_GT(flying->transform().position().x, chest.x + 6);
  if (c.axe) {
    EXPECT_FALSE(flying->GetComponent<game::AxeController>()->isStack);
  } else {
    EXPECT_FALSE(flying->GetComponent<game::ArrowControllerD>()->isStack);
  }
}

INSTANTIATE_TEST_SUITE_P(Shields, OwnProjectiles,
                         ::testing::Values(PassCase{"arrow through the bubble", 0, false},
                                           PassCase{"axe through the bubble", 0, true},
                                           PassCase{"arrow through the bow shield", 1, false},
                                           PassCase{"axe through the bow shield", 1, true},
                                           PassCase{"arrow past the balls", 2, false}),
                         [](const auto& info) {
                           return testsupport::NameFromWords(info.param.name);
                         });

}  // namespace
}  // namespace leveltest
