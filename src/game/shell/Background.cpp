/*
 * Keeps a single background object and shows the picture whose number is in GlobalVariables.
 * Changing it updates the global and the save first, then redraws from the global, so the three
 * agree.
 */
#include "game/shell/Background.hpp"

#include "engine/core/game_object.hpp"
#include "engine/storage/player_prefs.hpp"
#include "game/shell/KeepFirstInstance.hpp"
#include "game/state/GlobalVariables.hpp"

namespace game {

void Background::Awake() {
  if (!KeepFirstInstance(*this, instance)) return;
  created = true;
  if (!sprite_renderer) sprite_renderer = gameObject().GetComponent<engine::SpriteRenderer>();
}

void Background::ChangeBackground() {
  int id = GlobalVariables::background_id + 1;
  // Ids run from 0 to the number of pictures: with four, 3 becomes 4 and 4 becomes 0. With none,
  // the id stays 0.
  if (id > static_cast<int>(background_sprites.size())) id = 0;
  GlobalVariables::background_id = id;
  engine::PlayerPrefs::SetInt("background_id", id);
  SetBackground();
}

void Background::SetBackground() {
  if (!sprite_renderer) return;
  const int id = GlobalVariables::background_id;
  if (id == 0) {
    sprite_renderer->sprite = nullptr;
  } else if (id >= 1 && id <= static_cast<int>(background_sprites.size())) {
    sprite_renderer->sprite = background_sprites[id - 1];
  }
}

std::string Background::Label() {
  return GlobalVariables::background_id == 0 ? "OFF" : std::to_string(GlobalVariables::background_id);
}

}  // namespace game
