// What the thrown axe and shuriken strike: one enemy once a throw, never the thrower's own
// helmet, a head before anything else of an enemy, a ricochet off another projectile, and a
// missed axe that goes.
#include <gtest/gtest.h>

#include "content/game_content.hpp"
#include "content/templates/enemy_arrow.hpp"
#include "content/templates/weapon_templates.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/layers.hpp"
#include "game/battle/E_criticalPoint.hpp"
#include "game/battle/E_hp.hpp"
#include "game/battle/battle_fixture.hpp"
#include "game/gear/HelmetController.hpp"
#include "game/gear/Player_statistics.hpp"
#include "game/weapons/AxeController.hpp"
#include "game/weapons/Explosion.hpp"
#include "game/weapons/ShurikenController.hpp"
#include "support/temp_prefs.hpp"

namespace game {
namespace {
using engine::GameObject;
using engine::Vec2;

constexpr float kEnemyHp = 100;

// The game's content and collision layers on an empty field without gravity, so that what is
// thrown flies straight.
class Strikes : public ::testing::Test {
 protected:
  Strikes() {
    engine::Log::SetQuiet(true);
    content::Install(f.world);
    f.world.System<engine::PhysicsWorld>().SetGravity({0, 0});
    Player_statistics::ResetStatistics();
  }
  ~Strikes() override { engine::Log::SetQuiet(false); }

  // An enemy whose head and body overlap round the origin; every zone takes damage as it is.
  // Arms in front of the body and the order the zones are made in change which of the zones a
  // circle overlaps comes first in a probe.
  E_hp& Enemy(bool with_arms = false, bool head_first = false) {
    GameObject& root = f.world.CreateObject("enemy");
    auto& hp = root.AddComponent<E_hp>();
    hp.hp = kEnemyHp;
    auto zone = [&](const char* name) -> GameObject& {
      GameObject& part = f.world.CreateObject(name, &root.transform());
      part.tag = "Enemy";
      part.layer = engine::Layers::NameToLayer("Enemy");
      part.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::BodyType::kKinematic);
      part.AddComponent<E_criticalPoint>().hp = &hp;
      return part;
    };
    auto add_body = [&] {
      auto& body = zone("body").AddComponent<engine::BoxCollider2D>();
      body.SetSize({1.1f, 2.0f});
      body.SetOffset({0, -0.6f});
    };
    auto add_head = [&] {
      GameObject& head = zone("head");
      head.transform().SetLocalPosition({0, 0.5f, 0});
      head.AddComponent<engine::CircleCollider2D>().SetRadius(0.6f);
    };
    auto add_arm = [&](const char* name, float y) {
      GameObject& arm = zone(name);
      arm.transform().SetLocalPosition({-0.3f, y, 0});
      arm.AddComponent<engine::BoxCollider2D>().SetSize({0.3f, 0.3f});
    };
    if (head_first) add_head();
    if (with_arms) add_arm("L_arm_part", -0.1f);
    add_body();
    if (with_arms) add_arm("R_arm_part", -0.4f);
    if (!head_first) add_head();
    return hp;
  }

  // A helmet on its own, as a trigger round `at`.
  HelmetController& Helmet(Vec2 at, int hits) {
    GameObject& hat = f.world.CreateObject("helmet");
    hat.tag = "helmet";
    hat.transform().SetPosition({at, 0});
    hat.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::BodyType::kKinematic);
    auto& shell = hat.AddComponent<engine::CircleCollider2D>();
    shell.SetRadius(0.7f);
    shell.SetTrigger(true);
    auto& helmet = hat.AddComponent<HelmetController>();
    helmet.helmet_hp = hits;
    return helmet;
  }

  template <class Controller>
  Controller& Throw(const engine::ObjectTemplate& tmpl, Vec2 at, Vec2 velocity) {
    GameObject* thrown = f.world.Instantiate(tmpl, {at, 0}, 0);
    thrown->GetComponent<engine::Rigidbody2D>()->SetVelocity(velocity);
    return *thrown->GetComponent<Controller>();
  }

  testsupport::TempPrefs prefs;
  fixtures::BattleFixture f;
};

TEST_F(Strikes, AnAxeThatTouchesHeadAndBodyAtOnceStrikesTheEnemyOnce) {
  E_hp& enemy = Enemy();
  // Thrown from where its head already lies over the enemy's neck.
  AxeController& axe = Throw<AxeController>(content::AxeTemplate(), {-0.7f, -0.2f}, {2, 0});
  f.Run(30);
  EXPECT_TRUE(axe.isStack);
  EXPECT_EQ(Player_statistics::number_of_hits, 1);
  EXPECT_FLOAT_EQ(enemy.hp, kEnemyHp - axe.damage);
  ASSERT_NE(axe.transform().parent(), nullptr);
  EXPECT_EQ(axe.transform().parent()->root(), &enemy.transform());
}

TEST_F(Strikes, AnAxePassesTheThrowersOwnHelmetAndStrikesTheEnemyBehindIt) {
  HelmetController& helmet = Helmet({-1.5f, 0.3f}, 3);
  helmet.is_on_player = true;
  E_hp& enemy = Enemy();
  enemy.transform().SetPosition({3, 0, 0});

  AxeController& axe = Throw<AxeController>(content::AxeTemplate(), {-4, -0.3f}, {12, 0});
  f.Run(50);
  EXPECT_EQ(helmet.helmet_hp, 3);
  EXPECT_FALSE(helmet.isDead);
  EXPECT_EQ(Player_statistics::number_of_hits, 1);
  EXPECT_FLOAT_EQ(enemy.hp, kEnemyHp - axe.damage);
}

