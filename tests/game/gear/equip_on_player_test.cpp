/*
 * Checks how the player's chosen gear turns into what is seen and used: the helmet on the head,
 * the bow picture, the aiming dots, the snow, the menu archer's weapons and the icons. A test
 * writes ids into the static PlayerInventory, calls the EquipOnPlayer methods, and looks at the
 * objects wired to it by the fixture. Putting gear on again must replace the old effect and not
 * add to it, so several tests dress twice. Where old objects have to be gone, a frame is run
 * before they are counted.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/player_prefs.hpp"
#include "engine/ui/image.hpp"
#include "game/battle/AimTips.hpp"
#include "game/battle/battle_fixture.hpp"
#include "game/gear/EquipOnPlayer.hpp"
#include "game/gear/HelmetController.hpp"
#include "game/gear/PlayerInventory.hpp"
#include "game/menu_battle/PlayerAimingShuriken_0.hpp"
#include "game/menu_battle/PlayerAimingSpear_0.hpp"
#include "support/case_name.hpp"
#include "support/fresh_run.hpp"

namespace game {
namespace {
using engine::GameObject;
using engine::Vec2;
using Sprite = EquipOnPlayer::Sprite;

// Makes a new object on each call, so comparing two sprites tells which picture was assigned.
Sprite Picture() {
  return std::make_shared<engine::VectorSprite>();
}

// A helmet template "Helmet_<id>" whose own position is its place on the head.
engine::ObjectTemplate HelmetTemplate(int id, Vec2 on_head) {
  // Captures by value, because the template is stored and called long after this function has
  // returned. The id goes into the object's name, which Count looks for.
  return [id, on_head](engine::World& w) -> GameObject& {
    GameObject& hat = w.CreateObject("Helmet_" + std::to_string(id));
    hat.transform().SetPosition({on_head, 0});
    hat.AddComponent<HelmetController>();
    return hat;
  };
}

// The menu archer's head, the aiming tips and an EquipOnPlayer holding one picture per item.
class EquipOnPlayerTest : public ::testing::Test {
 protected:
  EquipOnPlayerTest() {
    // With the aiming setting off, visible dots can come only from a gear bonus. The setting is
    // static and outlives the fixture, so the destructor puts it back to 1.
    GlobalVariables::aiming_tip = 0;
    tips = &f.world.CreateObject("AimTips").AddComponent<AimTips>();
    tips->TrajectoryPointPrefeb = [](engine::World& w) -> GameObject& {
      return w.CreateObject("dot");
    };
    tips->TrajectoryPointPrefeb_red = [](engine::World& w) -> GameObject& {
      return w.CreateObject("red_dot");
    };
    head = &f.world.CreateObject("head");
    head->transform().SetPosition({-11, -5, 0});
    // A test that wears a helmet with another id must register its template here or itself.
    for (int id : {3, 32, 33, 35}) {
      f.world.resources().RegisterTemplate("Prefabs/Helmets/Helmet_" + std::to_string(id),
                                           HelmetTemplate(id, {0.1f, 0.4f}));
    }
    GameObject& archer = f.world.CreateObject("MenuPlayer");
    spear = &archer.AddComponent<PlayerAimingSpear_0>();
    shuriken = &archer.AddComponent<PlayerAimingShuriken_0>();
    equip = &f.world.CreateObject("EquipOnPlayer").AddComponent<EquipOnPlayer>();
    equip->player_head = head;
    equip->player_aiming_spear_0 = spear;
    equip->player_aiming_shuriken_0 = shuriken;
    equip->snow = &f.world.CreateObject("snow");
    bow_renderer = &f.world.CreateObject("bow").AddComponent<engine::SpriteRenderer>();
    equip->player_bow_spr_rnd = bow_renderer;
    // Eleven pictures cover the bow ids 0 to 10, which index this list.
    for (int i = 0; i < 11; ++i) equip->bows.push_back(Picture());
  }
  ~EquipOnPlayerTest() override { GlobalVariables::aiming_tip = 1; }

  // What the menu does when it starts, or the shop after a change.
  void Dress(int bow, int helmet) {
    PlayerInventory::current_bow_id = bow;
    PlayerInventory::current_helmet_id = helmet;
    equip->SpawnHat();
    equip->SpawnBow();
  }
  GameObject* Hat() const { return equip->current_hat.get(); }
  // Searches the whole world by name and not through current_hat, so a helmet lying loose on the
  // ground is counted too.
  int Count(const char* name) const {
    int n = 0;
    for (const HelmetController* helmet : f.world.FindObjectsOfType<HelmetController>()) {
      if (helmet->gameObject().name == name) ++n;
    }
    return n;
  }

  // Declared before the battle fixture, so it is set up first and torn down last, after the world
  // has gone.
  testsupport::FreshRun run;
  fixtures::BattleFixture f;
  AimTips* tips = nullptr;
  GameObject* head = nullptr;
  PlayerAimingSpear_0* spear = nullptr;
  PlayerAimingShuriken_0* shuriken = nullptr;
  EquipOnPlayer* equip = nullptr;
  engine::SpriteRenderer* bow_renderer = nullptr;
};

// One set of gear with the expected number of dots and whether the line is red. Seven dots is the
// plain number without a bonus, and the test relies on that to decide whether the trajectory
// should show.
struct BonusCase {
  const char* what;
  int bow, helmet;
  int dots;
  bool red;
};
// Makes a failure message show the description instead of the raw bytes of the struct.
void PrintTo(const BonusCase& c, std::ostream* os) {
  *os << c.what;
}

class TrajectoryBonus : public EquipOnPlayerTest,
                        public ::testing::WithParamInterface<BonusCase> {};

TEST_P(TrajectoryBonus, GivesThePointsOfTheGearAndDoesNotPileUpOnARedress) {
  const BonusCase& c = GetParam();
  Dress(c.bow, c.helmet);
  // A bonus added to the previous result would show here: bow 7 alone would go from 15 dots to 23.
  Dress(c.bow, c.helmet);  // the shop redresses after every change
  EXPECT_EQ(tips->numOfTrajectoryPoints, c.dots);
  EXPECT_EQ(tips->use_red_line, c.red);
  EXPECT_EQ(tips->show_trajectory, c.dots != 7)
      << "a bonus shows the dots even with the setting off";
  // The old rows of dots went: only the current row is alive.
  f.Run(1);
  // Counted after a frame, when the rows replaced by the earlier dressings have been removed. One
  // more redress must then leave the number unchanged.
  const size_t alive = f.world.ObjectCount();
  Dress(c.bow, c.helmet);
  f.Run(1);
  EXPECT_EQ(f.world.ObjectCount(), alive);
}

// Bow 7 and helmet 32 each add 8 dots to the plain 7, and helmet 33 adds 4. Wearing the bow with
// either helmet brings 8 more and the red line: 7 + 8 + 8 + 8 = 31 and 7 + 8 + 4 + 8 = 27.
INSTANTIATE_TEST_SUITE_P(Gear, TrajectoryBonus,
                         ::testing::Values(BonusCase{"no bonus gear", 0, 3, 7, false},
                                           BonusCase{"bow 7 alone", 7, 0, 15, false},
                                           BonusCase{"helmet 32 alone", 0, 32, 15, false},
                                           BonusCase{"helmet 33 alone", 0, 33, 11, false},
                                           BonusCase{"bow 7 with helmet 32", 7, 32, 31, true},
                                           BonusCase{"bow 7 with helmet 33", 7, 33, 27, true}),
                         [](const auto& info) {
                           // GoogleTest accepts no spaces in a parameter name, so the description
                           // has to be turned into one word.
                           return testsupport::NameFromWords(info.param.what);
                         });

TEST_F(EquipOnPlayerTest, HelmetZeroIsABareHeadAndTakesTheHelmetsBonusAway) {
  Dress(7, 32);
  ASSERT_NE(Hat(), nullptr);
  Dress(7, 0);
  // The frame lets the removed helmet really leave the head before its children are counted.
  f.Run(1);
  EXPECT_EQ(Hat(), nullptr);
  EXPECT_EQ(head->transform().childCount(), 0);
  // Of the 31 dots of the pair, the bow's own 15 stay; the helmet's 8 and the pair's extra 8 go.
  EXPECT_EQ(tips->numOfTrajectoryPoints, 15);
  EXPECT_FALSE(tips->use_red_line);
}

TEST_F(EquipOnPlayerTest, AHelmetSitsOnTheHeadAtItsTemplatesPlaceAndIsThePlayers) {
  Dress(0, 3);
  GameObject* hat = Hat();
  ASSERT_NE(hat, nullptr);
  EXPECT_EQ(hat->transform().parent(), &head->transform());
  // The head stands at (-11, -5), so an offset wrongly applied in world space would be far from
  // these local values.
  EXPECT_NEAR(hat->transform().localPosition().x, 0.1f, 1e-5);
  EXPECT_NEAR(hat->transform().localPosition().y, 0.4f, 1e-5);
  EXPECT_FLOAT_EQ(hat->transform().localRotation(), 0);
  EXPECT_TRUE(hat->GetComponent<HelmetController>()->is_on_player);
}

TEST_F(EquipOnPlayerTest, AKnockedOffHelmetIsReplacedByTheNewOneAndNeverTwoStay) {
  Dress(0, 3);
  GameObject* knocked = Hat();
  knocked->GetComponent<HelmetController>()->KillHelmet();  // fell off, lies on the ground
  // Once it has no parent, the helmet can't be found among the head's children, so replacing it
  // must not depend on them.
  ASSERT_EQ(knocked->transform().parent(), nullptr);
  Dress(0, 32);
  f.Run(1);
  EXPECT_EQ(Count("Helmet_3"), 0) << "the knocked-off helmet is gone";
  EXPECT_EQ(Count("Helmet_32"), 1);
  ASSERT_NE(Hat(), nullptr);
  EXPECT_EQ(Hat()->transform().parent(), &head->transform());
}

TEST_F(EquipOnPlayerTest, SnowFallsExactlyWhileHelmet35IsWorn) {
  Dress(0, 35);
  EXPECT_TRUE(equip->snow->activeSelf());
  // Changing straight to another helmet, without a bare head between, must also switch the snow
  // off.
  Dress(0, 3);
  EXPECT_FALSE(equip->snow->activeSelf());
}

TEST_F(EquipOnPlayerTest, TheChosenWeaponsGoToTheMenuThrowsAndTheBowPictureChanges) {
  int made = 0;
  auto counting = [&made](const char* name) {
    return [&made, name](engine::World& w) -> GameObject& {
      ++made;
      return w.CreateObject(name);
    };
  };
  f.world.resources().RegisterTemplate("Prefabs/Spears/spear_4", counting("spear_4"));
  f.world.resources().RegisterTemplate("Prefabs/Shurikens/shuriken_2", counting("shuriken_2"));
  f.world.resources().RegisterTemplate("Prefabs/Axes/axe_1", counting("axe_1"));
  PlayerInventory::current_spear_id = 4;
  PlayerInventory::current_shuriken_id = 2;
  PlayerInventory::current_axe_id = 1;
  equip->SpawnSpear();
  equip->SpawnShuriken();
  equip->SpawnAxe();
  // The templates are called below, so each must be set first. The axe goes to the shuriken
  // thrower, which holds a template for both weapons.
  ASSERT_TRUE(spear->spear_bullet && shuriken->shuriken_bullet && shuriken->axe_bullet);
  // Functions can't be compared with each other, so each one is called and the name of what it
  // made shows which was assigned.
  EXPECT_EQ(spear->spear_bullet(f.world).name, "spear_4");
  EXPECT_EQ(shuriken->shuriken_bullet(f.world).name, "shuriken_2");
  EXPECT_EQ(shuriken->axe_bullet(f.world).name, "axe_1");
  Dress(5, 0);
  EXPECT_EQ(bow_renderer->sprite, equip->bows[5]);
}

TEST_F(EquipOnPlayerTest, SecondWeaponAndSkillIconsFollowTheInventory) {
  auto& second = f.world.CreateObject("second").AddComponent<engine::Image>();
  auto& skill = f.world.CreateObject("skill").AddComponent<engine::Image>();
  equip->second_weapon_img = &second;
  equip->current_skill = &skill;
  const Sprite axe_icon = Picture();
  f.world.resources().Register<engine::VectorSprite>("Prefabs/Axes/Icons/axe_2", axe_icon);
  for (int i = 0; i < 6; ++i) equip->skill_sprites.push_back(Picture());
  // With the second weapon at 3, equipping the axe also puts its icon in the second weapon's
  // image.
  PlayerInventory::player_second_weapon = 3;
  PlayerInventory::current_axe_id = 2;
  equip->SpawnAxe();
  EXPECT_EQ(second.sprite, axe_icon);
  PlayerInventory::current_protective_skill = 4;
  equip->EquipSkill();
  EXPECT_EQ(skill.sprite, equip->skill_sprites[4]);
  // As an index -1 would lie outside the list, so the skill's icon must be left alone.
  PlayerInventory::current_protective_skill = -1;
  equip->EquipSkill();
  EXPECT_EQ(skill.sprite, equip->skill_sprites[4]) << "no skill leaves the icon as it was";
}

TEST_F(EquipOnPlayerTest, SlotsWithoutStockShowEmptyAndAreEmptiedInMemoryOnly) {
  for (int kind = 0; kind < 7; ++kind) equip->icons_of_all_weapons.push_back(Picture());
  equip->empty_slot_img = Picture();
  for (int s = 0; s < 3; ++s) {
    equip->weapons_slots_icons.emplace_back(
        &f.world.CreateObject("slot").AddComponent<engine::Image>());
    equip->delete_buttons.emplace_back(&f.world.CreateObject("clear"));
  }
  // Slots hold weapon kinds, and weapon_counts is indexed by kind. Kind 0 keeps its icon though
  // its count is 0, kind 2 has 5 left, and kind 4 has none, so the last slot falls back to 0 and
  // shows the empty picture.
  PlayerInventory::weapon_slots = {0, 2, 4};
  PlayerInventory::weapon_counts = {0, 0, 5, 0, 0, 0, 0};  // kind 4 ran out
  equip->LoadWeaponSlots();
  EXPECT_EQ(equip->weapons_slots_icons[0]->sprite, equip->icons_of_all_weapons[0]);
  EXPECT_EQ(equip->weapons_slots_icons[1]->sprite, equip->icons_of_all_weapons[2]);
  EXPECT_TRUE(equip->delete_buttons[1]->activeSelf());
  EXPECT_EQ(equip->weapons_slots_icons[2]->sprite, equip->empty_slot_img);
  EXPECT_FALSE(equip->delete_buttons[2]->activeSelf());
  EXPECT_EQ(PlayerInventory::weapon_slots, (std::vector<int32_t>{0, 2, 0}));
  // The default of -7 comes back only if the key is absent or holds that very number, which no
  // slot here does.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("weapon_slots_2", -7), -7) << "nothing is written";
}

}  // namespace
}  // namespace game
