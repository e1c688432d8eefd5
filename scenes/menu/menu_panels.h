#pragma once

namespace engine {
class Entity;
class SoundSource;
}  // namespace engine

namespace scenes {

struct MenuUi;

// The garage menu's own panels. Each builder makes its panel under the
// panels' canvas and fills the menu's fields it owns.
engine::Entity& build_intro_panel(MenuUi& m);                       // 0
engine::Entity& build_main_panel(MenuUi& m, engine::Entity& help);  // 1, with its help panel
engine::Entity& build_settings_panel(MenuUi& m, engine::SoundSource& music,
                                     engine::SoundSource& effects);  // 4
engine::Entity& build_exit_panel(MenuUi& m);                         // 5
engine::Entity& build_help_panel(MenuUi& m);                         // 7
engine::Entity& build_mode_panel(MenuUi& m);                         // 10
engine::Entity& build_traffic_panel(MenuUi& m);                      // 11
engine::Entity& build_privacy_panel(MenuUi& m);                      // 12

}  // namespace scenes
