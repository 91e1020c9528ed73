#include "content/templates/helmet_templates.hpp"

#include <algorithm>

#include "content/art/gear_art.hpp"
#include "content/art/gear_styles.hpp"
#include "content/templates/effect_templates.hpp"
#include "content/templates/rig_builder.hpp"
#include "content/tuning/gear_tuning.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/layers.hpp"
#include "game/gear/Numbered.hpp"

namespace content {
namespace {
// Drawn over the face (order 4) and under the bow and the held weapons (7).
constexpr int kHelmetOrder = 5;
// The helmets are drawn in the head's frame, so each sits on the head's centre.
constexpr engine::Vec3 kOnHead{0, 0, 0};
// A closed helm covers the face too, the others the crown of the head.
constexpr engine::Vec2 kCrownCentre{0, 0.3f}, kClosedCentre{0, 0.05f};
constexpr float kCrownRadius = 0.62f, kClosedRadius = 0.72f;

int HelmetType(int id) {
  const auto& healers = tuning::kHealingHelmets;
  return std::find(healers.begin(), healers.end(), id) != healers.end() ? tuning::kHealingHelmetType : 0;
}
}  // namespace

game::HelmetController& MakeHelmet(engine::World& world, engine::GameObject& node, const HelmetShell& shell) {
  node.tag = "helmet";
  node.layer = engine::Layers::NameToLayer(shell.layer);
  RigBuilder rig(world);
  rig.Sprite(node, shell.look, kHelmetOrder);
  rig.KinematicPart(node);
  auto& circle = node.AddComponent<engine::CircleCollider2D>();
  circle.SetRadius(shell.radius);
  circle.SetOffset(shell.centre);
  auto& helmet = node.AddComponent<game::HelmetController>();
  helmet.helmet_hp = shell.hits;
  helmet.helmet_type = shell.type;
  helmet.sparks = SparksTemplate();
  return helmet;
}

engine::ObjectTemplate HelmetTemplate(int id) {
  return [id](engine::World& world) -> engine::GameObject& {
    engine::GameObject& node = world.CreateObject(game::Numbered("Helmet_", id));
    node.transform().SetPosition(kOnHead);
    const bool closed = art::HelmetStyleOf(id).shape == art::HelmetShape::GreatHelm;
    MakeHelmet(world, node,
               {art::HelmetLook(id), tuning::kShopHelmetHits[static_cast<std::size_t>(id)], HelmetType(id),
                closed ? kClosedCentre : kCrownCentre, closed ? kClosedRadius : kCrownRadius, "PlayerPieces"});
    return node;
  };
}

void RegisterHelmetResources(engine::Resources& resources) {
  for (int id = 1; id < art::kHelmetCount; ++id) {
    resources.RegisterTemplate(game::Numbered("Prefabs/Helmets/Helmet_", id), HelmetTemplate(id));
  }
}

}  // namespace content
