#pragma once

namespace engine {
class Entity;
}

namespace scenes {

struct MenuUi;

// The profile panel (6): the name field, the two gender marks, the picture
// and its chooser, save and the not-complete notice; and the profile script,
// which also fills the name and picture on the main menu and the job panel.
engine::Entity& build_profile_panel(MenuUi& m, engine::Entity& main_panel,
                                    engine::Entity& menu_name, engine::Entity& menu_picture,
                                    engine::Entity& job_name, engine::Entity& job_picture);

}  // namespace scenes
