/*
 * Lays the body art of all character kinds end to end in one table, beside a frozen copy of each
 * picture, and pads a character's sprite list so that its indices match that table.
 */
#include "content/templates/body_looks.hpp"

#include "content/art/enemy_art.hpp"
#include "content/art/frozen_art.hpp"
#include "content/art/mage_art.hpp"

namespace content {
namespace {
constexpr BodyKind kKinds[] = {BodyKind::enemy_archer, BodyKind::flying_enemy, BodyKind::player_archer,
                              BodyKind::spearman,     BodyKind::swordsman,    BodyKind::mage};

std::vector<art::SpritePtr> ArtOf(BodyKind kind) {
  switch (kind) {
    case BodyKind::enemy_archer: return art::ArcherBody(art::EnemyOutfit());
    case BodyKind::flying_enemy: return art::FlyingEnemyBody();
    case BodyKind::player_archer: return art::ArcherBody(art::PlayerOutfit());
    case BodyKind::spearman: return art::ArcherBody(art::SpearmanOutfit());
    case BodyKind::swordsman: return art::ArcherBody(art::SwordsmanOutfit());
    case BodyKind::mage: return art::MageBody();
  }
  return {};
}
}  // namespace

const BodyLooks& BodyLookTable() {
  static const BodyLooks table = [] {
    BodyLooks t;
    for (BodyKind kind : kKinds) {
      // Taken before the kind's art is added, so it is the index of its first picture. Both lists
      // grow together, which keeps normal and ice aligned.
      t.first[static_cast<size_t>(kind)] = t.normal.size();
      for (const art::SpritePtr& look : ArtOf(kind)) {
        t.normal.push_back(look);
        t.ice.push_back(art::Frozen(look));
      }
    }
    return t;
  }();
  return table;
}

std::vector<engine::Ref<engine::SpriteRenderer>> BodySprites(BodyKind kind,
                                                             const std::vector<engine::SpriteRenderer*>& parts) {
  // Starts with as many empty references as there are looks before the run: if it begins at 7, the
  // first part lands at index 7. A null part still takes its slot.
  std::vector<engine::Ref<engine::SpriteRenderer>> sprites(BodyLookTable().first[static_cast<size_t>(kind)]);
  for (engine::SpriteRenderer* part : parts) sprites.emplace_back(part);
  return sprites;
}

}  // namespace content
