#pragma once
// One table of body looks, normal and frozen, shared by every character: a freeze swaps each
// body sprite for the ice look at its own index. Each kind of character owns a run of indices;
// its list of body sprites leaves the slots before its run empty.
#include <array>
#include <vector>

#include "content/art/character_art.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/sprite_renderer.hpp"

namespace content {

enum class BodyKind { enemy_archer, flying_enemy, player_archer, spearman, swordsman, mage };

struct BodyLooks {
  std::vector<art::SpritePtr> normal, ice;
  std::array<size_t, 6> first{};  // where each kind's run starts
};
const BodyLooks& BodyLookTable();

// A kind's body sprites, in its art's order, placed at its run of the table.
std::vector<engine::Ref<engine::SpriteRenderer>> BodySprites(BodyKind kind,
                                                             const std::vector<engine::SpriteRenderer*>& parts);

}  // namespace content
