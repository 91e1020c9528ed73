#pragma once
// The parametrised drawings behind the gear looks, shared by the items and their icons.
#include "content/art/gear_art.hpp"
#include "content/art/gear_styles.hpp"
#include "content/art/pen.hpp"

namespace content::art {

void DrawHelmet(Pen pen, const HelmetStyle& style);
// The bow alone; its nocks stay at (-0.4, +-1.38), where the archer's string is tied.
void DrawBow(Pen pen, const BowStyle& style);
void DrawSpearShaft(Pen pen, const SpearStyle& style);
void DrawSpearBlade(Pen pen, const SpearStyle& style);
void DrawShuriken(Pen pen, const ShurikenStyle& style);
void DrawAxeHandle(Pen pen, const AxeStyle& style);
// Every head keeps within the solid head the axe's colliders are built round.
void DrawAxeHead(Pen pen, const AxeStyle& style);

// A look made of one drawing.
template <typename Style>
SpritePtr LookOf(void (*draw)(Pen, const Style&), const Style& style) {
  auto s = std::make_shared<engine::VectorSprite>();
  draw(Pen(*s), style);
  return s;
}

}  // namespace content::art
