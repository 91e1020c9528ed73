/*
 * Asks the shared advert service whether it is ready and initialises it only if not.
 */
#include "game/shell/init.hpp"

#include "engine/core/world.hpp"
#include "engine/services/services.hpp"

namespace game {

void init::Start() {
  engine::AdvertService& adverts = world().System<engine::Services>().adverts();
  if (!adverts.IsInitialized()) adverts.Initialize();
}

}  // namespace game
