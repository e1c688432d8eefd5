#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "scenes/build/ui_builder.h"

namespace engine {
class Button;
class Entity;
class Scene;
}  // namespace engine

namespace game {
class MenuScene;
}

namespace scenes {

// The garage's music, in the player's order: clip names and titles.
struct MenuTrack {
  const char* clip;
  const char* title;
};
inline constexpr MenuTrack kMenuTracks[] = {{"music_city_lights", "City Lights"},
                                            {"music_open_road", "Open Road"},
                                            {"music_night_drive", "Night Drive"},
                                            {"music_country_mile", "Country Mile"}};
inline constexpr int kMenuTrackCount = 4;

// What the builders of the garage menu's panels share.
struct MenuUi {
  engine::Scene& scene;
  UiBuilder& ui;
  game::MenuScene& menu;
  engine::Entity& canvas;  // the panels' canvas
};

// Layout that holds in both orientations: content sits in the screen's middle
// square (1040 × 1040 canvas units fit landscape and portrait alike), and
// what belongs at an edge is pinned to it.
inline constexpr float kMiddle = 1040.0f;

// Moves an element to a point of its parent: `anchor` in 0 ... 1 of the
// parent (0,1 is the top left), `at` an offset from there.
void pin(engine::Entity& e, glm::vec2 anchor, glm::vec2 at, glm::vec2 size);

// A full-width bar along the bottom edge of a screen-sized parent, painted.
engine::Entity& bottom_bar(UiBuilder& ui, engine::Entity& parent, const std::string& name,
                           float height, glm::vec4 colour);

// A screen-sized panel with a shade behind, hidden unless said otherwise.
engine::Entity& menu_panel(MenuUi& m, const std::string& name, glm::vec4 shade, bool shown = false);
// A framed box in the middle of its parent.
engine::Entity& dialog(UiBuilder& ui, engine::Entity& parent, const std::string& name, glm::vec2 at,
                       glm::vec2 size);
// A panel heading pinned to the top middle of a screen-sized parent.
engine::Label& heading(UiBuilder& ui, engine::Entity& panel, const std::string& text);
// A round back button pinned to the top left of a screen-sized parent.
engine::Button& back_button(UiBuilder& ui, engine::Entity& panel, const std::string& name);

// A button that calls ButtonFunction(name) on the menu.
engine::Button& menu_button(MenuUi& m, engine::Entity& parent, const std::string& name,
                            const std::string& function, const std::string& caption, glm::vec2 at,
                            glm::vec2 size, glm::vec4 colour, const std::string& icon = {});

}  // namespace scenes
