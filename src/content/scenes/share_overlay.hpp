#pragma once
// The share's own layer over every screen that offers it: the watermark the shared picture
// carries and the notice shown afterwards.
#include "engine/core/world.hpp"
#include "game/shell/My_NativeShare.hpp"

namespace content {

game::My_NativeShare& AddShareOverlay(engine::World& world);

}  // namespace content
