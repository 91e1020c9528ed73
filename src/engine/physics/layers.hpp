#pragma once
// The 32 object layers: names, masks for queries, and which pairs of layers touch each other.
// The collision matrix is shared by every world; content sets it once at start-up.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
 public:
  static constexpr int kCount = 32;
  static constexpr uint32_t kAll = 0xFFFFFFFFu;

  // -1 for a name no layer has.
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed layer.
  static const std::string& LayerToName(int layer);
  // Unknown names are logged and left out of the mask.
  static uint32_t Mask(std::initializer_list<std::string_view> names);
  static uint32_t Bit(int layer) { return Valid(layer) ? 1u << layer : 0u; }

  static void SetCollision(int a, int b, bool collide);
  static bool Collides(int a, int b);
  // Every layer touches every other again.
  static void ResetCollisions();

 private:
  static bool Valid(int layer) { return layer >= 0 && layer < kCount; }
  static std::array<uint32_t, kCount>& Matrix();
};

}  // namespace engine
