#pragma once
// The platform services of a world: adverts, device facilities and the web. Fakes until the
// program installs its own (desktop ones in a window), so tests never open a browser.
#include <memory>

#include "engine/core/world_system.hpp"
#include "engine/services/advert_service.hpp"
#include "engine/services/device_service.hpp"
#include "engine/services/web_service.hpp"

namespace engine {

class World;

class Services : public WorldSystem {
 public:
  explicit Services(World& world);
  ~Services() override;

  void SetAdverts(std::unique_ptr<AdvertService> adverts) { adverts_ = std::move(adverts); }
  void SetDevice(std::unique_ptr<DeviceService> device) { device_ = std::move(device); }
  void SetWeb(std::unique_ptr<WebService> web) { web_ = std::move(web); }
  AdvertService& adverts() { return *adverts_; }
  DeviceService& device() { return *device_; }
  WebService& web() { return *web_; }

  // Services run on real time, so adverts count down while the game is paused.
  void BeginFrame() override;

 private:
  World& world_;
  std::unique_ptr<AdvertService> adverts_;
  std::unique_ptr<DeviceService> device_;
  std::unique_ptr<WebService> web_;
};

}  // namespace engine
