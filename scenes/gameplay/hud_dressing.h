#pragma once
#include <vector>

namespace engine {
class SoundSource;
class Entity;
class Scene;
class Slider;
}  // namespace engine

namespace game {
class AudioSystem;
class BannerAds1;
class OpacityControl1;
class OpacityDrag;
class PanelOpacityController;
class buttonAlpha;
}  // namespace game

namespace scenes {

// The driving screen's parts the opacity scripts work on.
struct HudAnchors {
  engine::Entity* steering = nullptr;     // the on-screen wheel
  engine::Entity* minimap = nullptr;      // a panel with its own image
  std::vector<engine::Entity*> pedals;    // each with an image
  engine::Entity* pause_panel = nullptr;  // the shaded screen, faded to see the yard
  engine::Entity* pause_box = nullptr;    // the box on it, where the sliders go
  engine::SoundSource* music = nullptr;   // the leads of the two mixer groups
  engine::SoundSource* effects = nullptr;
  engine::Entity* pause_button = nullptr;
  std::vector<engine::Entity*> result_panels;  // level complete, level failed
};

struct HudDressing {
  game::PanelOpacityController* steering = nullptr;
  game::OpacityDrag* minimap = nullptr;
  game::buttonAlpha* pedals = nullptr;
  engine::Slider* pedal_opacity = nullptr;
  game::OpacityControl1* peek = nullptr;
  game::AudioSystem* volumes = nullptr;
  engine::Slider* peek_slider = nullptr;
  std::vector<game::BannerAds1*> results;
};

// See-through controls for a screen full of them:
// - the wheel turns half see-through while it is held and glides back after;
// - the minimap fades away under a finger dragged over it (to see the road it
//   covers) and comes back as slowly once let go;
// - a pause-panel slider sets how strongly the pedals show;
// - a second slider lets the player look through the pause panel at the yard
//   while dragging it, the panel coming back on release;
// - a result panel hides the pause button when it shows: the level is over.
HudDressing dress_hud(engine::Scene& scene, const HudAnchors& at);

inline constexpr float kSteeringHeldOpacity = 0.5f;

}  // namespace scenes
