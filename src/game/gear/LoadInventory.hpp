#pragma once
// Fills the inventory and the lifetime statistics from the save, once per run, on the first
// frame of whichever scene opens first (the start-up scene, or a battle opened directly).
#include "engine/core/component.hpp"

namespace game {

class LoadInventory : public engine::Component {
 public:
  void Start() override;

  // Reads every inventory key, repairing values no list can hold and writing the repair back.
  static void LoadPlayerGoods();
  // Tests load again into a fresh save.
  static void ForgetLoaded() { loaded_ = false; }

 private:
  static inline bool loaded_ = false;
};

}  // namespace game
