#include "scenes/gameplay/yard_dressing.h"

#include <memory>
#include <string>

#include "engine/kit/vehicle_camera.h"
#include "engine/physics/layers.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render.h"
#include "engine/runtime/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "game/ambience/day_night_controller.h"
#include "game/ambience/fps_boost.h"
#include "game/ambience/rotate.h"
#include "game/ambience/shadow.h"
#include "game/ambience/wheel_rotator.h"
#include "game/cameras/billboard.h"
#include "game/cameras/gr_cam_rotate.h"
#include "game/cameras/orbit_camera_script.h"
#include "game/cameras/orbit_math.h"
#include "scenes/build/materials.h"
#include "scenes/build/shapes.h"

namespace scenes {

namespace {

using engine::Entity;

// A round button in the top-left corner of the driving controls, `slot` places along.
engine::Button& corner_button(engine::Scene& scene, Entity& hud, const char* name,
                              const char* caption, const char* picture, int slot) {
  Entity& e = scene.create(name, &hud);
  e.add<engine::Rect>().place({0.0f, 1.0f}, {90.0f + slot * 150.0f, -250.0f}, {120.0f, 120.0f});
  e.add<engine::Image>("pill").colour = {0.07f, 0.09f, 0.13f, 0.92f};
  // A picture a player reads, with a small word under it.
  Entity& icon = scene.create("Icon", &e);
  icon.add<engine::Rect>().place({0.5f, 0.5f}, {0.0f, 12.0f}, {72.0f, 72.0f});
  icon.add<engine::Image>(picture);
  Entity& text = scene.create("Caption", &e);
  text.add<engine::Rect>().place({0.5f, 0.0f}, {0.0f, 18.0f}, {120.0f, 30.0f});
  auto& label = text.add<engine::Label>(caption);
  label.font_size = 22.0f;
  return e.add<engine::Button>();
}

void add_day(engine::Scene& scene, const YardAnchors& at, YardDressing& out) {
  auto day_sky = engine::SkyMaterial::day();
  auto night_sky = engine::SkyMaterial::night();
  scene.runtime().service<engine::Render>().set_sky(day_sky);
  auto& day = scene.create("DayNight").add<game::DayNightController>();
  day.sun = *at.sun;
  day.sky = {day_sky, night_sky};
  day.currentTimeOfDay = kYardStartTime;
  day.secondsInFullDay = kYardDaySeconds;
  out.day = &day;
  if (at.hud) {
    out.morning = &corner_button(scene, *at.hud, "MorningButton", "MORNING", "sun", 0);
    out.morning->on_click([&day] { day.Morning(); }, &day);
  }
}

void add_signs(engine::Scene& scene, const YardAnchors& at, YardDressing& out) {
  auto board = glow("SignBoard", {1.0f, 0.78f, 0.1f, 1.0f});
  auto pole = paint("SignPole", {0.2f, 0.2f, 0.22f, 1.0f});
  auto rim = paint("SignRim", {0.08f, 0.08f, 0.1f, 1.0f});
  for (Entity* spot : at.sign_spots) {
    Entity& sign = scene.create("LevelSign", spot);
    sign.set_local_position({0.0f, 6.0f, 0.0f});
    place_mesh(scene, &sign, "Board", engine::Primitive::box, board, {0, 0, 0}, {2.4f, 1.2f, 0.1f});
    // A dark rim round the board: it stands out on a bright sky as on the yard.
    place_mesh(scene, &sign, "Rim", engine::Primitive::box, rim, {0, 0, 0}, {2.7f, 1.5f, 0.06f});
    place_mesh(scene, &sign, "Arrow", engine::Primitive::cone, board, {0, -1.1f, 0},
               {0.6f, 0.7f, 0.6f})
        .set_local_euler({180, 0, 0});  // pointing down at the spot
    place_mesh(scene, &sign, "Pole", engine::Primitive::cylinder, pole, {0, 0.9f, 0.06f},
               {0.08f, 0.6f, 0.08f});
    out.signs.push_back(&sign.add<game::Billboard>());
  }
}

void add_orbit_view(engine::Scene& scene, const YardAnchors& at, YardDressing& out) {
  if (!at.camera_rig || !at.truck) return;
  auto& orbit = at.camera_rig->add<game::CameraScript>();
  orbit.target = *at.truck;
  orbit.height = 3.0f;
  orbit.distance = 12.0f;
  orbit.minDistance = 6.0f;
  orbit.maxDistance = 30.0f;
  orbit.occlusionLayers = engine::Layers::bit(engine::Layers::kDefault);
  orbit.set_enabled(false);
  out.orbit = &orbit;
  if (!at.hud) return;
  // The upper part of the screen: the pedals and the wheel below keep their fingers.
  Entity& area = scene.create("OrbitDragArea", at.hud);
  auto& r = area.add<engine::Rect>();
  r.set_anchors({0.0f, 0.35f}, {1.0f, 1.0f});
  r.set_size_offset({0.0f, 0.0f});
  r.set_anchored_position({0.0f, 0.0f});
  orbit.dragArea = r;
  out.orbit_button = &corner_button(scene, *at.hud, "OrbitViewButton", "LOOK", "orbit", 1);
  engine::Ref<engine::Entity> rig(*at.camera_rig);
  out.orbit_button->on_click(
      [rig] {
        auto* orbit_script = rig->get<game::CameraScript>();
        auto* follow = rig->get<engine::VehicleCamera>();
        bool on = !orbit_script->enabled();
        if (on) {
          // Start from behind the truck, where the swing back would settle,
          // rather than from wherever the angles were left.
          float behind = game::heading_of(orbit_script->target->forward());
          orbit_script->currentRotationX = orbit_script->targetRotationX = behind;
          orbit_script->currentRotationY = orbit_script->targetRotationY =
              game::CameraScript::kRestingRotationY;
          orbit_script->noDragTimer = 0.0f;
        }
        orbit_script->set_enabled(on);
        if (follow) {
          follow->set_enabled(!on);
          if (!on) follow->snap();
        }
      },
      &orbit);
}

void add_props(engine::Scene& scene, const YardAnchors& at, YardDressing& out) {
  if (at.truck) {
    // A soft dark patch under the truck keeps it on the ground when the
    // quality setting turns real shadows off.
    Entity& blob =
        place_mesh(scene, at.truck, "BlobShadow", engine::Primitive::plane,
                   paint("BlobShadow", {0, 0, 0, 0.35f}), {0, 0.03f, 0}, {3.2f, 1, 8.5f});
    blob.add<game::shadow>();
    out.blob_shadow = &blob;
  }
  if (!at.gatehouse) return;
  Entity& roof = *at.gatehouse;
  auto metal = paint("RoofMetal", {0.55f, 0.57f, 0.6f, 1});
  auto dark = paint("CameraBody", {0.12f, 0.12f, 0.14f, 1});
  auto amber = glow("Beacon", {1.0f, 0.55f, 0.05f, 1});

  // A roof fan: a fixed step per frame, a blur at any frame rate.
  Entity& fan = scene.create("RoofFan", &roof);
  fan.set_local_position({1.5f, 0.6f, 0.0f});
  fan.set_local_euler({0, 0, 90});
  place_mesh(scene, &fan, "Blades", engine::Primitive::box, metal, {0, 0, 0}, {0.1f, 1.6f, 0.2f});
  place_mesh(scene, &fan, "Blades2", engine::Primitive::box, metal, {0, 0, 0}, {0.1f, 0.2f, 1.6f});
  out.fan = &fan.add<game::Rotate>();

  // The security camera sweeps the yard slowly.
  Entity& cctv = scene.create("SecurityCamera", &roof);
  cctv.set_local_position({-1.5f, 0.5f, 1.0f});
  place_mesh(scene, &cctv, "Body", engine::Primitive::box, dark, {0, 0, 0.2f}, {0.3f, 0.3f, 0.7f});
  out.security_camera = &cctv.add<game::GRCamRotate>();

  // The gate's warning beacon turns its lamp round.
  Entity& beacon = scene.create("Beacon", &roof);
  beacon.set_local_position({0.0f, 0.4f, -1.5f});
  place_mesh(scene, &beacon, "Lamp", engine::Primitive::box, amber, {0, 0, 0.15f},
             {0.25f, 0.3f, 0.1f});
  auto& spin = beacon.add<game::wheelrotator>();
  spin.speed = 270.0f;
  spin.y = true;
  out.beacon = &spin;
}

}  // namespace

YardDressing dress_yard(engine::Scene& scene, const YardAnchors& at) {
  YardDressing out;
  if (at.sun) add_day(scene, at, out);
  if (at.hud && at.frame_rate_keeper) out.frame_rate = &at.hud->add<game::FPSBoost>();
  add_signs(scene, at, out);
  add_orbit_view(scene, at, out);
  add_props(scene, at, out);
  return out;
}

}  // namespace scenes
