#pragma once
// Icons of the shell's screens (settings switches, consent check box), in unit squares (0..1)
// like the interface kit's own.
#include <memory>

#include "engine/render/vector_sprite.hpp"

namespace content::ui {

std::shared_ptr<const engine::VectorSprite> EnvelopeSprite(bool on);
// The two aiming tips: trajectory dots, and the guide line.
std::shared_ptr<const engine::VectorSprite> TrajectoryDotsSprite();
std::shared_ptr<const engine::VectorSprite> GuideLineSprite();
// A small framed landscape, for the background switch.
std::shared_ptr<const engine::VectorSprite> PictureSprite();
// A bow, for the player-side switch.
std::shared_ptr<const engine::VectorSprite> BowSprite();
std::shared_ptr<const engine::VectorSprite> CheckSprite();
// The menu's link buttons: rate the game, the maker's other apps, share, privacy.
std::shared_ptr<const engine::VectorSprite> StarSprite();
std::shared_ptr<const engine::VectorSprite> AppsSprite();
std::shared_ptr<const engine::VectorSprite> ShareSprite();
std::shared_ptr<const engine::VectorSprite> ShieldSprite();
// The shop: a padlock over a locked item, and the shop's own button.
std::shared_ptr<const engine::VectorSprite> PadlockSprite();
std::shared_ptr<const engine::VectorSprite> ShopSprite();

}  // namespace content::ui
