#pragma once
// The shell's persistent objects (background, scene loader, advert timer, music) share one rule:
// the first one made survives scene loads, and a copy held by a scene opened later removes itself.
#include "engine/core/ref.hpp"
#include "engine/core/world.hpp"

namespace game {

// True when `self` is now the live instance; false when it is a copy and is being removed.
// A destroyed world leaves a dead `instance` behind, which counts as none.
template <class T>
bool KeepFirstInstance(T& self, engine::Ref<T>& instance) {
  if (instance && instance.get() != &self) {
    self.world().Destroy(&self.gameObject());
    return false;
  }
  self.world().DontDestroyOnLoad(self.gameObject());
  instance = &self;
  return true;
}

}  // namespace game
