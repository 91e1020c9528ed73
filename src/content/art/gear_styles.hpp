#pragma once
// The parameters of each gear drawing and the table of items built from them. Item 0 of every
// kind holds the starting look; an id outside its list reads item 0.
#include "engine/core/math.hpp"

namespace content::art {

inline constexpr engine::Color kNoColor{0, 0, 0, 0};
inline bool Drawn(engine::Color c) { return c.a > 0; }
// A darker or lighter tone of a colour, for shading and edges.
inline engine::Color Tone(engine::Color c, float f) {
  return f < 1 ? engine::Color::Lerp(c, {0, 0, 0, c.a}, 1 - f) : engine::Color::Lerp(c, {1, 1, 1, c.a}, f - 1);
}

enum class HelmetShape { Bare, Cap, Kettle, Horned, Crested, Hood, Crown, GreatHelm, Spiked, Wizard, Fur };
enum class Visor { None, Nasal, Bars, Lens };
struct HelmetStyle {
  HelmetShape shape;
  engine::Color metal, trim;
  engine::Color accent = kNoColor;  // horns, crest, spike, gem
  engine::Color plume = kNoColor;
  Visor visor = Visor::None;
};

enum class BowTips { Plain, Caps, Blades, Gems };
struct BowStyle {
  float depth;    // how far the grip bows forward of the string
  bool recurve;   // the tips curl forward past the nocks
  float width;    // of the limb
  engine::Color wood, wood_dark, grip;
  BowTips tips = BowTips::Plain;
  engine::Color tip = kNoColor;
};

enum class BladeShape { Leaf, Spike, Broad, Barbed, Winged, Flame, Trident };
struct SpearStyle {
  engine::Color shaft, shaft_dark, grip, butt;
  BladeShape blade;
  engine::Color metal, metal_dark;
  engine::Color wrap = kNoColor;  // rings bound round the shaft
};

struct ShurikenStyle {
  int points;
  float waist;  // inner radius over outer
  float twist;  // degrees the inner corners lean, for hooked blades
  engine::Color body, edge, hub;
  bool ring = false;
};

enum class AxeBlade { Bearded, Broad, Double, Crescent, Hatchet };
struct AxeStyle {
  engine::Color handle, handle_dark, grip;
  AxeBlade blade;
  engine::Color metal, metal_dark, edge;
};

const HelmetStyle& HelmetStyleOf(int id);
const BowStyle& BowStyleOf(int id);
const SpearStyle& SpearStyleOf(int id);
const ShurikenStyle& ShurikenStyleOf(int id);
const AxeStyle& AxeStyleOf(int id);

}  // namespace content::art
