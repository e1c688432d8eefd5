#pragma once
#include <glm/glm.hpp>

#include "engine/render/sky_material.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/list.h"
#include "engine/runtime/ref.h"

namespace engine {
class Light;
}

namespace game {

// A looping day: the sun turns through the sky and fades in at dawn and out
// at dusk, the ambient light darkens and brightens, and the day and night
// skies swap with their exposure and haze faded. The day is held from the
// start, and again at 0.3 every day, until Staycall lets it go at 0.36; from
// the hold the script lets itself go 2.5 s later. The ambient fades work on
// the scene's own ambient light: r, g, b = 1 is the scene's day as it was
// built, so nightfall only ever darkens it.
class DayNightController : public engine::Behaviour {
 public:
  engine::Ref<engine::Light> sun;
  float secondsInFullDay = 120.0f;
  float currentTimeOfDay = 0.0f;  // 0.25 sunrise, 0.5 noon, 0.75 sunset
  float timeMultiplier = 1.0f;
  float sunInitialIntensity = 0.0f;  // read from the sun at start
  float r = 1.0f, g = 1.0f, b = 1.0f;
  float speed = 100.0f;   // divisor of the ambient and haze fades
  float speed1 = 100.0f;  // divisor of the exposure fades
  float changeskycolor = 1.0f;
  float changeskycolor1 = 1.5f;
  float changeskyexp = 0.0f;
  engine::List<engine::SkyPtr> sky;  // [0] day, [1] night
  bool stayDay = false;

  static constexpr double kReleaseDelay = 2.5;  // seconds from the hold to Staycall

  void Staycall();
  // The morning button: Staycall, with the day's sky and light back at once
  // (from the night, whose sky and dark would otherwise wait for the dawn).
  void Morning();

  void on_start() override;
  void on_update() override;

 private:
  void UpdateSun();
  void night();
  void day();
  engine::Routine release_later();
  void set_ambient();

  glm::vec4 dayAmbient{1.0f};  // the scene's ambient light at start
};

}  // namespace game
