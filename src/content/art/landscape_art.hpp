#pragma once
// The background pictures of the settings: whole landscapes behind the menu and the battles,
// in world units around the camera's view, their foreground meeting the ground at `ground_y`.
#include <vector>

#include "content/art/character_art.hpp"

namespace content::art {

SpritePtr MeadowLandscape(float ground_y);   // summer day: green hills, trees, a castle far off
SpritePtr SunsetLandscape(float ground_y);   // evening: snow peaks against an orange sky, pines
SpritePtr NightLandscape(float ground_y);    // moonlit hills, stars, a castle with lit windows
SpritePtr WinterLandscape(float ground_y);   // pale winter day: snowy hills and firs, snowfall

// The four pictures in the settings' order (picture 1 first) on the battle's ground line, built
// once per run.
const std::vector<SpritePtr>& BackgroundPictures();

}  // namespace content::art
