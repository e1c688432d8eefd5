#include "engine/audio/sound_source.h"
#include "engine/kit/vehicle.h"
#include "engine/kit/vehicle_camera.h"
#include "engine/render/camera.h"
#include "engine/runtime/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "scenes/city/city_map_builder.h"
#include "scenes/city/city_parts.h"

namespace scenes {

using engine::Entity;
using engine::ref_to;

CityView build_city_cameras(engine::Scene& scene, const CityTruck& chosen,
                            const CityAnchors& city) {
  Entity& rig = scene.create("VehicleCamera");
  auto& follow = rig.add<engine::VehicleCamera>();
  follow.target = ref_to(*chosen.entity);
  follow.distance = 14.0f;
  follow.height = 5.5f;
  follow.look_height = 3.5f;
  Entity& eye = scene.create("MainCamera", &rig);
  eye.set_tag("MainCamera");
  auto& camera = eye.add<engine::Camera>();
  camera.set_field_of_view(58.0f);
  camera.set_near_clip(0.3f);
  Entity& police_cam = scene.create("PoliceCamera");
  if (city.police_camera_spot) {
    glm::vec3 spot = city.police_camera_spot->position();
    police_cam.set_position(spot + glm::vec3(14.0f, 4.0f, -6.0f));
    police_cam.look_at(spot + glm::vec3(0, 1.5f, 0));
  }
  police_cam.add<engine::Camera>().set_field_of_view(50.0f);
  police_cam.set_shown(false);

  return {&rig, &camera, &police_cam};
}

CitySounds build_city_sounds(engine::Scene& scene) {
  Entity& sounds = scene.create("Sounds");
  Entity& music_entity = scene.create("Music", &sounds);
  music_entity.set_tag("music");
  auto& music = music_entity.add<engine::SoundSource>();
  music.set_loop(true);
  music.set_volume(0.6f);
  auto& engine_start = scene.create("EngineStartSound", &sounds).add<engine::SoundSource>();
  engine_start.set_clip("engine_start");
  auto& victory = scene.create("VictorySound", &sounds).add<engine::SoundSource>();
  victory.set_clip("reward");
  auto& hitch = scene.create("HitchSound", &sounds).add<engine::SoundSource>();
  hitch.set_clip("hitch");

  return {&sounds, &music, &engine_start, &victory, &hitch};
}

}  // namespace scenes
