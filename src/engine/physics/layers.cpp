/*
 * Looks layers up by name and keeps the collision matrix as one 32-bit row per layer, where bit b
 * of row a says whether a and b touch. Both tables are built on first use. The matrix starts full,
 * so pairs collide until SetCollision clears them.
 */
#include "engine/physics/layers.hpp"

#include "engine/core/log.hpp"

namespace engine {

namespace {

// Named layers. 4, 13 and 17 hold loose pieces so content can keep them out of live contacts.
const std::array<std::string, Layers::kCount>& Names() {
  static const std::array<std::string, Layers::kCount> names = [] {
    std::array<std::string, Layers::kCount> n;
    n[0] = "Default";
    n[4] = "PlayerPieces";
    n[8] = "arrow";
    n[9] = "Enemy";
    n[10] = "Ground";
    n[11] = "Shield";
    n[13] = "EnemyPieces";
    n[17] = "LooseWeapon";
    return n;
  }();
  return names;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
  const auto& names = Names();
  for (int i = 0; i < kCount; ++i) {
    // Unnamed layers hold empty strings, which must not match an empty name.
    if (!names[i].empty() && names[i] == name) return i;
  }
  return -1;
}

const std::string& Layers::LayerToName(int layer) {
  // The result is a reference, so the empty answer needs a string that outlives the call.
  static const std::string none;
  return Valid(layer) ? Names()[layer] : none;
}

uint32_t Layers::Mask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (std::string_view name : names) {
    const int layer = NameToLayer(name);
    if (layer < 0) {
      Log::Warn("Layers::Mask: no layer named '", name, "'");
      continue;
    }
    // Enemy (9) and Ground (10) together give 512 + 1024 = 1536.
    mask |= Bit(layer);
  }
  return mask;
}

std::array<uint32_t, Layers::kCount>& Layers::Matrix() {
  static std::array<uint32_t, kCount> matrix = [] {
    std::array<uint32_t, kCount> m;
    m.fill(kAll);
    return m;
  }();
  return matrix;
}

void Layers::SetCollision(int a, int b, bool collide) {
  if (!Valid(a) || !Valid(b)) {
    Log::Warn("Layers::SetCollision: layer out of range (", a, ", ", b, ")");
    return;
  }
  auto& m = Matrix();
  if (collide) {
    // Both rows change together, so Collides gives the same answer whichever layer comes first.
    m[a] |= Bit(b);
    m[b] |= Bit(a);
  } else {
    m[a] &= ~Bit(b);
    m[b] &= ~Bit(a);
  }
}

bool Layers::Collides(int a, int b) {
  if (!Valid(a) || !Valid(b)) return false;
  return (Matrix()[a] & Bit(b)) != 0;
}

void Layers::ResetCollisions() {
  Matrix().fill(kAll);
}

}  // namespace engine
