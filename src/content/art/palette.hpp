/*
 * Holds the shared colours as compile-time constants, which the drawing code reads directly. Being
 * inline, each has one definition however many sources include this header. The landscape pictures
 * write out their own colours, so a change here does not reach them.
 */
#pragma once
// The game's colours, so characters, weapons and scenery share one look.
#include "engine/core/math.hpp"

namespace content::palette {
using engine::Color;

// Channels are given from 0 to 255, and a colour with no fourth argument is used as opaque.
inline constexpr Color kSkin = Color::Rgb(236, 188, 150);
inline constexpr Color kSkinShade = Color::Rgb(205, 150, 115);
inline constexpr Color kOutline = Color::Rgb(40, 30, 28);
// Each fighter's colours come as a set of tunic, darker tunic and hood; change the three together
// to keep the shading matched.
inline constexpr Color kPlayerTunic = Color::Rgb(62, 124, 70);
inline constexpr Color kPlayerTunicDark = Color::Rgb(42, 88, 50);
inline constexpr Color kPlayerHood = Color::Rgb(50, 100, 58);
inline constexpr Color kEnemyTunic = Color::Rgb(160, 52, 48);
inline constexpr Color kEnemyTunicDark = Color::Rgb(112, 34, 32);
inline constexpr Color kEnemyHood = Color::Rgb(128, 40, 38);
// Spearmen in ochre and swordsmen in steel blue: each kind reads apart from the red archers.
inline constexpr Color kSpearmanTunic = Color::Rgb(196, 146, 44);
inline constexpr Color kSpearmanTunicDark = Color::Rgb(138, 100, 28);
inline constexpr Color kSpearmanHood = Color::Rgb(92, 70, 40);
// The fur hat's crown repeats these numbers in a constant of its own, so it does not follow a
// change made here.
inline constexpr Color kSwordsmanTunic = Color::Rgb(70, 96, 150);
inline constexpr Color kSwordsmanTunicDark = Color::Rgb(46, 64, 104);
inline constexpr Color kSwordsmanHood = Color::Rgb(150, 156, 166);
inline constexpr Color kTrousers = Color::Rgb(96, 74, 54);
inline constexpr Color kBoots = Color::Rgb(58, 40, 30);
inline constexpr Color kBelt = Color::Rgb(70, 48, 30);
inline constexpr Color kBuckle = Color::Rgb(214, 180, 80);
// The mage's staff uses the dark tone for its pole and this one for the orb's holder, so the two
// need to stay distinguishable.
inline constexpr Color kWood = Color::Rgb(140, 92, 50);
inline constexpr Color kWoodDark = Color::Rgb(96, 60, 32);
inline constexpr Color kShaft = Color::Rgb(198, 160, 110);
inline constexpr Color kSteel = Color::Rgb(190, 196, 204);
inline constexpr Color kSteelDark = Color::Rgb(120, 126, 136);
inline constexpr Color kFletchRed = Color::Rgb(200, 50, 44);
inline constexpr Color kFletchWhite = Color::Rgb(240, 236, 226);
inline constexpr Color kString = Color::Rgb(236, 230, 210);
inline constexpr Color kEye = Color::Rgb(30, 24, 22);
// The two ends of the gradient in Sky: the highest band has exactly this colour and the lowest
// exactly the next.
inline constexpr Color kSkyTop = Color::Rgb(86, 140, 206);
inline constexpr Color kSkyBottom = Color::Rgb(196, 222, 240);
// Grass and dirt each pair a surface colour with a darker one for detail, the blades and the spots
// in GroundStrip.
inline constexpr Color kGrass = Color::Rgb(92, 156, 64);
inline constexpr Color kGrassDark = Color::Rgb(70, 126, 50);
inline constexpr Color kDirt = Color::Rgb(120, 88, 58);
inline constexpr Color kDirtDark = Color::Rgb(92, 66, 44);
inline constexpr Color kStone = Color::Rgb(128, 124, 118);
inline constexpr Color kStoneDark = Color::Rgb(94, 90, 86);
inline constexpr Color kBlood = Color::Rgb(170, 16, 20);
inline constexpr Color kSpark = Color::Rgb(255, 220, 120);
inline constexpr Color kGold = Color::Rgb(246, 196, 60);

// The battle's and the duel's boards and buttons.
inline constexpr Color kBoard = Color::Rgb(120, 84, 52);
inline constexpr Color kButtonBlue = Color::Rgb(60, 112, 176);
inline constexpr Color kButtonRed = Color::Rgb(190, 62, 50);

}  // namespace content::palette
