#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {
class Button;
class Entity;
class Image;
class Label;
class Minimap;
class Slider;
class Vehicle;
}  // namespace engine

namespace scenes {

class UiBuilder;

// The city mission's driving screen, anchored to the screen's edges so it
// holds in landscape and in portrait: the game's buttons (engine, mirrors,
// music, map, input mode, drag, opacity, pause, links), the truck's two
// control layouts, the speed read-outs, the fuel gauge, the minimap and
// direction signs, and the panels (music, pause, toll, fuel, failure,
// completion with its unlock marker, victory, loading). Buttons are made here
// and wired by the scene.
struct CityHud {
  engine::Entity* control_buttons = nullptr;  // the game's own
  engine::Entity* drive_controls = nullptr;   // the truck's
  engine::Entity* controls[2] = {nullptr, nullptr};
  engine::Entity* map_panel = nullptr;  // the minimap's panel, moved by the map button
  engine::Minimap* minimap = nullptr;
  engine::Entity* kmh = nullptr;
  engine::Entity* kph = nullptr;
  engine::Label* level_text = nullptr;
  engine::Label* distance = nullptr;         // the way's remaining length
  engine::Entity* distance_badge = nullptr;  // hidden until a scene has a way to show
  engine::Label* mode_caption = nullptr;
  engine::Label* notice = nullptr;          // a word to the driver, shown for a while
  engine::Entity* hitch_message = nullptr;  // "TRAILER ATTACHED"
  engine::Entity* signs[3] = {nullptr, nullptr, nullptr};  // left, right, straight
  engine::Entity* fuel_gauge = nullptr;
  engine::Entity* mirror_frames[2] = {nullptr, nullptr};  // right, left

  engine::Entity* engine_start = nullptr;
  engine::Entity* map_button = nullptr;
  std::vector<engine::Entity*> faded;  // the buttons the opacity slider fades
  engine::Slider* opacity = nullptr;
  // Named buttons: "EngineStart", "EngineStop", "sidemirror", "music", "Map",
  // "InputMode", "DragUp", "DragDown", "Opacity", "Pause", "Site", "Trucks", "Bus",
  // "Resume", "PauseRestart", "PauseHome", "musicpuse", "musicresume", "nextmusic",
  // "previousmusic", "TollPay", "TollFree", "FuelBuy", "FuelFree", "FuelClose",
  // "FailRestart", "FailHome", "Replay", "Next", "Home".
  std::vector<std::pair<std::string, engine::Button*>> buttons;
  engine::Button* button(const std::string& name) const;

  engine::Entity* music_panel = nullptr;
  engine::Entity* music_stopped = nullptr;
  engine::Entity* music_playing = nullptr;
  engine::Entity* pause_panel = nullptr;
  engine::Entity* toll_panel = nullptr;
  engine::Label* toll_coins = nullptr;
  engine::Label* toll_message = nullptr;
  engine::Entity* fuel_panel = nullptr;
  engine::Entity* fuel_panel_gauge = nullptr;
  engine::Label* fuel_coins = nullptr;
  engine::Label* fuel_message = nullptr;
  engine::Entity* fail_panel = nullptr;
  engine::Label* fail_reason = nullptr;
  engine::Entity* complete_panel = nullptr;
  engine::Entity* complete_box = nullptr;  // the panel's box, for what the scene adds
  engine::Label* reward = nullptr;
  engine::Label* total = nullptr;
  engine::Entity* victory_panel = nullptr;
  engine::Entity* loading_panel = nullptr;
};

// The minimap's road colour.
inline constexpr glm::vec4 kMapRoad{0.82f, 0.84f, 0.86f, 1};

// A rectangle of the minimap's drawing: its middle and size on the ground (x, z).
struct MapRect {
  std::string name;
  glm::vec2 at{0.0f}, size{0.0f};
  glm::vec4 colour{1.0f};
};

// What the HUD calls a level and its outcome, and what its finish panel holds.
struct HudWords {
  std::string level = "MISSION";
  std::string failed = "MISSION FAILED";
  std::string complete = "MISSION COMPLETE";
  std::string next = "NEXT MISSION";
  bool coins = true;           // the finish panel's reward and total rows
  bool mission_unlock = true;  // the finish panel carries the career's unlock marker
};

// The word a player reads under a round icon button of the driving screen.
void word_under(UiBuilder& ui, engine::Entity& button, const std::string& word, float size);

// Keeps a button above the steering on whichever side the shown control layout
// puts it: `offset` is from the bottom-left corner in layout A and mirrored
// from the bottom-right in layout B.
void keep_over_steering(const CityHud& hud, engine::Entity& button, glm::vec2 offset,
                        glm::vec2 size);

CityHud build_city_hud(UiBuilder& ui, engine::Vehicle& truck, const std::vector<MapRect>& map,
                       const HudWords& words);

}  // namespace scenes
