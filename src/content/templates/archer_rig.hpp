#pragma once
// The archer's body shared by the player and the enemy archers: the rig the bow aiming poses,
// ragdoll parts that are kinematic while alive, hinges, hit-zone colliders, the bow with its
// string and the nocked arrow. Each template adds its own behaviour on top.
#include "content/art/character_art.hpp"
#include "content/templates/rig_builder.hpp"
#include "engine/scene/line_renderer.hpp"

namespace content {

// Where the drawing forearm rests along the upper arm when the string is not drawn.
inline constexpr float kDrawingHandRest = -0.39f;

struct ArcherRigStyle {
  art::Outfit outfit;
  bool faces_left = false;
  const char* zone_tag = "Player";  // head and body
  const char* arm_tag = "p_arms";   // reached by explosions only
  int zone_layer = 0;               // layer of the head and body zones
  // Layer of the arms: loose pieces that land on the ground and touch nothing else.
  const char* pieces_layer = "PlayerPieces";
  // Without it the bow, its string and the nocked arrow are left out (null in the rig).
  bool with_bow = true;
};

// Without a bow, bow, bow_point, bowstring and arrow stay null.
struct ArcherRig {
  engine::GameObject *body, *head, *r_arm, *r_arm_part, *l_arm, *l_arm_part, *bow, *bow_point, *arrow;
  engine::SpriteRenderer *legs, *torso, *face, *r_arm_sprite, *forearm, *bow_arm, *bow_forearm;
  engine::LineRenderer* bowstring;
  engine::Rigidbody2D *body_rgd, *head_rgd, *r_arm_rgd, *l_arm_rgd;
  engine::HingeJoint2D *neck, *elbow, *wrist;
};

ArcherRig BuildArcherRig(RigBuilder& rig, engine::GameObject& root, const ArcherRigStyle& style);

// The rig's renderers of the parts a freeze swaps, in art::ArcherBody's order; found by node
// name, so the player's template can reach them after the rig is built.
std::vector<engine::SpriteRenderer*> ArcherBodyRenderers(engine::GameObject& root);

// Hands the rig to a bow-aiming component (the player's or an enemy archer's): both pose the
// same nodes.
template <class Aiming>
void LinkAimingRig(Aiming& aiming, const ArcherRig& r) {
  aiming.R_arm = r.r_arm;
  aiming.L_arm = r.l_arm;
  aiming.R_arm_part = r.r_arm_part;
  aiming.L_arm_part = r.l_arm_part;
  aiming.head = r.head;
  aiming.bow = r.bow;
  aiming.bow_point = r.bow_point;
  aiming.R_arm_spr_rnd = r.r_arm_sprite;
  aiming.bowstring = r.bowstring;
  aiming.arrow = r.arrow;
}

}  // namespace content
