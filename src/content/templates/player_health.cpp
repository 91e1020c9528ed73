/*
 * Adds health to a finished player archer by finding the rig's hit zones by node name and pointing
 * each at one shared health component. The same pass collects the zones' rigid bodies and hinge
 * joints for the death component. Call it once per archer, after the rig is built, since each call
 * adds new components.
 */
#include "content/templates/player_health.hpp"

#include "content/templates/archer_rig.hpp"
#include "content/templates/body_looks.hpp"
#include "content/tuning/enemy_tuning.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/battle/P_Dead.hpp"
#include "game/battle/PlayerCriticalPointD.hpp"
#include "game/battle/PlayerHPD.hpp"

namespace content {
namespace {
struct ZoneSpec {
  const char* name;
  float multiplier;
};
// The names must match the rig's node names exactly, because a name that is not found is skipped
// silently.
constexpr ZoneSpec kZones[] = {{"body", tuning::kPlayerBodyMultiplier},
                               {"head", tuning::kPlayerHeadMultiplier},
                               {"R_arm_part", tuning::kPlayerArmMultiplier},
                               {"L_arm_part", tuning::kPlayerArmMultiplier}};
}  // namespace

void AddPlayerHealth(engine::GameObject& player_root) {
  auto& hp = player_root.AddComponent<game::PlayerHPD>();
  hp.hp = tuning::kPlayerHp;
  hp.max_hp = tuning::kPlayerHp;
  auto& dead = player_root.AddComponent<game::P_Dead>();
  // Linked by hand: the archer may already be awake when its health is added.
  hp.p_dead = &dead;
  // Health and death each hold a pointer to the other, so both must exist before either link is
  // made.
  dead.hp = &hp;
  for (const ZoneSpec& zone_kind : kZones) {
    engine::Transform* node = player_root.transform().FindDeep(zone_kind.name);
    if (!node) continue;
    engine::GameObject& zone = node->gameObject();
    auto& critical = zone.AddComponent<game::PlayerCriticalPointD>();
    critical.hp = &hp;
    critical.damage_multiplier = zone_kind.multiplier;
    // Only bodies and joints on the four listed nodes are gathered here; a zone lacking one or the
    // other adds nothing to that list.
    if (auto* body = zone.GetComponent<engine::Rigidbody2D>()) dead.rgd_bodies.emplace_back(body);
    if (auto* joint = zone.GetComponent<engine::HingeJoint2D>()) dead.hinge_joins.emplace_back(joint);
    // Compared as a string_view because == on two char pointers would compare addresses, not text.
    if (std::string_view(zone_kind.name) == "body") hp.body_trs = &zone;
  }
  hp.body_sprites = BodySprites(BodyKind::player_archer, ArcherBodyRenderers(player_root));
}

}  // namespace content
