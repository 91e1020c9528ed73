/*
 * Registers the helmet and weapon resources in a bare world and walks the ids, checking that the
 * numbered paths lead to usable templates and icons. Helmets are instantiated and compared with
 * the tuning tables, while weapons are just looked up. No frame is ticked, so the checks see the
 * objects as Instantiate leaves them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/art/gear_art.hpp"
#include "content/templates/helmet_templates.hpp"
#include "content/templates/weapon_templates.hpp"
#include "content/tuning/gear_tuning.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/gear/HelmetController.hpp"
#include "game/gear/Numbered.hpp"

namespace content {
namespace {
using game::Numbered;

// The shop sells every item, so every item must be somewhere the battle and the menu load it.
TEST(GearTemplates, EveryHelmetIsAHelmetThatSitsOnTheHeadAndTakesItsHits) {
  engine::World world;
  RegisterHelmetResources(world.resources());
  EXPECT_FALSE(world.resources().Contains("Prefabs/Helmets/Helmet_0"));  // the bare head
  // Ids start at 1 because id 0 has no template, while the weapon loops below start at 0.
  for (int id = 1; id < art::kHelmetCount; ++id) {
    SCOPED_TRACE("helmet " + std::to_string(id));
    engine::GameObject* hat = world.Instantiate(Numbered("Prefabs/Helmets/Helmet_", id));
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ(hat->tag, "helmet");
    EXPECT_EQ(hat->GetComponent<engine::Rigidbody2D>()->bodyType(), engine::BodyType::kKinematic);
    EXPECT_NE(hat->GetComponent<engine::CircleCollider2D>(), nullptr);
    const auto* helmet = hat->GetComponent<game::HelmetController>();
    ASSERT_NE(helmet, nullptr);
    EXPECT_GE(helmet->helmet_hp, 1);
    // The hit table is indexed by helmet id itself, so it needs an entry for id 0 too.
    EXPECT_EQ(helmet->helmet_hp, tuning::kShopHelmetHits[static_cast<std::size_t>(id)]);
    const auto& healers = tuning::kHealingHelmets;
    // Comparing two booleans checks both directions: a listed helmet must have type 1, and an
    // unlisted one must not.
    EXPECT_EQ(helmet->helmet_type == 1, std::find(healers.begin(), healers.end(), id) != healers.end());
    EXPECT_TRUE(helmet->sparks);
  }
}

TEST(GearTemplates, EveryWeaponHasItsTemplateAndItsSlotIcon) {
  engine::World world;
  RegisterWeaponResources(world.resources());
  struct Kind {
    art::GearKind kind;
    const char *path, *icon;
  };
  for (const Kind& k : {Kind{art::GearKind::Spear, "Prefabs/Spears/spear_", "Prefabs/Spears/Icons/spear_"},
                        Kind{art::GearKind::Shuriken, "Prefabs/Shurikens/shuriken_", "Prefabs/Shurikens/Icons/shuriken_"},
                        Kind{art::GearKind::Axe, "Prefabs/Axes/axe_", "Prefabs/Axes/Icons/axe_"}}) {
    // The bound comes from GearCount, so a newly counted weapon fails here until both its template
    // and its icon are registered.
    for (int id = 0; id < art::GearCount(k.kind); ++id) {
      SCOPED_TRACE(Numbered(k.path, id));
      EXPECT_NE(world.resources().FindTemplate(Numbered(k.path, id)), nullptr);
      EXPECT_NE(world.resources().Load<engine::VectorSprite>(Numbered(k.icon, id)), nullptr);
    }
  }
  // Spears 10 and 11 need two further templates besides the ordinary one checked above.
  for (int spear : {10, 11}) {
    EXPECT_NE(world.resources().FindTemplate(Numbered("Prefabs/Spears/PowerSpears/p_spear_", spear)), nullptr);
    EXPECT_NE(world.resources().FindTemplate(Numbered("Prefabs/Spears/Effects/PAAE_", spear)), nullptr);
  }
}

}  // namespace
}  // namespace content
