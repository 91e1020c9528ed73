#pragma once
// The looks of every shop item, by item number. Each kind is one drawing with parameters, so
// items differ in shape and colour and the lists stay data. An id outside its list draws item 0;
// item 0 of each kind is the starting look (bare head, plain bow and the weapons of weapon_art).
#include "content/art/character_art.hpp"

namespace content::art {

enum class GearKind { Helmet, Bow, Spear, Shuriken, Axe };
inline constexpr int kHelmetCount = 36, kBowCount = 11, kSpearCount = 14, kShurikenCount = 10, kAxeCount = 5;
int GearCount(GearKind kind);

SpritePtr HelmetLook(int id);      // in the head's frame, like Head() (the template's position is its offset on the head)
SpritePtr BowLook(int id);         // like Bow(): grip at the origin
SpritePtr SpearShaftLook(int id);  // like SpearShaft()
SpritePtr SpearBladeLook(int id);  // like SpearBlade()
SpritePtr ShurikenLook(int id);    // like Shuriken()
SpritePtr AxeHandleLook(int id);   // like AxeHandle()
SpritePtr AxeHeadLook(int id);     // like AxeHead()
SpritePtr GearIcon(GearKind kind, int id);  // the shop's picture, in the unit square like the slot icons

}  // namespace content::art
