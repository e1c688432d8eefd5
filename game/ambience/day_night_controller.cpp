/*
 * Advances the time of day and derives the sun, ambient light and sky from it. on_start stores the
 * sun's intensity and the scene's ambient light, the bases that later factors multiply, and begins
 * with the day held. While stayDay is set, on_update changes neither the time nor the light; once
 * Staycall clears it, each frame applies night or day and then moves the time on. The fade levels
 * r, g, b and changeskycolor persist between frames, so dawn climbs from wherever the night left
 * them.
 */
#include "game/ambience/day_night_controller.h"

#include "engine/render/light.h"
#include "engine/render/render.h"
#include "game/ambience/day_cycle.h"

namespace game {

using namespace day_cycle;

void DayNightController::Staycall() {
  stayDay = false;
  // The jump to 0.36 takes the time out of the hold window; with the flag cleared alone, the next
  // update would hold the day again.
  currentTimeOfDay = kReleaseAt;
}

engine::Routine DayNightController::release_later() {
  co_await engine::wait(kReleaseDelay);
  Staycall();
}

void DayNightController::Morning() {
  Staycall();
  engine::Render& render = runtime().service<engine::Render>();
  render.set_sky(sky[0]);
  // set_ambient multiplies by these, so they are restored before it is called.
  r = g = b = 1.0f;
  set_ambient();
  changeskycolor = 1.0f;
  changeskyexp = 0.0f;
  render.sky().set_atmosphere_thickness(changeskycolor);
  render.sky().set_exposure(changeskycolor1);
}

void DayNightController::set_ambient() {
  glm::vec4 a = dayAmbient * glm::vec4(r, g, b, 1.0f);
  // The alpha is fixed at 1 whatever the scene's ambient light carried.
  a.a = 1.0f;
  runtime().service<engine::Render>().set_ambient(a);
}

void DayNightController::on_start() {
  stayDay = true;
  sunInitialIntensity = sun->intensity();
  dayAmbient = runtime().service<engine::Render>().ambient();
  engine::SkyMaterial& s = runtime().service<engine::Render>().sky();
  s.set_atmosphere_thickness(changeskycolor);
  s.set_exposure(changeskycolor1);
}

void DayNightController::on_update() {
  // Every frame inside the window schedules its own release; the later ones
  // keep putting the time back to 0.36 as they come due.
  if (in_hold_window(currentTimeOfDay)) {
    stayDay = true;
    start_routine(release_later());
  }
  if (stayDay) return;
  UpdateSun();
  currentTimeOfDay = advance_time(currentTimeOfDay, dt(), secondsInFullDay, timeMultiplier);
}

void DayNightController::UpdateSun() {
  // After the wrap to 0 the small hours go to day() as well. The sun's factor is 0 there, and the
  // ambient light stays dark until the dawn range starts at 0.16.
  if (currentTimeOfDay >= kNight)
    night();
  else
    day();
}

void DayNightController::night() {
  engine::Render& render = runtime().service<engine::Render>();
  // At the default speed of 100, one second of night takes 0.01 off each level, whatever the frame
  // rate.
  float step = fade_step(dt(), speed);
  if (changeskycolor > 0.1f) {
    changeskycolor -= step;
    render.sky().set_atmosphere_thickness(changeskycolor);
    render.sky().set_exposure(changeskycolor);
  }
  if (r >= 0.2f && g >= 0.2f && b >= 0.2f) {
    r -= step, g -= step, b -= step;
    set_ambient();
  }
  if (currentTimeOfDay >= kNightSky) {
    render.set_sky(sky[1]);
    if (changeskyexp < 0.6f) {
      changeskyexp += fade_step(dt(), speed1);
      render.sky().set_exposure(changeskyexp);
    }
  }
}

void DayNightController::day() {
  engine::Render& render = runtime().service<engine::Render>();
  float t = currentTimeOfDay;
  sun->entity().set_local_euler(sun_angles(t));
  if (t >= kDawnExpFrom && t <= kDawnFrom && changeskyexp > 0.0f) {
    changeskyexp -= fade_step(dt(), speed1);
    render.sky().set_exposure(changeskyexp);
  }
  if (t >= kDawnFrom && t <= kDawnTo) {
    render.set_sky(sky[0]);
    float step = fade_step(dt(), speed);
    if (r < 1.0f && g < 1.0f && b < 1.0f) {
      r += step, g += step, b += step;
      set_ambient();
    }
    if (changeskycolor < 1.0f) {
      changeskycolor += step;
      render.sky().set_atmosphere_thickness(changeskycolor);
      render.sky().set_exposure(changeskycolor);
    }
  }
  sun->set_intensity(sun_intensity_factor(t) * sunInitialIntensity);
}

}  // namespace game
