#pragma once
// The scenes a run opened, each with the first frame it ran: the first scene at frame 0, then
// every load (a reload of the same scene too), for the run report.
#include <string>
#include <vector>

#include "engine/core/world_system.hpp"

namespace engine {
class World;
}

namespace app {

class SceneHistory : public engine::WorldSystem {
 public:
  struct Visit {
    long frame = 0;
    std::string scene;
  };

  explicit SceneHistory(engine::World& world) : world_(world) {}

  void OnSceneLoading() override;
  void BeginFrame() override { NameTheLatest(); }
  const std::vector<Visit>& visits();

 private:
  // A load tells its systems before the world takes the new scene's name.
  void NameTheLatest();

  engine::World& world_;
  std::vector<Visit> visits_;
};

}  // namespace app
