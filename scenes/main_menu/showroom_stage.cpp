/*
 * Sets up the 3D showroom: sky and ambient light, a camera with a separate upright framing, the
 * sun, the hall and the display models. Trucks and hoods hang under two holder entities, and the
 * motion is put on the holders, so a model turns with its holder whichever one is on show. The
 * returned struct gives the caller the common root and the models in style order.
 */
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render.h"
#include "engine/render/sky_material.h"
#include "engine/runtime/scene.h"
#include "game/cameras/portrait_framing.h"
#include "scenes/build/materials.h"
#include "scenes/build/shapes.h"
#include "scenes/build/showroom_models.h"
#include "scenes/main_menu/main_menu_screens.h"
#include "scenes/main_menu/showroom_motion.h"

namespace scenes {

namespace {

using engine::Entity;

// Where the display models stand; the camera frames the truck left of the
// screen's middle and the hood on its stand to the right.
constexpr glm::vec3 kTruckSpot{0.0f, 0.0f, 0.0f};
constexpr glm::vec3 kHoodSpot{8.8f, 0.0f, -5.0f};

}  // namespace

Showroom3D build_showroom_stage(engine::Scene& scene) {
  auto& render = scene.runtime().service<engine::Render>();
  render.set_sky(engine::SkyMaterial::day());
  render.set_ambient({0.45f, 0.47f, 0.52f, 1.0f});

  Entity& cam = scene.create("Main Camera");
  cam.set_tag("MainCamera");
  // Position and target share x 3.4, so the view runs straight down the hall, with the truck 3.4
  // to one side of its line and the hood 5.4 to the other.
  cam.set_local_position({3.4f, 4.0f, -18.5f});
  cam.look_at({3.4f, 0.3f, 0.0f});
  auto& camera = cam.add<engine::Camera>();
  camera.set_field_of_view(38.0f);
  camera.set_far_clip(300.0f);
  // Upright, the truck alone stands in the middle, over the offers.
  auto& upright = cam.add<game::PortraitFraming>();
  // Here x is 0 to centre the truck, and the target below the floor moves it up in the picture,
  // leaving room underneath.
  upright.position = {0.0f, 6.0f, -26.0f};
  upright.target = {0.0f, -1.2f, 0.0f};
  upright.fieldOfView = 40.0f;

  Entity& sun = scene.create("Sun");
  sun.set_euler({50.0f, 150.0f, 0.0f});
  auto& light = sun.add<engine::Light>();
  light.set_intensity(1.15f);
  light.shadows = engine::ShadowMode::soft;

  auto floor = paint("ShowroomFloor", {0.32f, 0.34f, 0.38f, 1}, 0.6f);
  auto turntable = paint("Turntable", {0.2f, 0.21f, 0.24f, 1});
  auto wall = paint("ShowroomWall", {0.55f, 0.58f, 0.64f, 1});
  auto strip = glow("LightStrip", {1.0f, 0.75f, 0.4f, 1});

  Entity& hall = scene.create("Hall");
  place_mesh(scene, &hall, "Floor", engine::Primitive::plane, floor, {0, 0, 0}, {90, 1, 90});
  // Both cylinders are raised by half their height, 0.04 of 0.08 here and 0.5 of 1.0 for the
  // stand, so they rest on the floor.
  place_mesh(scene, &hall, "Turntable", engine::Primitive::cylinder, turntable,
             kTruckSpot + glm::vec3(0, 0.04f, 0), {10.5f, 0.08f, 10.5f});
  place_mesh(scene, &hall, "HoodStand", engine::Primitive::cylinder, turntable,
             kHoodSpot + glm::vec3(0, 0.5f, 0), {3.0f, 1.0f, 3.0f});
  place_mesh(scene, &hall, "BackWall", engine::Primitive::box, wall, {0, 6, 16}, {90, 12, 0.5f});
  // The wall's face is at 15.75, and the strip reaches from 15.65 to 15.75, so it lies against the
  // wall without sinking in.
  place_mesh(scene, &hall, "LightStrip", engine::Primitive::box, strip, {0, 9.5f, 15.7f},
             {60, 0.25f, 0.1f});

  Showroom3D out;
  out.root = &scene.create("Displays");
  Entity& trucks = scene.create("Trucks", out.root);
  trucks.set_local_position(kTruckSpot);
  trucks.set_local_euler({0.0f, 215.0f, 0.0f});  // three-quarter view of the nose
  // The models share one spot, and index i in the vector is style i.
  for (int i = 0; i < kShowroomTrucks; ++i)
    out.trucks.push_back(&build_display_truck(scene, trucks, i));
  Entity& hoods = scene.create("Hoods", out.root);
  hoods.set_local_position(kHoodSpot);
  hoods.set_local_euler({0.0f, 200.0f, 0.0f});
  for (int i = 0; i < kShowroomHoods; ++i)
    out.hoods.push_back(&build_display_hood(scene, hoods, i));
  add_showroom_motion(trucks, hoods);
  return out;
}

}  // namespace scenes
