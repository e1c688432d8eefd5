/*
 * Sets up a city scene's daylight and builds the truck the player drives in it. The truck passes
 * through a fixed chain: the builder makes the vehicle, the city look and worn paint dress it, its
 * rating is applied, and an engine hum is tied to the vehicle's sound callback. It is returned
 * hidden, so the caller has to show it.
 */
#include "scenes/build/player_truck.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/sound_source.h"
#include "engine/kit/vehicle.h"
#include "engine/physics/layers.h"
#include "engine/render/light.h"
#include "engine/render/render.h"
#include "engine/render/sky_material.h"
#include "engine/runtime/scene.h"
#include "scenes/build/city_trucks.h"
#include "scenes/build/shapes.h"
#include "scenes/build/truck_builder.h"
#include "scenes/build/truck_rating.h"
#include "scenes/build/worn_paint.h"

namespace scenes {

namespace {

// Where the trucks wait, hidden, until the scene shows the chosen one.
constexpr glm::vec3 kTruckPark{0.0f, 0.0f, -1900.0f};

}  // namespace

void city_daylight(engine::Scene& scene, float haze) {
  auto& render = scene.runtime().service<engine::Render>();
  render.set_sky(engine::SkyMaterial::day());
  render.set_ambient({0.44f, 0.46f, 0.5f, 1.0f});
  render.fog().on = true;
  render.fog().colour = {0.74f, 0.8f, 0.87f};
  render.fog().density = haze;
  engine::Entity& sun = scene.create("Sun");
  sun.set_euler({50.0f, 140.0f, 0.0f});
  auto& light = sun.add<engine::Light>();
  light.set_intensity(1.1f);
  light.shadows = engine::ShadowMode::soft;
}

engine::Vehicle& player_truck(Shapes& s, int index) {
  // Names count from 1 while indexes count from 0, so index 4 is "Truck5". It waits at x = 48, as
  // trucks are parked 12 apart to keep them from overlapping.
  engine::Vehicle& v = TruckBuilder::truck(s.scene(), "Truck" + std::to_string(index + 1),
                                           kTruckPark + glm::vec3(index * 12.0f, 0, 0));
  engine::Entity& t = v.entity();
  t.set_tag("Player");
  t.set_layer(engine::Layers::kPlayer);
  std::vector<engine::Entity*> wheels;
  for (const auto& w : v.wheels) wheels.push_back(w.visual.get());
  CityTrucks::look(s, t, index, wheels);
  // The paint in use and the engine, governor and weight its data sheet gives.
  WornPaint::dress(t);
  rate_city_truck(v, index);
  auto& hum = t.add<engine::SoundSource>();
  hum.set_clip("engine_hum");
  hum.set_loop(true);
  hum.play_when_shown = true;
  engine::Ref<engine::SoundSource> hum_ref(hum);
  // The callback may outlive the hum, so it holds a Ref and checks it on each call instead of
  // keeping a bare pointer.
  v.on_engine_sound = [hum_ref](float revs, float volume) {
    if (engine::SoundSource* h = hum_ref.get()) {
      h->set_volume(std::min(volume, 1.0f));
      // Pitch rises in a straight line with revs: 0 gives 0.8 and 0.5 gives 1.5.
      h->set_pitch(0.8f + revs * 1.4f);
    }
  };
  t.set_shown(false);
  return v;
}

}  // namespace scenes
