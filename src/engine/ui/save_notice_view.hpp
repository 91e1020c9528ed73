#pragma once
// Says on every screen, for as long as it holds, that this run's progress is not being saved:
// the save cannot be written (a read-only file or folder, a full disk) and the game plays on in
// memory. A small strip along the bottom that takes no presses.
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/world_system.hpp"

namespace engine {

class World;

class SaveNoticeView : public WorldSystem {
 public:
  static constexpr const char* kRoot = "SaveNotice";
  static constexpr const char* kText = "SaveNoticeText";
  static constexpr const char* kMessage = "Progress is not being saved: the save cannot be written";

  explicit SaveNoticeView(World& world) : world_(world) {}

  void BeginFrame() override;

 private:
  void Build();

  World& world_;
  Ref<GameObject> root_;
};

}  // namespace engine
