#pragma once
#include <vector>

namespace engine {
class Button;
class Entity;
class Image;
class Label;
class Minimap;
class SoundSource;
class Vehicle;
}  // namespace engine

namespace scenes {

struct DistrictLayout;
class UiBuilder;

// The driving screen over the level: the game's own buttons (pause, control
// mode), the truck's on-screen controls (steering buttons or wheel, pedals,
// handbrake, indicators, hazard lights, horn, camera, speed), the minimap,
// the level number, the pause and level-complete panels and the loading
// curtain. Buttons are made here and wired by the scene.
struct Hud {
  engine::Entity* control_buttons = nullptr;  // the game's own
  engine::Entity* drive_controls = nullptr;   // the truck's
  engine::Entity* minimap_panel = nullptr;
  engine::Entity* attached_message = nullptr;  // "TRAILER ATTACHED", hidden
  engine::Entity* delivered_banner = nullptr;  // "DELIVERED", hidden
  engine::Minimap* minimap = nullptr;
  engine::Label* level_number = nullptr;

  engine::Button* pause = nullptr;
  engine::Button* control_mode = nullptr;
  engine::Button* left_indicator = nullptr;
  engine::Button* right_indicator = nullptr;
  engine::Button* hazard = nullptr;
  engine::Button* horn = nullptr;
  engine::Button* camera = nullptr;
  engine::Image* left_indicator_image = nullptr;
  engine::Image* right_indicator_image = nullptr;

  engine::Entity* pause_panel = nullptr;
  engine::Entity* pause_box = nullptr;
  engine::Button* resume = nullptr;
  engine::Button* pause_restart = nullptr;
  engine::Button* pause_home = nullptr;

  engine::Entity* complete_panel = nullptr;
  engine::Label* level_reward = nullptr;
  engine::Label* total_reward = nullptr;
  engine::Entity* next = nullptr;
  engine::Button* next_button = nullptr;
  engine::Button* complete_restart = nullptr;
  engine::Button* complete_home = nullptr;
  engine::SoundSource* reward_jingle = nullptr;

  std::vector<engine::Entity*> loadings;
};

Hud build_hud(UiBuilder& ui, engine::Vehicle& truck, const DistrictLayout& district);

}  // namespace scenes
