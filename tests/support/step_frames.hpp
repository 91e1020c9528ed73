#pragma once
// Long stretches of simulated time, drawn as a test looks at them: only the last frame of a
// stretch builds its draw list. Nothing but drawing happens in the render phase, so the run
// plays the same, and the list after the stretch is the one its last frame built.
#include "engine/core/world.hpp"
#include "engine/scene/render_system.hpp"

namespace testsupport {

inline void StepFrames(engine::World& world, int count, float dt) {
  if (count <= 0) return;
  engine::RenderSystem& render = world.System<engine::RenderSystem>();
  const bool every_frame = render.drawsEveryFrame();
  render.SetDrawEveryFrame(false);
  for (int i = 1; i < count; ++i) world.Tick(dt);
  render.SetDrawEveryFrame(every_frame);
  world.Tick(dt);
}

}  // namespace testsupport
