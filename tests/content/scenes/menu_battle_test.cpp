// The small battle behind the main menu as a player meets it: the light archers and their
// replacements, the winter pair of helmet 35, the player's archer shooting and throwing at them
// by touch, and a long run that keeps the scene small and the save untouched.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/render_system.hpp"
#include "engine/storage/player_prefs.hpp"
#include "engine/storage/prefs_store.hpp"
#include "game/gear/PlayerInventory.hpp"
#include "game/gear/Player_statistics.hpp"
#include "game/menu_battle/ME_Aiming.hpp"
#include "game/menu_battle/ME_Arrow.hpp"
#include "game/menu_battle/ME_HP.hpp"
#include "game/menu_battle/ME_Spawner.hpp"
#include "game/menu_battle/PlayerAimingBow_0.hpp"
#include "game/menu_battle/PlayerAimingShuriken_0.hpp"
#include "game/menu_battle/PlayerAimingSpear_0.hpp"
#include "game/menu_battle/PlayerWeaponController_0.hpp"
#include "shell_scene_fixture.hpp"
#include "support/case_name.hpp"

namespace content {
namespace {
using engine::Vec2;
using fixtures::ShellScene;
using weapons_type = game::PlayerWeaponController_0::weapons_type;

// Opens the menu and gives the tests their handles on its battle: the archers by side, the
// player's weapon controller, a finger drag and a copy of the save. Lookups go to the world afresh
// at each call, because archers are replaced during a test.
class MenuBattle : public ::testing::Test {
 protected:
  void OpenMenu(int helmet = 0) {
    if (helmet != 0) {
      // As a save that wears it: the menu loads the inventory when it opens.
      engine::PlayerPrefs::SetInt("current_helmet_id", helmet);
      // The helmet is marked as owned as well as worn, and both prefs are written before the
      // restart. With helmet 0 nothing is written and no restart is made.
      engine::PlayerPrefs::SetInt("helmet_" + std::to_string(helmet), 1);
      game.Restart();
    }
    game.Open("level0");
    game.Frames(2);
  }
  // Includes archers that are dead but still in the world, and skips those without an aiming
  // component, since the side is read from it. Use Living to leave out the dead.
  std::vector<game::ME_HP*> Archers(bool left) const {
    std::vector<game::ME_HP*> found;
    for (game::ME_HP* hp : game.world->FindObjectsOfType<game::ME_HP>()) {
      if (hp->enemy_aiming && hp->enemy_aiming->is_left_enemy == left) found.push_back(hp);
    }
    return found;
  }
  // Null when the side has no living archer, which is how the tests see the gap between a death
  // and the replacement.
  game::ME_HP* Living(bool left) const {
    for (game::ME_HP* hp : Archers(left)) {
      if (!hp->isDead) return hp;
    }
    return nullptr;
  }
  game::PlayerWeaponController_0& Player() const {
    return *game.world->FindObjectOfType<game::PlayerWeaponController_0>();
  }
  Vec2 Screen(Vec2 world) const {
    return engine::Camera::Main(*game.world)->WorldToScreenPoint(world);
  }
  // A finger on the field from `from`, dragged by `pull` in world units over a few frames.
  void Drag(Vec2 from, Vec2 pull) {
    game.input->PushFingerDown(0, Screen(from));
    game.Frames(1);
    // The pull is spread over four moves with a frame after each, so a pull of -6 passes through
    // -1.5, -3 and -4.5. The finger is then lifted at the point of the last move, so the release
    // adds no extra pull.
    for (int step = 1; step <= 4; ++step) {
      game.input->PushFingerMove(0, Screen(from + pull * (step / 4.0f)));
      game.Frames(1);
    }
    game.input->PushFingerUp(0, Screen(from + pull));
    game.Frames(1);
  }
  std::vector<engine::PrefsEntry> Save() const { return engine::PlayerPrefs::store()->Entries(); }

  ShellScene game;
};

// Compares entry by entry in the order given, so both lists must come from the same store. Any
// added, removed or changed key makes them differ.
bool SameSave(const std::vector<engine::PrefsEntry>& a, const std::vector<engine::PrefsEntry>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].key != b[i].key || a[i].value != b[i].value) return false;
  }
  return true;
}

// One side and one time scale. The slow cases show that the wait for a replacement is not
// stretched by slow motion.
struct ReplacementCase {
  const char* what;
  bool left;
  float time_scale;
};
void PrintTo(const ReplacementCase& c, std::ostream* os) {
  *os << c.what;
}

class Replacement : public MenuBattle, public ::testing::WithParamInterface<ReplacementCase> {};

