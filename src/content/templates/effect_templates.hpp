#pragma once
// One-shot effects of the battle (blood, sparks, wood chips, banners, glows) as
// object templates, and their registration under the resource paths the game loads.
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"

namespace content {

engine::ObjectTemplate BloodTemplate(int kind);  // 0 body, 2 head, 3 spear wound
engine::ObjectTemplate SparksTemplate();
engine::ObjectTemplate WoodChipsTemplate(bool big);
// Juice and peel of a shot apple; the golden one bursts in gold.
engine::ObjectTemplate AppleBurstTemplate(bool golden);
// The shimmer of a player who rises again after a continue.
engine::ObjectTemplate RespawnTemplate();
// The flash on an energy shield where a projectile meets it, plain or reflecting.
engine::ObjectTemplate ShieldGlowTemplate(bool reflecting);
std::vector<engine::ObjectTemplate> HeadshotBannerTemplates();
// The glow on the bow while a power arrow is armed, one colour per bow.
engine::ObjectTemplate PowerArrowGlowTemplate(int bow_id);
// The same glow in any colour, for the power spears.
engine::ObjectTemplate ArmedGlowTemplate(engine::Color color);

// Registers the power-arrow glows under "Prefabs/PowerArrowEffects/BowEffects/PAAE_<n>".
void RegisterEffectResources(engine::Resources& resources);

}  // namespace content
