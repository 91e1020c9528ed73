#pragma once
// Hands each frame's touches to the interface before any component updates, so a press on a
// button is marked as over the interface and never reaches the battlefield. Create it after
// the Input system: systems begin frames in the order they were made.
#include "engine/core/world_system.hpp"

namespace engine {

class World;

class UiInputBridge : public WorldSystem {
 public:
  explicit UiInputBridge(World& world);
  void BeginFrame() override;

 private:
  World& world_;
};

}  // namespace engine
