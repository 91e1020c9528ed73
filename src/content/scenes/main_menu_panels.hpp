#pragma once
// The main menu's pop-ups, each returned hidden: the settings screen, the statistics, the exit
// question, the free-coins notice and the privacy preferences.
#include "engine/core/ref.hpp"
#include "engine/core/world.hpp"
#include "game/shell/ButtonSound.hpp"
#include "game/shell/ExitScript2.hpp"
#include "game/shell/GameSettings.hpp"
#include "game/shell/MainMenu.hpp"
#include "game/shell/MainMenuStatistics.hpp"

namespace content {

engine::GameObject& AddSettingsPanel(engine::World& world, engine::GameObject& canvas,
                                     engine::Ref<game::ButtonSound> sound, game::GameSettings& settings);
engine::GameObject& AddStatisticsPanel(engine::World& world, engine::GameObject& canvas,
                                       engine::Ref<game::ButtonSound> sound, game::MainMenuStatistics& statistics);
// "ExitYes" leaves the game after the click; "ExitNo" closes the panel and re-arms the back key.
engine::GameObject& AddExitPanel(engine::World& world, engine::GameObject& canvas,
                                 engine::Ref<game::ButtonSound> sound, game::ExitScript2& back_key);
engine::GameObject& AddCoinsPanel(engine::World& world, engine::GameObject& canvas,
                                  engine::Ref<game::ButtonSound> sound);
// The personalised-adverts switch ("PersonalisedAds"), "Submit" (stores it and closes),
// "PrivacyPolicy" (the policy page) and "PrivacyBack".
engine::GameObject& AddPrivacyPanel(engine::World& world, engine::GameObject& canvas,
                                    engine::Ref<game::ButtonSound> sound, game::MainMenu& menu);

}  // namespace content
