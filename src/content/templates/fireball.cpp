#include "content/templates/fireball.hpp"

#include "content/art/effect_art.hpp"
#include "content/templates/blast_templates.hpp"
#include "content/templates/particle_recipes.hpp"
#include "content/tuning/blast_tuning.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/enemies/FireballController.hpp"
#include "game/enemies/Fireball_child.hpp"

namespace content {
namespace {
using engine::Color;
using engine::GameObject;

// The ball's own reach finds the player; the listener for arrows is a little wider but still
// close enough that a blast it sets off on the player lies within the killing unit.
constexpr float kFireballBallRadius = 0.5f;
constexpr float kListenerRadius = 0.55f;
constexpr int kBallOrder = 8;

engine::ObjectTemplate Ball(bool ice) {
  return [ice](engine::World& w) -> GameObject& {
    GameObject& root = w.CreateObject("fireball");
    root.tag = "e_arrow";
    auto& body = root.AddComponent<engine::Rigidbody2D>();
    body.SetMass(tuning::kFireballMass);
    auto& ball = root.AddComponent<engine::CircleCollider2D>();
    ball.SetRadius(kFireballBallRadius);
    ball.SetTrigger(true);
    AddTrailedSprite(root, ice ? art::IceBall() : art::Fireball(), kBallOrder, 0.25f, 0.8f,
                     ice ? Color::Rgb(150, 220, 255, 0.7f) : Color::Rgb(255, 150, 40, 0.7f));
    GameObject& flames = w.CreateObject("flames", &root.transform());
    engine::ParticleSettings burning = Flames(45, {0.6f, 0.6f}, 0);
    burning.startSize = {0.3f, 0.6f};
    if (ice) burning.startColor = {Color::Rgb(230, 248, 255), Color::Rgb(110, 180, 255)};
    flames.AddComponent<engine::ParticleSystem>(burning).sortingOrder = kBallOrder - 1;
    auto& controller = root.AddComponent<game::FireballController>();
    controller.explosion = BlastTemplate(ice ? BlastKind::ice : BlastKind::fire);

    GameObject& listener = w.CreateObject("fireball_child", &root.transform());
    listener.tag = "e_arrow";  // a boundary takes the whole ball, whichever collider meets it
    auto& reach = listener.AddComponent<engine::CircleCollider2D>();
    reach.SetRadius(kListenerRadius);
    reach.SetTrigger(true);
    listener.AddComponent<game::Fireball_child>().fireball_controller = &controller;
    return root;
  };
}
}  // namespace

engine::ObjectTemplate FireballTemplate() { return Ball(false); }

engine::ObjectTemplate IceFireballTemplate() { return Ball(true); }

}  // namespace content