TEST_P(Replacement, AKilledArcherIsReplacedOnItsOwnSideTwoRealSecondsLater) {
  const ReplacementCase& c = GetParam();
  OpenMenu();
  game::ME_HP* victim = Living(c.left);
  ASSERT_NE(victim, nullptr);
  const int spawned = game::ME_Spawner::instance->spawned_count;
  game.world->time().timeScale = c.time_scale;
  victim->TakeDamage(100);
  EXPECT_TRUE(victim->isDead);
  // The two checks stand on either side of the two-second mark, at 1.9 s and 2.1 s. At a time
  // scale of 0.2 a wait on game time would take ten seconds and fail the second check.
  game.Seconds(1.9f);
  EXPECT_EQ(Living(c.left), nullptr) << "not before two seconds";
  game.Seconds(0.2f);
  game::ME_HP* next = Living(c.left);
  ASSERT_NE(next, nullptr);
  EXPECT_FLOAT_EQ(next->transform().position().x, c.left ? -18.0f : 18.0f);
  EXPECT_FLOAT_EQ(next->transform().position().y, -9.75f);
  EXPECT_EQ(game::ME_Spawner::instance->spawned_count, spawned + 1);
  EXPECT_EQ(game::ME_Spawner::instance->kills_count, 1);
  // Archers also counts the dead, so exactly one here means that nothing was spawned on the wrong
  // side and nobody died there.
  EXPECT_EQ(Archers(!c.left).size(), 1u) << "the other side keeps its one archer";
}

INSTANTIATE_TEST_SUITE_P(Sides, Replacement,
                         ::testing::Values(ReplacementCase{"left", true, 1},
                                           ReplacementCase{"right", false, 1},
                                           ReplacementCase{"left in slow motion", true, 0.2f},
                                           ReplacementCase{"right in slow motion", false, 0.2f}),
                         [](const auto& info) {
                           return testsupport::NameFromWords(info.param.what);
                         });

class ArcherAlone : public MenuBattle, public ::testing::WithParamInterface<bool> {};

TEST_P(ArcherAlone, KeepsShootingAndNeverWoundsItself) {
  const bool left = GetParam();
  OpenMenu();
  game.world->Destroy(&Living(!left)->gameObject());  // gone without a death: no replacement
  // With the opposing archer gone and no touch to make the player shoot, an arrow of its own is
  // what could still hurt this archer. Forty seconds give it many chances to do so.
  game.Seconds(40);
  ASSERT_EQ(Archers(left).size(), 1u);
  EXPECT_FALSE(Archers(left)[0]->isDead);
  EXPECT_EQ(game::ME_Spawner::instance->kills_count, 0);
  EXPECT_FALSE(game.world->FindObjectsOfType<game::ME_Arrow>().empty()) << "it still shoots";
}

INSTANTIATE_TEST_SUITE_P(Sides, ArcherAlone, ::testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "left" : "right");
});

// A worn helmet and the object names of the archers expected on each side. The name tells which
// template an archer was made from.
struct HelmetCase {
  const char* what;
  int helmet;
  const char *left, *right;
};
void PrintTo(const HelmetCase& c, std::ostream* os) {
  *os << c.what;
}

class ArcherTemplates : public MenuBattle, public ::testing::WithParamInterface<HelmetCase> {};

TEST_P(ArcherTemplates, FollowTheHelmetAtTheStartAndAtEveryRespawn) {
  const HelmetCase& c = GetParam();
  OpenMenu(c.helmet);
  ASSERT_NE(Living(true), nullptr);
  ASSERT_NE(Living(false), nullptr);
  EXPECT_EQ(Living(true)->gameObject().name, c.left);
  EXPECT_EQ(Living(false)->gameObject().name, c.right);
  // Both archers are killed so that the replacements are checked as well as the first pair. The
  // 2.2 s wait is just past the two seconds a replacement takes.
  Living(true)->TakeDamage(100);
  Living(false)->TakeDamage(100);
  game.Seconds(2.2f);
  ASSERT_NE(Living(true), nullptr);
  ASSERT_NE(Living(false), nullptr);
  EXPECT_EQ(Living(true)->gameObject().name, c.left);
  EXPECT_EQ(Living(false)->gameObject().name, c.right);
}

// Helmet 34 stands next to 35 and must still give the plain archers, so a check for a range of
// helmets in place of the single one would fail here.
INSTANTIATE_TEST_SUITE_P(
    Helmets, ArcherTemplates,
    ::testing::Values(HelmetCase{"bare head", 0, "menu_archer_left", "menu_archer_right"},
                      HelmetCase{"helmet 34", 34, "menu_archer_left", "menu_archer_right"},
                      HelmetCase{"helmet 35", 35, "menu_archer_left_winter",
                                 "menu_archer_right_winter"}),
    [](const auto& info) { return testsupport::NameFromWords(info.param.what); });

