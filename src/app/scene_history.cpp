#include "app/scene_history.hpp"

#include "engine/core/world.hpp"

namespace app {

void SceneHistory::OnSceneLoading() {
  NameTheLatest();
  // Loads happen at start-up (no frame yet) or at the end of a frame; either way frameCount is
  // the index of the first frame the new scene runs, since the first Tick is frame 0.
  visits_.push_back({world_.time().frameCount, ""});
}

void SceneHistory::NameTheLatest() {
  if (!visits_.empty() && visits_.back().scene.empty()) visits_.back().scene = world_.sceneName();
}

const std::vector<SceneHistory::Visit>& SceneHistory::visits() {
  NameTheLatest();
  return visits_;
}

}  // namespace app
