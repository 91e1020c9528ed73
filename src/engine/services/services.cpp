/*
 * Starts a world with fakes for all three services, then passes each frame's unscaled time step to
 * adverts, device and web in turn. BeginFrame dereferences each pointer, so a replacement must not
 * be null.
 */
#include "engine/services/services.hpp"

#include "engine/core/world.hpp"
#include "engine/services/fake_adverts.hpp"
#include "engine/services/fake_device.hpp"
#include "engine/services/fake_web.hpp"

namespace engine {

Services::Services(World& world)
    : world_(world),
      adverts_(std::make_unique<FakeAdverts>()),
      device_(std::make_unique<FakeDevice>()),
      web_(std::make_unique<FakeWeb>()) {}

Services::~Services() = default;

void Services::BeginFrame() {
  const float dt = world_.time().unscaledDeltaTime;
  adverts_->Update(dt);
  device_->Update(dt);
  web_->Update(dt);
}

}  // namespace engine
