#include "content/game_content.hpp"

#include "content/scenes/level1_scene.hpp"

namespace content {

void Install(engine::World& world) {
  world.scenes().Register("level1", BuildLevel1);
}

std::vector<ReportSection> ReportSections() { return {}; }

}  // namespace content