struct WeaponCase {
  const char* what;
  const char* button;  // null: the bow the archer starts with
  weapons_type in_hand;
};
void PrintTo(const WeaponCase& c, std::ostream* os) {
  *os << c.what;
}

class PlayersWeapons : public MenuBattle, public ::testing::WithParamInterface<WeaponCase> {
 protected:
  // Taps the weapon's button, if it has one, and waits a second so that the change is over before
  // the test aims. The bow case waits as well, though nothing changes.
  void TakeUp(const WeaponCase& c) {
    OpenMenu();
    if (c.button) game.Tap(c.button);
    game.Seconds(1);
    ASSERT_EQ(Player().current_weapon_type, c.in_hand);
  }
  // What the weapon in hand shot or threw last.
  const engine::GameObject* LastShot() const {
    const game::PlayerWeaponController_0& p = Player();
    switch (p.current_weapon_type) {
      case weapons_type::bow:
        return p.player_aiming_bow->bulletInstance.get();
      case weapons_type::spear:
        return p.player_aiming_spear->spearInstance.get();
      // The axe shares this branch with the shuriken, since both are thrown through the same
      // aiming component.
      default:
        return p.player_aiming_shuriken->shurikenInstance.get();
    }
  }
  // The field's sky between the best score and Play, clear of every button.
  static constexpr Vec2 kFinger{-4, 3};
};

TEST_P(PlayersWeapons, KillAMenuArcherInFrontOfThePlayerAndCountNothing) {
  const WeaponCase& c = GetParam();
  TakeUp(c);
  game::ME_HP* target = Living(false);
  ASSERT_NE(target, nullptr);
  // Brought close, so that a flat full-power shot meets its body.
  const float player_x = Player().transform().position().x;
  // Seven units to the right of the player, at the height where the archers stand.
  target->transform().SetPosition({player_x + 7, -9.75f, 0});
  // A streak that is not zero makes a reset visible. The check comes after the projectile's life
  // has ended, because a miss could be counted as late as that.
  game::Player_statistics::headshots_in_row = 3;
  // Taken after the menu has opened and the weapon has changed, so a later difference can only
  // come from the shooting and the battle around it.
  const auto save = Save();
  game.Frames(2);
  // Pulled back and a little up: the shot leaves slightly downwards.
  Drag(kFinger, {-6, 0.6f});
  game.Seconds(2);
  EXPECT_TRUE(target->isDead) << "the " << c.what << " did not kill the archer it was aimed at";
  EXPECT_EQ(game::Player_statistics::arrows_count, 0);
  EXPECT_EQ(game::Player_statistics::number_of_hits, 0);
  EXPECT_EQ(game::Player_statistics::kills_count, 0);
  game.Seconds(6);  // the projectile's whole life
  EXPECT_EQ(game::Player_statistics::headshots_in_row, 3) << "a menu miss is no battle miss";
  EXPECT_TRUE(SameSave(Save(), save));
}

TEST_P(PlayersWeapons, ATapWithoutADragShootsNothing) {
  const WeaponCase& c = GetParam();
  TakeUp(c);
  Drag(kFinger, {-6, 0.6f});  // a real shot first, so that a stale pull would shoot again
  game.Seconds(1.5f);
  const engine::GameObject* shot = LastShot();
  ASSERT_NE(shot, nullptr);
  game.input->PushFingerDown(0, Screen(kFinger));
  game.Frames(1);
  game.input->PushFingerUp(0, Screen(kFinger));
  game.Seconds(1);
  // The pointers are compared, not the positions, because the first projectile may have moved on
  // since. A new shot would put another object in its place.
  EXPECT_EQ(LastShot(), shot);
}

INSTANTIATE_TEST_SUITE_P(
    Weapons, PlayersWeapons,
    ::testing::Values(WeaponCase{"bow", nullptr, weapons_type::bow},
                      WeaponCase{"spear", "MenuSpear", weapons_type::spear},
                      WeaponCase{"shuriken", "MenuShuriken", weapons_type::shuriken},
                      WeaponCase{"axe", "MenuAxe", weapons_type::axe}),
    [](const auto& info) { return testsupport::NameFromWords(info.param.what); });

// A change from one weapon to another, with the body animation it must play. The axe has few
// animations of its own: from and to the bow it uses the shuriken's, and axe_to_shuriken serves
// both directions between those two.
struct ChangeCase {
  const char* what;
  const char* first;   // the button that takes the weapon up (null: the bow held at the start)
  const char* second;  // the button pressed once that change has ended
  const char* plays;   // the body animation's change
  weapons_type in_hand;
};
void PrintTo(const ChangeCase& c, std::ostream* os) {
  *os << c.what;
}

