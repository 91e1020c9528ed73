#include "game/weapons/PoisonBullets.hpp"

#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace game {
namespace {
constexpr float kLifetime = 4.0f;
constexpr int kShells = 3;
constexpr float kSpread = 1.2f;  // each shell starts up to this far to either side
constexpr float kRise = 2.5f;    // and this far above the burst
constexpr float kPushPerUnit = 300.0f;
}  // namespace

void PoisonBullets::Start() {
  tr = &gameObject();
  world().Destroy(tr.get(), kLifetime);
  const engine::Vec3 burst = tr->transform().position();
  for (int i = 0; i < kShells; ++i) {
    pos = {burst.x + engine::Random::Range(-kSpread, kSpread), burst.y + kRise};
    force = (pos - burst.xy()) * kPushPerUnit;
    engine::GameObject* shell = world().Instantiate(poison_shell, {pos, burst.z}, tr->transform().rotation());
    if (!shell) continue;
    if (auto* body = shell->GetComponent<engine::Rigidbody2D>()) body->AddForce(force);
  }
}

}  // namespace game
