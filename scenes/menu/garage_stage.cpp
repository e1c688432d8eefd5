#include "scenes/menu/garage_stage.h"

#include <memory>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render.h"
#include "engine/render/sky_material.h"
#include "engine/runtime/scene.h"
#include "scenes/build/city_trucks.h"
#include "scenes/build/garage_lens.h"
#include "scenes/build/materials.h"
#include "scenes/build/worn_paint.h"
#include "scenes/menu/camera_flight.h"
#include "scenes/menu/turntable.h"

namespace scenes {

namespace {

using engine::Entity;
using engine::Primitive;

// Truck `index` as the driving scene has it, placed under `parent`.
Entity& city_truck(engine::Scene& scene, Entity& parent, int index) {
  Entity& root = city_truck_model(scene, index);
  root.set_parent(&parent, false);
  return root;
}

// The same with its painted panels gathered into a cab group and a body
// group, so the paint shop's colour lands on them and nothing else.
struct Paintable {
  Entity* root = nullptr;
  Entity* head = nullptr;
  Entity* body = nullptr;
  engine::MaterialPtr paint;
};
Paintable paintable_city_truck(engine::Scene& scene, Entity& parent, int index) {
  Entity& root = city_truck(scene, parent, index);
  Entity* cab = root.find_child("Cab");
  engine::MaterialPtr paint = cab ? cab->get<engine::MeshRenderer>()->material_ptr() : nullptr;
  Paintable out{&root, &scene.create("Head", &root), &scene.create("Body", &root), paint};
  std::vector<Entity*> painted;
  for (Entity* c : root.children())
    if (auto* r = c->get<engine::MeshRenderer>(); r && paint && r->material_ptr() == paint)
      painted.push_back(c);
  for (Entity* c : painted) {
    const std::string& n = c->name();
    bool head = n.rfind("Cab", 0) == 0 || n == "Roof fairing" || n == "Sleeper";
    c->set_parent(head ? out.head : out.body, true);
  }
  return out;
}

struct Builder {
  engine::Scene& scene;
  Entity& add(Entity* parent, const std::string& name, Primitive mesh, const engine::MaterialPtr& m,
              glm::vec3 at, glm::vec3 size, glm::vec3 euler = glm::vec3(0.0f)) {
    Entity& e = scene.create(name, parent);
    e.set_local_position(at);
    e.set_local_scale(size);
    e.set_local_euler(euler);
    e.add<engine::MeshRenderer>(mesh, m);
    return e;
  }
  Entity& camera(Entity* parent, const std::string& name, int order, glm::vec3 at, glm::vec3 look,
                 bool shown) {
    Entity& e = scene.create(name, parent);
    e.set_local_position(at);
    e.look_at(look);
    auto& c = e.add<engine::Camera>();
    c.set_field_of_view(45.0f);
    c.set_far_clip(220.0f);
    // Several may be up at once (after "skip"): the later order draws last, on top.
    c.order = order;
    // A narrow portrait screen gets a wider lens, so the trucks stay in view.
    auto& lens = e.add<GarageLens>();
    lens.landscape_fov = 45.0f;
    lens.portrait_fov = 80.0f;
    e.set_shown(shown);
    return e;
  }
};

// Where things stand: the hall spans x -22 ... 22 and z -16 ... 16; the
// turntable is in its middle; the paint booth is a room of its own at x 70.
constexpr glm::vec3 kTurntable{0.0f, 0.0f, 1.0f};
constexpr glm::vec3 kBooth{70.0f, 0.0f, 0.0f};
constexpr glm::vec3 kMainCamAt{5.5f, 4.6f, -16.0f};
constexpr glm::vec3 kMainCamLook{4.2f, 1.6f, 1.0f};

void build_hall(Builder& b, Entity& hall) {
  auto floor = paint("GarageFloor", {0.36f, 0.37f, 0.4f, 1}, 0.55f);
  auto wall = paint("GarageWall", {0.58f, 0.6f, 0.64f, 1});
  auto steel = paint("Steel", {0.3f, 0.32f, 0.36f, 1}, 0.6f);
  auto stripe = paint("SafetyStripe", {0.95f, 0.75f, 0.1f, 1});
  auto strip = glow("CeilingLight", {1.0f, 0.93f, 0.8f, 1});
  auto red = paint("ToolRed", {0.75f, 0.12f, 0.1f, 1}, 0.6f);
  auto tyre = paint("TyreStack", {0.06f, 0.06f, 0.06f, 1}, 0.1f);
  auto barrel = paint("Barrel", {0.15f, 0.35f, 0.7f, 1}, 0.4f);

  b.add(&hall, "Floor", Primitive::plane, floor, {0, 0, 0}, {140, 1, 80});
  b.add(&hall, "BackWall", Primitive::box, wall, {0, 6, 16}, {44, 12, 0.5f});
  b.add(&hall, "LeftWall", Primitive::box, wall, {-22, 6, 0}, {0.5f, 12, 32});
  b.add(&hall, "RightWall", Primitive::box, wall, {22, 6, 0}, {0.5f, 12, 32});
  b.add(&hall, "WallBand", Primitive::box, stripe, {0, 1.2f, 15.7f}, {44, 0.3f, 0.1f});
  for (int i = 0; i < 5; ++i) {
    float z = -12.0f + 6.0f * static_cast<float>(i);
    b.add(&hall, "Beam" + std::to_string(i + 1), Primitive::box, steel, {0, 11.5f, z},
          {44, 0.5f, 0.4f});
    b.add(&hall, "Lamp" + std::to_string(i + 1), Primitive::box, strip, {0, 11.1f, z},
          {30, 0.12f, 0.3f});
  }
  // Parking bay lines on the floor.
  for (int i = 0; i < 6; ++i) {
    float x = -17.5f + 7.0f * static_cast<float>(i);
    b.add(&hall, "BayLine" + std::to_string(i + 1), Primitive::box, stripe, {x, 0.01f, 10.5f},
          {0.15f, 0.02f, 9});
  }
  // Workshop dressing along the walls.
  b.add(&hall, "Workbench", Primitive::box, red, {-20.5f, 0.5f, -6}, {1.5f, 1, 5});
  b.add(&hall, "ToolBoard", Primitive::box, steel, {-21.6f, 2.4f, -6}, {0.1f, 2, 5});
  for (int i = 0; i < 3; ++i)
    b.add(&hall, "Tyres" + std::to_string(i + 1), Primitive::wheel, tyre,
          {19.5f, 0.4f + 0.36f * static_cast<float>(i), -9}, {1, 1.2f, 1.2f}, {0, 0, 90});
  for (int i = 0; i < 3; ++i)
    b.add(&hall, "Barrel" + std::to_string(i + 1), Primitive::cylinder, barrel,
          {19.2f - 1.0f * static_cast<float>(i), 0.6f, -4.5f}, {0.8f, 1.2f, 0.8f});
  b.add(&hall, "LiftLeft", Primitive::box, steel, {-12, 2, -10}, {0.4f, 4, 0.4f});
  b.add(&hall, "LiftRight", Primitive::box, steel, {-6, 2, -10}, {0.4f, 4, 0.4f});
  b.add(&hall, "LiftBar", Primitive::box, stripe, {-9, 3.8f, -10}, {6.4f, 0.3f, 0.3f});
}

void build_booth(Builder& b, Entity& booth, GarageStage& out) {
  auto wall = paint("BoothWall", {0.82f, 0.84f, 0.88f, 1}, 0.4f);
  auto floor = paint("BoothFloor", {0.25f, 0.27f, 0.3f, 1}, 0.7f);
  auto strip = glow("BoothLight", {0.9f, 0.95f, 1.0f, 1});
  auto plinth = paint("BoothPlinth", {0.15f, 0.16f, 0.19f, 1}, 0.6f);
  b.add(&booth, "BoothFloor", Primitive::box, floor, {0, 0.02f, 0}, {26, 0.04f, 18});
  b.add(&booth, "BoothBack", Primitive::box, wall, {0, 5, 9}, {26, 10, 0.4f});
  b.add(&booth, "BoothLeft", Primitive::box, wall, {-13, 5, 0}, {0.4f, 10, 18});
  b.add(&booth, "BoothRight", Primitive::box, wall, {13, 5, 0}, {0.4f, 10, 18});
  b.add(&booth, "BoothLamp", Primitive::box, strip, {0, 9.5f, 4}, {20, 0.15f, 0.6f});
  b.add(&booth, "PlinthShown", Primitive::cylinder, plinth, {-5, 0.08f, 1}, {9, 0.16f, 9});
  b.add(&booth, "PlinthLocked", Primitive::cylinder, plinth, {6, 0.08f, 3}, {9, 0.16f, 9});

  Entity& shown = b.scene.create("PaintModel", &booth);
  shown.set_local_position({-5, 0.16f, 1});
  shown.set_local_euler({0, 215, 0});
  Entity& locked = b.scene.create("PaintModelLocked", &booth);
  locked.set_local_position({6, 0.16f, 3});
  locked.set_local_euler({0, 145, 0});
  // Every truck is in the booth; the paint shop puts up the one it paints.
  for (int i = 0; i < CityTrucks::kCount; ++i) {
    Paintable model = paintable_city_truck(b.scene, shown, i);
    Paintable copy = paintable_city_truck(b.scene, locked, i);
    model.root->set_shown(i == 0);
    copy.root->set_shown(i == 0);
    out.booth.push_back(
        {model.root, copy.root, model.head, model.body, copy.head, copy.body, model.paint});
  }
  // The booth is placed already: the camera looks at world points.
  glm::vec3 at = booth.position();
  out.paint_cam =
      &b.camera(&booth, "PaintCam", 4, {0.5f, 4.5f, -15}, at + glm::vec3(0.5f, 1.0f, 2), false);
}

}  // namespace

GarageStage build_garage_stage(engine::Scene& scene) {
  auto& render = scene.runtime().service<engine::Render>();
  render.set_sky(engine::SkyMaterial::day());
  render.set_ambient({0.55f, 0.57f, 0.62f, 1.0f});
  Builder b{scene};
  GarageStage out;

  Entity& sun = scene.create("GarageLight");
  sun.set_euler({50.0f, 25.0f, 0.0f});  // from behind the cameras, onto the trucks' noses
  out.light = &sun.add<engine::Light>();
  out.light->set_intensity(1.1f);
  out.light->shadows = engine::ShadowMode::soft;

  Entity& hall = scene.create("Garage");
  build_hall(b, hall);

  // The menu's scene objects: the fleet parked in its bays.
  out.menuscene = &scene.create("Menuscene");
  for (int i = 0; i < CityTrucks::kCount; ++i) {
    Entity& bay = scene.create("Bay" + std::to_string(i + 1), out.menuscene);
    bay.set_local_position({-14.0f + 7.0f * static_cast<float>(i), 0, 10.5f});
    bay.set_local_euler({0, 180, 0});
    city_truck(scene, bay, i);
  }

  // The store's scene objects: the turntable and the truck on show.
  out.storescene = &scene.create("storescene");
  out.storescene->set_shown(false);
  auto deck = paint("TurntableDeck", {0.18f, 0.19f, 0.22f, 1}, 0.7f);
  auto ring = glow("TurntableRing", {1.0f, 0.62f, 0.12f, 1});
  b.add(out.storescene, "TurntableRing", Primitive::cylinder, ring,
        kTurntable + glm::vec3(0, 0.03f, 0), {12.4f, 0.06f, 12.4f});
  Entity& table = b.add(out.storescene, "Turntable", Primitive::cylinder, deck,
                        kTurntable + glm::vec3(0, 0.08f, 0), {12, 0.16f, 12});
  table.add<Turntable>();
  Entity& on_table = scene.create("StoreTrucks", out.storescene);
  on_table.set_local_position(kTurntable + glm::vec3(0, 0.16f, 0));
  on_table.add<Turntable>();
  for (int i = 0; i < CityTrucks::kCount; ++i) {
    Entity& t = city_truck(scene, on_table, i);
    WornPaint::dress(t);
    t.set_shown(i == 0);
    out.cars.push_back(&t);
  }

  Entity& booth = scene.create("PaintBooth");
  booth.set_local_position(kBooth);
  build_booth(b, booth, out);

  // Cameras. The start-up view goes with the start-up objects; the intro
  // cameras fly through the hall; the main camera frames the turntable left
  // of the screen's middle, leaving the right for the panels.
  out.startscene = &scene.create("Startscene");
  // Later launches open on it too (only "skip" takes it away), so it frames
  // the turntable as the main camera does.
  b.camera(out.startscene, "StartCam", 0, kMainCamAt, kMainCamLook, true);
  out.intro_cams[0] = &b.camera(nullptr, "IntroCam1", 1, {-20, 5, -10}, {-14, 1.5f, 10}, false);
  auto& first = out.intro_cams[0]->add<CameraFlight>();
  first.from = {-20, 5, -10};
  first.to = {10, 3.5f, -4};
  first.look_from = {-14, 1.5f, 10};
  first.look_to = {14, 1.5f, 10};
  first.seconds = 15;
  out.intro_cams[1] = &b.camera(nullptr, "IntroCam2", 2, {14, 9, -14}, kTurntable, false);
  auto& second = out.intro_cams[1]->add<CameraFlight>();
  second.from = {14, 9, -14};
  second.to = {6, 4.5f, -15};
  second.look_from = kTurntable;
  second.look_to = kTurntable + glm::vec3(4, 1.5f, 0);
  second.seconds = 5;
  out.main_cam = &b.camera(nullptr, "MainCam", 3, kMainCamAt, kMainCamLook, false);
  out.main_cam->set_tag("MainCamera");
  return out;
}

}  // namespace scenes
