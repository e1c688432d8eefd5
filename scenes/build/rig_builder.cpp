#include "scenes/build/rig_builder.h"

#include "engine/kit/trailer.h"
#include "engine/kit/vehicle.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layers.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/runtime/scene.h"
#include "game/career/attacher.h"
#include "game/career/destroycube.h"
#include "scenes/build/cargo_builder.h"
#include "scenes/build/palette.h"
#include "scenes/build/shapes.h"
#include "scenes/build/showroom_models.h"
#include "scenes/build/truck_builder.h"

namespace scenes {

namespace {

using engine::Primitive;

void wheel_art(Shapes& s, engine::Entity& wheel, float width) {
  // The kit turns and spins the wheel's entity; the tyre and hub ride on it.
  float r = 0.52f / 0.5f;
  s.mesh(&wheel, "Tyre", Primitive::wheel, "rubber", {0, 0, 0}, {width / 0.35f, r, r});
  s.mesh(&wheel, "Hub", Primitive::wheel, "chrome", {0, 0, 0},
         {width / 0.35f * 1.02f, r * 0.55f, r * 0.55f});
}

// The cab, chassis and fittings of a tractor unit; `paint` covers the cab.
void truck_art(Shapes& s, engine::Entity& t, const engine::MaterialPtr& paint) {
  auto painted = [&](const char* name, glm::vec3 at, glm::vec3 size) {
    s.mesh(&t, name, Primitive::box, "steel_grey", at, size)
        .get<engine::MeshRenderer>()
        ->set_material(paint);
  };
  s.mesh(&t, "Chassis", Primitive::box, "trailer_deck", {0, 0.85f, -0.2f}, {1.9f, 0.45f, 6.4f});
  painted("Cab", {0, 2.25f, 2.1f}, {2.5f, 2.3f, 2.3f});
  painted("Roof fairing", {0, 3.65f, 1.75f}, {2.4f, 0.55f, 1.6f});
  painted("Step panels", {0, 1.25f, 2.1f}, {2.55f, 0.5f, 1.6f});
  s.mesh(&t, "Windscreen", Primitive::box, "glass", {0, 2.85f, 3.26f}, {2.2f, 0.95f, 0.04f});
  for (float x : {-1.26f, 1.26f})
    s.mesh(&t, "Side window", Primitive::box, "glass", {x, 2.9f, 2.5f}, {0.04f, 0.8f, 1.1f});
  s.mesh(&t, "Grille", Primitive::box, "chrome", {0, 1.75f, 3.27f}, {1.5f, 0.9f, 0.04f});
  for (float x : {-0.95f, 0.95f})
    s.mesh(&t, "Headlight", Primitive::box, "headlight", {x, 1.3f, 3.28f}, {0.45f, 0.25f, 0.04f});
  s.mesh(&t, "Bumper", Primitive::box, "rubber", {0, 0.8f, 3.3f}, {2.5f, 0.4f, 0.2f});
  for (float x : {-1.15f, 1.15f}) {
    s.mesh(&t, "Fuel tank", Primitive::cylinder, "chrome", {x, 0.95f, 0.1f}, {0.6f, 1.4f, 0.6f},
           {90, 0, 0});
    s.mesh(&t, "Exhaust stack", Primitive::cylinder, "chrome", {x, 3.2f, 0.85f},
           {0.18f, 2.4f, 0.18f});
    s.mesh(&t, "Mirror", Primitive::box, "rubber", {x * 1.25f, 2.7f, 3.05f}, {0.1f, 0.5f, 0.25f});
    s.mesh(&t, "Mudguard", Primitive::box, "rubber", {x * 0.95f, 1.15f, -1.9f}, {0.5f, 0.1f, 2.2f});
    s.mesh(&t, "Tail light", Primitive::box, "tail_light", {x * 0.9f, 0.95f, -3.32f},
           {0.3f, 0.15f, 0.04f});
  }
  s.mesh(&t, "Fifth wheel", Primitive::cylinder, "rubber", {0, 1.2f, -1.9f}, {1.4f, 0.12f, 1.4f});
}

void dress_wheels(Shapes& s, engine::Entity& vehicle, const std::vector<engine::Wheel>& wheels,
                  float front_width, float rear_width) {
  for (const auto& w : wheels)
    if (engine::Entity* e = w.visual.get()) wheel_art(s, *e, w.steers ? front_width : rear_width);
  (void)vehicle;
}

TruckRig truck(Shapes& s, const std::string& name, glm::vec3 at, float yaw,
               engine::MaterialPtr paint) {
  TruckRig rig;
  engine::Vehicle& v = TruckBuilder::truck(s.scene(), name, at, yaw);
  rig.vehicle = &v;
  rig.entity = &v.entity();
  rig.paint = paint;
  truck_art(s, *rig.entity, paint);
  dress_wheels(s, *rig.entity, v.wheels, 0.35f, 0.6f);
  return rig;
}

}  // namespace

TruckRig RigBuilder::semi_truck(Shapes& s, const std::string& name, glm::vec3 at, float yaw,
                                int style) {
  // The level's livery goes on panels along the cab; the cab keeps the showroom's colours.
  auto paint = std::make_shared<engine::Material>("Truck paint", glm::vec4(1.0f));
  paint->set_gloss(0.7f);
  // A painted panel glows faintly when the level turns its emission on.
  paint->set_emission_colour({0.3f, 0.3f, 0.3f, 1.0f});
  TruckRig rig;
  engine::Vehicle& v = TruckBuilder::truck(s.scene(), name, at, yaw);
  rig.vehicle = &v;
  rig.entity = &v.entity();
  rig.paint = paint;
  DrivenTruckLook look = dress_driven_truck(s.scene(), *rig.entity, style, paint);
  rig.hoods = look.hoods;
  rig.plain_hood = look.plain_hood;
  dress_wheels(s, *rig.entity, v.wheels, 0.35f, 0.6f);
  engine::Entity& t = *rig.entity;
  t.set_tag("Player");
  t.set_layer(engine::Layers::kPlayer);

  // The mirrors the hood view shows: small views backwards at the top corners.
  for (int side = 0; side < 2; ++side) {
    float x = side == 0 ? -1.6f : 1.6f;
    engine::Entity& m = s.group(&t, side == 0 ? "LeftMirrorCamera" : "RightMirrorCamera",
                                {x, 2.7f, 3.0f}, side == 0 ? 188.0f : 172.0f);
    auto& cam = m.add<engine::Camera>();
    cam.order = 1;
    cam.clear = engine::Camera::Clear::depth_only;
    // Where a cab's mirrors are, either side of the road ahead, at one height:
    // under the corner buttons and the minimap, over the steering and pedals,
    // inside the camera and handbrake buttons.
    cam.viewport =
        side == 0 ? glm::vec4{0.14f, 0.41f, 0.16f, 0.17f} : glm::vec4{0.7f, 0.41f, 0.16f, 0.17f};
    cam.set_field_of_view(40.0f);
    cam.set_far_clip(200.0f);
    m.set_shown(false);
    rig.mirrors[side] = &m;
  }

  // Under the bumper, below every static solid and trigger (Shapes::kSolidFloor),
  // so it only ever meets traffic cones.
  // The truck rests about 0.1 m low and dips its nose braking: 0.4 up keeps clear of the road.
  engine::Entity& sweep = s.group(&t, "ConeSweep", {0, 0.51f, 3.75f});
  sweep.add<engine::BoxCollider>(glm::vec3(2.4f, 0.22f, 1.0f), glm::vec3(0.0f), true);
  sweep.add<game::Destroycube>();
  return rig;
}

TruckRig RigBuilder::parked_truck(Shapes& s, const std::string& name, glm::vec3 at, float yaw,
                                  const std::string& paint) {
  TruckRig rig = truck(s, name, at, yaw, s.palette().get(paint));
  rig.vehicle->stop_engine();
  rig.entity->get<engine::Body>()->set_kinematic(true);
  return rig;
}

TrailerRig RigBuilder::trailer(Shapes& s, const std::string& name, glm::vec3 at, float yaw) {
  TrailerRig rig;
  engine::Trailer& tr = TruckBuilder::trailer(s.scene(), name, at, yaw);
  rig.trailer = &tr;
  engine::Entity& t = tr.entity();
  rig.entity = &t;

  // The marker comes first among the trailer's children: the kit's wheels move behind it.
  std::vector<engine::Entity*> kit_children = t.children();
  engine::Entity& marker = s.group(&t, "TrailerMarker", {0, 6.5f, 0});
  for (engine::Entity* c : kit_children) {
    c->set_parent(nullptr);
    c->set_parent(&t);
  }
  s.mesh(&marker, "Pointer", Primitive::cone, "marker", {0, 0, 0}, {1.6f, 1.8f, 1.6f}, {180, 0, 0});
  s.mesh(&marker, "Ring", Primitive::cylinder, "marker", {0, 1.4f, 0}, {2.2f, 0.15f, 2.2f});
  rig.marker = &marker;

  s.mesh(&t, "Deck", Primitive::box, "trailer_deck", {0, 1.45f, 0}, {2.5f, 0.3f, 12.0f});
  s.mesh(&t, "Headboard", Primitive::box, "steel_grey", {0, 2.3f, 5.9f}, {2.5f, 1.4f, 0.15f});
  for (float x : {-1.25f, 1.25f}) {
    s.mesh(&t, "Side rail", Primitive::box, "hazard", {x, 1.45f, 0}, {0.06f, 0.3f, 12.0f});
    s.mesh(&t, "Tail light", Primitive::box, "tail_light", {x * 0.85f, 1.2f, -6.02f},
           {0.3f, 0.15f, 0.04f});
    s.mesh(&t, "Mudguard", Primitive::box, "rubber", {x * 0.85f, 1.15f, -4.45f},
           {0.6f, 0.08f, 2.6f});
  }
  s.mesh(&t, "Underrun bar", Primitive::box, "hazard", {0, 0.7f, -6.0f}, {2.3f, 0.2f, 0.1f});
  s.mesh(&t, "Kingpin plate", Primitive::box, "rubber", {0, 1.28f, 4.8f}, {1.2f, 0.05f, 1.2f});
  dress_wheels(s, t, tr.wheels, 0.6f, 0.6f);

  engine::Entity& jack = s.group(&t, "LandingGear", {0, 0, 3.2f});
  for (float x : {-1.0f, 1.0f}) {
    s.mesh(&jack, "Leg", Primitive::box, "post", {x, 0.75f, 0}, {0.18f, 1.3f, 0.18f});
    s.mesh(&jack, "Foot", Primitive::box, "rubber", {x, 0.08f, 0}, {0.4f, 0.12f, 0.4f});
  }
  s.mesh(&jack, "Brace", Primitive::box, "post", {0, 0.9f, 0}, {2.0f, 0.1f, 0.1f});
  s.mesh(&jack, "Crank", Primitive::box, "chrome", {1.2f, 1.1f, 0}, {0.4f, 0.06f, 0.06f});
  rig.jack = &jack;

  // Where the truck stands once its fifth wheel is under the kingpin.
  glm::vec3 coupled{0.0f, 0.0f, TruckBuilder::kKingpin.z - TruckBuilder::kFifthWheel.z};
  rig.attach_helper = &s.group(&t, "AttachHelper", coupled);

  // The hitching volume round the coupled truck's spot; the trailer's own
  // nose reaches into it, but only the player's truck counts.
  engine::Entity& bay = s.group(&t, "HitchBay", {0, Shapes::kSolidFloor + 1.75f, coupled.z});
  bay.add<engine::BoxCollider>(glm::vec3(kBayWidth, 3.4f, kBayLength), glm::vec3(0.0f), true);
  bay.add<game::Attacher>();
  rig.hitch_bay = &bay;

  for (const std::string& load : CargoBuilder::names())
    rig.cargo[load] = &CargoBuilder::build(s, t, load);
  return rig;
}

}  // namespace scenes
