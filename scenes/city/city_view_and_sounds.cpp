/*
 * Makes the city's cameras and sound sources and returns pointers to them in two small structs.
 * The follow camera carries a far-reaching skyline camera as its child, while the police camera
 * stands apart, hidden. The controllers and player scripts take references from these structs, so
 * both functions must run before those scripts are wired.
 */
#include "engine/audio/sound_source.h"
#include "engine/kit/vehicle.h"
#include "engine/kit/vehicle_camera.h"
#include "engine/render/camera.h"
#include "engine/runtime/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "scenes/build/follow_camera.h"
#include "scenes/city/city_map_builder.h"
#include "scenes/city/city_parts.h"

namespace scenes {

using engine::Entity;
using engine::ref_to;

CityView build_city_cameras(engine::Scene& scene, const CityTruck& chosen,
                            const CityAnchors& city) {
  FollowCamera view = build_follow_camera(scene, *chosen.entity, {14.0f, 5.5f, 3.5f, 58.0f});
  Entity& rig = *view.rig;
  engine::Camera& camera = *view.camera;
  // The districts' landmarks beyond the view distance, drawn under the view
  // with the sky by a camera of long reach on the same eye.
  camera.clear = engine::Camera::Clear::depth_only;
  // The depth-only clear above goes with this: clearing colour too would wipe out the skyline
  // drawn first.
  camera.hands_over_skyline = true;
  auto& skyline = scene.create("SkylineCamera", &camera.entity()).add<engine::Camera>();
  skyline.order = -1;
  skyline.skyline_only = true;
  // Copied once, here; if the two angles differed, the landmarks would not line up with the nearer
  // scene.
  skyline.set_field_of_view(camera.field_of_view());
  skyline.set_near_clip(5.0f);
  skyline.set_far_clip(2400.0f);
  Entity& police_cam = scene.create("PoliceCamera");
  // With no spot the camera is still made, only not placed, so the returned pointer can be
  // dereferenced either way.
  if (city.police_camera_spot) {
    glm::vec3 spot = city.police_camera_spot->position();
    // The offset is along world axes and ignores the spot's rotation. Position comes before
    // look_at, which aims from where the camera stands.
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
  // No clip is set here; the track names go to the controllers instead.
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
