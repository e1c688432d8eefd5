#pragma once

namespace engine {
class Entity;
class Scene;
class SoundSource;
}  // namespace engine

namespace scenes {

// The sound of a menu screen: a looping music track and a source for the
// interface's effects, with the saved volumes put on both at start.
struct MenuSound {
  engine::SoundSource* music = nullptr;
  engine::SoundSource* effects = nullptr;
};
MenuSound build_menu_sound(engine::Scene& scene, const char* track);

}  // namespace scenes
