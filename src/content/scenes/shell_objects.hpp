#pragma once
#include "engine/core/world.hpp"

namespace content {

// The music object a scene holds; the first one made keeps playing across scene loads.
void AddBackgroundMusic(engine::World& world);
// The inventory loader; every scene a run can open first holds one, and only the first loads.
void AddInventoryLoader(engine::World& world);
// The chosen background picture on the "Sky" layer; the first one made stays for the run.
void AddBackground(engine::World& world);
// The scene loader, the advert timer and the advert service's start-up: what a run needs
// whichever scene it opens first. The first of each stays for the run.
void AddShellServices(engine::World& world);
// The camera, the plain sky with the background picture, and the ground: the landscape behind
// the shell's screens.
void AddLandscape(engine::World& world);
// What every screen of the shell holds: the inventory loader (first, so what starts later reads
// loaded values), the landscape, the music and the shell services.
void AddShellScene(engine::World& world);
// What every fighting scene holds: the battlefield, the music, the inventory loader and the
// shell services.
void AddFightScene(engine::World& world);

}  // namespace content