class WeaponChange : public MenuBattle, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(WeaponChange, PlaysTheChangeBetweenTheTwoWeaponsAndShowsTheOneInHand) {
  const ChangeCase& c = GetParam();
  OpenMenu();
  // Only warnings raised from here on matter, so the count is compared with this starting value
  // and not with zero.
  const int warnings = engine::Log::WarningCount();
  if (c.first) game.Tap(c.first);
  game.Seconds(1);
  game.Tap(c.second);
  ASSERT_NE(Player().anim, nullptr);
  // Read straight after the tap, while the change is still playing. A second later the animation
  // may have moved on to another state.
  EXPECT_EQ(Player().anim->currentState(), c.plays);
  game.Seconds(1);
  EXPECT_EQ(Player().current_weapon_type, c.in_hand);
  const game::PlayerWeaponController_0& p = Player();
  // The four checks together require that one weapon object is active and the other three are
  // hidden.
  EXPECT_EQ(p.bow->activeSelf(), c.in_hand == weapons_type::bow);
  EXPECT_EQ(p.spear->activeSelf(), c.in_hand == weapons_type::spear);
  EXPECT_EQ(p.shuriken->activeSelf(), c.in_hand == weapons_type::shuriken);
  EXPECT_EQ(p.axe->activeSelf(), c.in_hand == weapons_type::axe);
  EXPECT_EQ(engine::Log::WarningCount(), warnings) << "every key frame of the changes has its receiver";
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, WeaponChange,
    ::testing::Values(
        ChangeCase{"bow to spear", nullptr, "MenuSpear", "bow_to_spear", weapons_type::spear},
        ChangeCase{"bow to axe", nullptr, "MenuAxe", "bow_to_shuriken", weapons_type::axe},
        ChangeCase{"spear to shuriken", "MenuSpear", "MenuShuriken", "spear_to_shuriken",
                   weapons_type::shuriken},
        ChangeCase{"shuriken to spear", "MenuShuriken", "MenuSpear", "shuriken_to_spear",
                   weapons_type::spear},
        ChangeCase{"shuriken to axe", "MenuShuriken", "MenuAxe", "axe_to_shuriken",
                   weapons_type::axe},
        ChangeCase{"axe to shuriken", "MenuAxe", "MenuShuriken", "axe_to_shuriken",
                   weapons_type::shuriken},
        ChangeCase{"spear to bow", "MenuSpear", "MenuBow", "spear_to_bow", weapons_type::bow},
        ChangeCase{"axe to bow", "MenuAxe", "MenuBow", "shuriken_to_bow", weapons_type::bow}),
    [](const auto& info) { return testsupport::NameFromWords(info.param.what); });

TEST_F(MenuBattle, AButtonPressedDuringAChangeIsAppliedWhenTheChangeEnds) {
  OpenMenu();
  game.Tap("MenuSpear");
  game.Tap("MenuShuriken");  // the spear's change still runs
  // The first press already counts as the weapon in hand while its change is playing. The second
  // is only remembered, with qqq set, and takes effect when that change ends.
  EXPECT_EQ(Player().current_weapon_type, weapons_type::spear);
  EXPECT_TRUE(Player().qqq);
  game.Seconds(1.2f);
  EXPECT_EQ(Player().current_weapon_type, weapons_type::shuriken);
  EXPECT_TRUE(Player().shuriken->activeSelf());
  EXPECT_FALSE(Player().spear->activeSelf());
}

TEST_F(MenuBattle, AThrowCutOffByAWeaponChangeLeavesTheSpearThrowable) {
  OpenMenu();
  game.Tap("MenuSpear");
  game.Seconds(1);
  constexpr Vec2 kField{-4, 3};
  // Released, and the bow taken up before the throw's release frame.
  game.input->PushFingerDown(0, Screen(kField));
  game.Frames(1);
  game.input->PushFingerMove(0, Screen(kField + Vec2{-6, 0.6f}));
  game.Frames(1);
  game.input->PushFingerUp(0, Screen(kField + Vec2{-6, 0.6f}));
  game.Frames(1);
  // Comes one frame after the release, so the change starts while the throw is still playing. The
  // null spearInstance below confirms that no spear left the hand, without which the test would
  // prove nothing.
  game.Tap("MenuBow");
  game.Seconds(1);
  ASSERT_EQ(Player().player_aiming_spear->spearInstance.get(), nullptr)
      << "the cut-off throw never left";
  game.Tap("MenuSpear");
  game.Seconds(1);
  // A full throw after taking the spear up again. If the cut-off throw had left its state behind,
  // no spear would appear here.
  Drag(kField, {-6, 0.6f});
  game.Seconds(0.5f);
  EXPECT_NE(Player().player_aiming_spear->spearInstance.get(), nullptr);
}

