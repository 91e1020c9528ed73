/*
 * Creates the AimTips object and gives it what it draws with: two templates for path dots, two
 * marker objects and a line. The markers start inactive and the line starts without points, so
 * neither shows until it is given something to show.
 */
#include "content/templates/aim_tips_templates.hpp"

#include <memory>

#include "content/art/palette.hpp"
#include "engine/scene/line_renderer.hpp"
#include "engine/scene/sprite_renderer.hpp"
#include "game/battle/AimTips.hpp"

namespace content {
namespace {
using engine::Color;
using engine::GameObject;

// Dots sit over the characters so the path reads against any background.
constexpr int kDotOrder = 20;

// The dark disc of radius 0.2 is added before the white one of 0.14, leaving a rim 0.06 wide
// around it.
std::shared_ptr<const engine::VectorSprite> Dot() {
  auto s = std::make_shared<engine::VectorSprite>();
  s->AddCircle({0, 0}, 0.2f, Color{0, 0, 0, 0.35f}).AddCircle({0, 0}, 0.14f, Color{1, 1, 1, 0.9f});
  return s;
}

std::shared_ptr<const engine::VectorSprite> RedDash() {
  auto s = std::make_shared<engine::VectorSprite>();
  s->AddCapsule({-0.3f, 0}, {0.3f, 0}, 0.1f, Color::Rgb(230, 40, 40, 0.9f));
  return s;
}

// The returned template holds the sprite by shared pointer, so every dot it creates uses the same
// one instead of building its own.
engine::ObjectTemplate DotTemplate(std::shared_ptr<const engine::VectorSprite> sprite) {
  return [sprite](engine::World& w) -> GameObject& {
    GameObject& dot = w.CreateObject("trajectory_point");
    auto& r = dot.AddComponent<engine::SpriteRenderer>();
    r.sprite = sprite;
    r.sortingLayerName = "Foreground";
    r.sortingOrder = kDotOrder;
    return dot;
  };
}

GameObject& Marker(engine::World& world, const char* name) {
  GameObject& marker = world.CreateObject(name);
  auto& r = marker.AddComponent<engine::SpriteRenderer>();
  r.sprite = Dot();
  r.sortingLayerName = "Backgrond";
  marker.SetActive(false);
  return marker;
}
}  // namespace

void AddAimTips(engine::World& world) {
  GameObject& root = world.CreateObject("AimTips");
  auto& tips = root.AddComponent<game::AimTips>();
  tips.TrajectoryPointPrefeb = DotTemplate(Dot());
  tips.TrajectoryPointPrefeb_red = DotTemplate(RedDash());
  tips.point_1 = &Marker(world, "point_1");
  tips.point_2 = &Marker(world, "point_2");
  GameObject& line = world.CreateObject("aim_line");
  auto& line_rnd = line.AddComponent<engine::LineRenderer>();
  line_rnd.startColor = line_rnd.endColor = Color{1, 1, 1, 0.45f};
  // With no positions there is nothing to draw, although the line's object stays active, unlike
  // the markers.
  line_rnd.SetPositionCount(0);
  tips.line_rnd = &line_rnd;
}

}  // namespace content
