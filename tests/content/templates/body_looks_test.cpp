/*
 * Freezes and thaws one body of each kind inside the real level1 scene and compares its sprites,
 * part by part, with the shared looks held by Effects. The fixture loads the scene; the test then
 * picks or creates the body, records the bounds of its sprites, freezes it, checks the ice looks,
 * thaws it and checks the shapes against the record. No frame runs in between, so the swaps must
 * happen within the freeze and thaw calls themselves.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/game_content.hpp"
#include "content/templates/flying_enemy.hpp"
#include "content/templates/mage.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/render_system.hpp"
#include "game/battle/E_hp.hpp"
#include "game/battle/Effects.hpp"
#include "game/battle/PlayerHPD.hpp"
#include "support/frame_time.hpp"
#include "support/temp_prefs.hpp"

namespace content {
namespace {

enum class Who { kEnemyArcher, kFlyingEnemy, kMage, kPlayer };

struct LookCase {
  const char* name;
  Who who;
};

void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }

class BodyLooks : public ::testing::TestWithParam<LookCase> {
 protected:
  void SetUp() override {
    world.System<engine::RenderSystem>().SetScreenSize({1920, 1080});
    Install(world);
    ASSERT_TRUE(world.LoadSceneNow("level1"));
    world.Tick(kFrame);
  }

  // Declared before the world so that it is destroyed after it, and the temporary preferences last
  // as long as the world does.
  testsupport::TempPrefs prefs;
  engine::World world;
};

// Every body sprite of every kind swaps to the ice look at its own index and back to a look
// the same shape as the one it was built with.
TEST_P(BodyLooks, AFreezeAndAThawSwapEachPartForItsOwnLooks) {
  const LookCase& c = GetParam();
  const game::Effects& effects = *game::Effects::instance;
  // One of these two is set, depending on the kind; the other stays null and steers the choice of
  // parts and the freeze calls below.
  game::E_hp* enemy = nullptr;
  game::PlayerHPD* player = nullptr;
  if (c.who == Who::kPlayer) {
    player = world.FindObjectOfType<game::PlayerHPD>();
  } else if (c.who == Who::kFlyingEnemy) {
    enemy = world.Instantiate(FlyingEnemyTemplate(), {5, 5, 0}, 0)->GetComponent<game::E_hp>();
  } else if (c.who == Who::kMage) {
    enemy = world.Instantiate(BuildMageTemplates().mage, {8, 0, 0}, 0)->GetComponent<game::E_hp>();
  } else {
    // The scene brings its own archer, so this kind is found rather than instantiated, as the
    // player is.
    enemy = world.FindObjectOfType<game::E_hp>();
  }
  ASSERT_TRUE(enemy || player);
  const auto& parts = enemy ? enemy->body_sprites : player->body_sprites;
  std::vector<engine::Rect> built;
  int swapped = 0;
  // An empty slot still gets an entry, which keeps built[i] in step with parts[i].
  for (const auto& part : parts) built.push_back(part ? part->sprite->Bounds() : engine::Rect::Empty());

  auto freeze = [&](bool ice) {
    if (enemy) {
      ice ? enemy->InstantlyFreezeEnemy() : enemy->UnFreezeEnemy();
    } else {
      ice ? player->InstantlyFreezeEnemy() : player->UnFreezeEnemy();
    }
  };
  freeze(true);
  for (size_t i = 0; i < parts.size(); ++i) {
    if (!parts[i]) continue;
    ASSERT_LT(i, effects.ice_body_sprites.size());
    EXPECT_EQ(parts[i]->sprite, effects.ice_body_sprites[i]) << "part " << i;
    ++swapped;
  }
  // Empty slots are skipped above, so a body with no sprites at all would pass the loop; requiring
  // four swaps rules that out.
  EXPECT_GE(swapped, 4);

  freeze(false);
  for (size_t i = 0; i < parts.size(); ++i) {
    if (!parts[i]) continue;
    EXPECT_EQ(parts[i]->sprite, effects.body_sprites[i]) << "part " << i;
    // Matching the shared look at index i is not enough: if the body listed its parts in another
    // order, an arm could come back as a head. Equal bounds before and after show that the index
    // means the same part in both lists.
    const engine::Rect now = parts[i]->sprite->Bounds();
    EXPECT_EQ(now.min, built[i].min) << "part " << i << " came back as another part";
    EXPECT_EQ(now.max, built[i].max) << "part " << i << " came back as another part";
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, BodyLooks,
                         ::testing::Values(LookCase{"enemy_archer", Who::kEnemyArcher},
                                           LookCase{"flying_enemy", Who::kFlyingEnemy},
                                           LookCase{"mage", Who::kMage},
                                           LookCase{"player_archer", Who::kPlayer}),
                         [](const ::testing::TestParamInfo<LookCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace content