TEST_F(Strikes, AMissedAxeLiesHarmlessWhereItFellAndGoesFourSecondsLater) {
  f.world.System<engine::PhysicsWorld>().SetGravity({0, -9.81f});
  f.Box("Ground", "Ground", {0, -5}, {60, 2}).gameObject().layer = engine::Layers::NameToLayer("Ground");
  AxeController& axe = Throw<AxeController>(content::AxeTemplate(), {0, 0}, {2, 0});
  engine::Ref<GameObject> thrown(&axe.gameObject());
  f.Run(60);
  ASSERT_TRUE(thrown);
  EXPECT_TRUE(axe.isStack);
  EXPECT_GT(axe.transform().position().y, -4.5f);  // on the ground, not through it
  f.Run(3 * 60);
  EXPECT_TRUE(thrown);
  f.Run(2 * 60);
  EXPECT_FALSE(thrown);
}

TEST_F(Strikes, AShurikenWhoseCircleCoversHeadAndBodyStrikesTheHead) {
  for (bool head_first : {false, true}) {
    SCOPED_TRACE(head_first ? "head made first" : "body made first");
    E_hp& enemy = Enemy(/*with_arms=*/true, head_first);
    // The star itself meets the body first; its circle then reaches the head at its edge.
    ShurikenController& star = Throw<ShurikenController>(content::ShurikenTemplate(), {-3, -0.2f}, {12, 0});
    f.Run(30);
    EXPECT_TRUE(star.isStack);
    ASSERT_NE(star.transform().parent(), nullptr);
    EXPECT_EQ(star.transform().parent()->gameObject().name, "head");
    EXPECT_EQ(star.transform().parent()->parent(), &enemy.transform());
    f.world.Destroy(&enemy.gameObject());
    f.Run(1);
  }
}

TEST_F(Strikes, ALightShurikenBouncesOffAnEnemyArrowAtAFifthOfItsSpeed) {
  ShurikenController& star = Throw<ShurikenController>(content::ShurikenTemplate(), {-2, 0}, {20, 0});
  GameObject* arrow = f.world.Instantiate(content::EnemyArrowTemplate(), {2, 0, 0}, 180);
  auto* arrow_body = arrow->GetComponent<engine::Rigidbody2D>();
  arrow_body->SetVelocity({-20, 0});
  f.Run(20);
  EXPECT_TRUE(star.is_ricocheted);
  EXPECT_NEAR(star.rgb->velocity().x, -4, 0.01f);
  EXPECT_NEAR(arrow_body->velocity().x, 4, 0.01f);
}

// A struck body takes the axe's blow: 60 times the axe's velocity as a force for one step, so a
// loose body part of mass 5 struck at 12 units a second moves off at 60 x 12 x 0.02 / 5 = 2.9.
TEST_F(Strikes, AnAxePushesTheStruckPartWithSixtyTimesItsVelocity) {
  constexpr float kMass = 5, kSpeed = 12;
  GameObject& root = f.world.CreateObject("enemy");
  auto& hp = root.AddComponent<E_hp>();
  hp.hp = kEnemyHp;
  GameObject& part = f.world.CreateObject("body", &root.transform());
  part.tag = "Enemy";
  part.layer = engine::Layers::NameToLayer("Enemy");
  auto& body = part.AddComponent<engine::Rigidbody2D>();
  body.SetGravityScale(0);
  body.SetMass(kMass);
  auto& box = part.AddComponent<engine::BoxCollider2D>();
  box.SetSize({1.1f, 2.0f});
  box.SetTrigger(true);  // only the axe's blow moves it, no solid knock
  part.AddComponent<E_criticalPoint>().hp = &hp;
  AxeController& axe = Throw<AxeController>(content::AxeTemplate(), {-1.7f, -0.2f}, {kSpeed, 0});
  f.Run(20);
  ASSERT_TRUE(axe.isStack);
  EXPECT_FLOAT_EQ(hp.hp, kEnemyHp - axe.damage);
  EXPECT_NEAR(body.velocity().x, 60 * kSpeed * engine::Time::kFixedDeltaTime / kMass, 0.3f);
}

struct StarOnHelmet {
  const char* name;
  int star_id;
  bool star_left;  // an explosive star vanishes in its blast
  int blasts;
};
void PrintTo(const StarOnHelmet& c, std::ostream* os) { *os << c.name; }

class ShurikenOnHelmet : public Strikes, public ::testing::WithParamInterface<StarOnHelmet> {};

// The star meets an enemy's helmet on the same impact path as the arrow: every strike costs the
// helmet a hit, and an explosive star bursts on it as the explosive arrow does.
TEST_P(ShurikenOnHelmet, EveryStrikeCostsTheHelmetAHit) {
  const StarOnHelmet& c = GetParam();
  Explosion::ResetCounts();
  HelmetController& helmet = Helmet({0, 3}, 2);
  ShurikenController& star = Throw<ShurikenController>(content::ShurikenTemplate(c.star_id), {-3, 3}, {12, 0});
  engine::Ref<GameObject> thrown(&star.gameObject());
  f.Run(30);
  EXPECT_EQ(helmet.helmet_hp, 1);
  EXPECT_EQ(static_cast<bool>(thrown), c.star_left);
  EXPECT_EQ(Explosion::Count(Explosion::Kind::plain), c.blasts);
}

INSTANTIATE_TEST_SUITE_P(Stars, ShurikenOnHelmet,
                         ::testing::Values(StarOnHelmet{"AnOrdinaryStarBouncesOff", 0, true, 0},
                                           StarOnHelmet{"AnExplosiveStarBurstsOnIt", 7, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
