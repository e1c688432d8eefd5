#pragma once

namespace engine {
class Entity;
class Scene;
class SoundSource;
}  // namespace engine

namespace scenes {

// The sound of a menu screen: a looping music track and a source for the
// interface's effects, with the saved volumes put on both at start.
inline constexpr const char* kMainMenuTrack = "music_country_mile";
inline constexpr const char* kLevelListTrack = "music_open_road";

struct MenuSound {
  engine::SoundSource* music = nullptr;
  engine::SoundSource* effects = nullptr;
};
MenuSound build_menu_sound(engine::Scene& scene, const char* track);

// Composes the menus' music on a worker thread, so opening them later does not
// stall a frame on it (the start-up screen does this behind its curtain).
void prepare_menu_music(engine::Scene& scene);

}  // namespace scenes