TEST_F(MenuBattle, TouchesOnTheMenusButtonsDoNotAimTheArcher) {
  OpenMenu();
  const auto* settings = game.world->Find("Settings");
  ASSERT_NE(settings, nullptr);
  const engine::Rect rect = settings->GetComponent<engine::RectTransform>()->ScreenRect();
  // The middle of the button, already in screen units, so it goes to the input without Screen. The
  // later move of -300 is in the same units and would be a long pull if it were taken as an aim.
  const Vec2 at = (rect.min + rect.max) * 0.5f;
  game.input->PushFingerDown(0, at);
  game.Frames(1);
  game.input->PushFingerMove(0, at + Vec2{-300, 40});
  game.Frames(1);
  EXPECT_FALSE(Player().isAiming);
}

TEST_F(MenuBattle, AnAimWhoseArcCannotReachTheTargetIsSkippedAndTheArcherTriesAgain) {
  OpenMenu();
  game::ME_Aiming* archer = Living(true)->enemy_aiming.get();
  const int arrows = static_cast<int>(game.world->FindObjectsOfType<game::ME_Arrow>().size());
  // Straight above its feet: no angle in its range reaches it.
  archer->target_x = archer->transform().position().x;
  archer->target_y = archer->transform().position().y + 20;
  // Clears the calls already scheduled, so that the IsInvoking checks below see only what this one
  // FindAngleAndPower call schedules.
  archer->CancelInvoke();
  archer->FindAngleAndPower();
  EXPECT_TRUE(std::isfinite(archer->power));
  EXPECT_TRUE(std::isfinite(archer->angle));
  EXPECT_TRUE(archer->IsInvoking("FindAngleAndPower")) << "it keeps shooting";
  EXPECT_FALSE(archer->IsInvoking("LaunchingArrow"));
  game.Frames(1);
  // At most the earlier number, not exactly it, because arrows already in flight may disappear
  // during the frame.
  EXPECT_LE(static_cast<int>(game.world->FindObjectsOfType<game::ME_Arrow>().size()), arrows);
}

// Idling, then 150 throws of the spear and the shuriken: what lands on the field goes again.
TEST_F(MenuBattle, ALongRunStaysSmallAndLeavesTheSaveAsItWas) {
  OpenMenu();
  // Drawn only where measured: the run is long.
  game.world->System<engine::RenderSystem>().SetDrawEveryFrame(false);
  // Lets the scene reach its usual size first, so that the limits below measure growth and not the
  // opening itself.
  game.Seconds(5);
  const auto save = Save();
  const size_t settled = game.world->ObjectCount();
  size_t most = settled;
  // Ten rounds of six seconds make one minute of idling, with the object count sampled after each
  // round.
  for (int minute = 0; minute < 10; ++minute) {
    game.Seconds(6);
    most = std::max(most, game.world->ObjectCount());
  }
  EXPECT_LE(most, settled + 60) << "objects pile up while idling";
  // Drawing on every frame is off, so the picture has to be brought up to date before its commands
  // are counted.
  const auto drawn = [&] {
    auto& render = game.world->System<engine::RenderSystem>();
    render.EnsureDrawn();
    return render.drawList().CommandCount();
  };
  const size_t drawn_settled = drawn();
  size_t drawn_most = drawn_settled;
  for (const char* button : {"MenuSpear", "MenuShuriken"}) {
    game.Tap(button);
    game.Seconds(1);
    // 75 throws for each of the two weapons. Both peaks are sampled after every throw, so a pile
    // that later clears is still noticed.
    for (int i = 0; i < 75; ++i) {
      Drag({-4, 3}, {-6, 0.6f});
      game.Seconds(0.9f);
      most = std::max(most, game.world->ObjectCount());
      drawn_most = std::max(drawn_most, drawn());
    }
  }
  // The peak carries over from the idling part and is still measured from the settled count, so
  // idling and throws together may add at most 80 objects.
  EXPECT_LE(most, settled + 80) << "throws pile up";
  EXPECT_LE(drawn_most, drawn_settled + 60) << "the picture fills with throws";
  EXPECT_GE(game::ME_Spawner::instance->spawned_count, 2);
  EXPECT_TRUE(SameSave(Save(), save));
}

}  // namespace
}  // namespace content
