/*
 * Fills a scene with a truck road under a full driving screen, to give the renderer and the UI a
 * heavy, repeatable load. The builder sets sky and lights, then lays ground, road, trucks, trees,
 * sheds and poles, and adds the camera and the HUD last. Once the scene runs, a behaviour on each
 * truck moves it and turns its wheels, and another keeps the camera by one of them. The trucks
 * must exist before the camera, which finds its target by name. Positions come from loop indices
 * alone, so each build lays out the same scene.
 */
#include "bench/stress_scene.h"

#include <cmath>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render.h"
#include "engine/render/sky_material.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_root.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "scenes/build/materials.h"
#include "scenes/build/shapes.h"

namespace {

using engine::Entity;
using engine::MaterialPtr;
using engine::Primitive;
using engine::Scene;
using glm::vec3;
using glm::vec4;
using scenes::paint;
using scenes::place_mesh;

// Rolls its wheels and moves its truck down the road, looping.
struct Drive : engine::Behaviour {
  // Units per second along +z; truck() replaces this default.
  float speed = 12;
  // Not owned: the entities belong to the scene and must live as long as this behaviour.
  std::vector<Entity*> wheels;
  void on_update() override {
    float dt = runtime().clock().dt();
    Entity& e = entity();
    glm::vec3 p = e.local_position() + glm::vec3(0, 0, speed * dt);
    // Subtracting a fixed length keeps the overshoot, so the jump doesn't disturb the spacing:
    // 180.1 becomes -79.9, near the road's first tile at -80.
    if (p.z > 180) p.z -= 260;
    e.set_local_position(p);
    // Distance over the 0.5 wheel radius gives radians, and 57.2958 turns them into degrees. At
    // speed 12 and a 1/60 s step, the truck moves 0.2, which is 0.4 rad or about 22.9 degrees. A
    // new wheel size needs a new radius here, or the wheels will seem to slip.
    for (Entity* w : wheels) w->rotate({speed * dt / 0.5f * 57.2958f, 0, 0});
  }
};

// Keeps the camera behind and above the first truck.
struct Chase : engine::Behaviour {
  // Must be set before the first late update, which uses it without a check.
  Entity* target = nullptr;
  void on_late_update() override {
    vec3 t = target->position();
    // The offsets are along the world's axes, so the camera wouldn't swing round with a turning
    // truck. For a truck at (3, 0, 2) it stands at (-4, 6, -14) and looks at (1, 1, 12).
    entity().set_position(t + vec3(-7, 6, -16));
    entity().look_at(t + vec3(-2, 1, 10));
  }
};

// Builds one truck facing +z, with its origin at ground level and each part a child of the root,
// so moving the root moves the whole truck. The static paints are made on the first call and kept
// until the program ends, so a change to one shows on every truck; body and trailer paint come
// from the caller.
void truck(Scene& s, int index, vec3 at, MaterialPtr body, MaterialPtr trailer) {
  static MaterialPtr chrome = paint("chrome", {0.8f, 0.82f, 0.85f, 1}, 0.9f);
  static MaterialPtr dark = paint("chassis", {0.12f, 0.12f, 0.13f, 1}, 0.2f);
  static MaterialPtr glass = paint("glass", {0.2f, 0.3f, 0.4f, 1}, 1.0f);
  static MaterialPtr tyre = paint("tyre", {0.08f, 0.08f, 0.08f, 1}, 0.1f);
  static MaterialPtr lamp = [] {
    auto m = paint("headlamp", {1, 1, 0.9f, 1}, 0.8f);
    m->set_emission(true);
    m->set_emission_colour({1, 0.95f, 0.8f, 1});
    return m;
  }();
  // The index makes the name unique, and the camera's lookup relies on this form.
  Entity& root = s.create("Truck" + std::to_string(index));
  root.set_local_position(at);
  auto& drive = root.add<Drive>();
  // Speeds repeat as 8, 10, 12, so neighbouring trucks drift apart instead of moving as one block.
  drive.speed = 8.0f + static_cast<float>(index % 3) * 2.0f;
  place_mesh(s, &root, "Chassis", Primitive::box, dark, {0, 0.75f, 2.0f}, {1.2f, 0.3f, 9.0f});
  place_mesh(s, &root, "Cab", Primitive::box, body, {0, 2.0f, 5.2f}, {2.4f, 2.2f, 2.2f});
  place_mesh(s, &root, "Roof", Primitive::box, body, {0, 3.35f, 4.9f}, {2.3f, 0.5f, 1.6f});
  place_mesh(s, &root, "Windscreen", Primitive::box, glass, {0, 2.5f, 6.31f}, {2.1f, 0.9f, 0.05f});
  place_mesh(s, &root, "Bumper", Primitive::box, chrome, {0, 0.8f, 6.4f}, {2.5f, 0.35f, 0.2f});
  place_mesh(s, &root, "LampL", Primitive::box, lamp, {-0.9f, 1.2f, 6.33f}, {0.4f, 0.2f, 0.05f});
  place_mesh(s, &root, "LampR", Primitive::box, lamp, {0.9f, 1.2f, 6.33f}, {0.4f, 0.2f, 0.05f});
  place_mesh(s, &root, "Stack", Primitive::cylinder, chrome, {1.05f, 3.2f, 4.0f},
             {0.18f, 2.2f, 0.18f});
  place_mesh(s, &root, "Tank", Primitive::cylinder, chrome, {-1.0f, 0.9f, 3.4f}, {0.6f, 1.2f, 0.6f},
             {90, 0, 0});
  place_mesh(s, &root, "Trailer", Primitive::box, trailer, {0, 2.55f, -2.2f}, {2.5f, 2.9f, 9.5f});
  place_mesh(s, &root, "FifthWheel", Primitive::cylinder, dark, {0, 1.0f, 2.2f},
             {1.0f, 0.1f, 1.0f});
  // Five axles of two wheels, ten to a truck. The hubs sit at y 0.5, the radius Drive rolls them
  // by.
  for (float z : {5.0f, 1.2f, -0.2f, -4.5f, -5.9f})
    for (float x : {-1.05f, 1.05f}) {
      Entity& w = place_mesh(s, &root, "Wheel", Primitive::wheel, tyre, {x, 0.5f, z}, vec3(1));
      drive.wheels.push_back(&w);
    }
}

// The driving screen: top bar, gauges, controls and a list.
void hud(Scene& s) {
  Entity& canvas = engine::CanvasRoot::create(s, "Canvas");
  // The z of anchor_pos isn't a depth: it is passed on as the vertical offset from the anchor.
  auto box = [&](Entity& parent, const std::string& name, vec3 anchor_pos, glm::vec2 size,
                 const char* picture, vec4 colour) -> Entity& {
    Entity& e = s.create(name, &parent);
    e.add<engine::Rect>().place({anchor_pos.x, anchor_pos.y}, {0, anchor_pos.z}, size);
    auto& im = e.add<engine::Image>(picture);
    im.colour = colour;
    return e;
  };
  auto text = [&](Entity& parent, const std::string& t, float size, vec4 colour) -> Entity& {
    Entity& e = s.create("Text", &parent);
    e.add<engine::Rect>().fill_parent(8);
    auto& l = e.add<engine::Label>(t);
    l.font_size = size;
    l.colour = colour;
    return e;
  };
  const vec4 panel{0.08f, 0.1f, 0.16f, 0.78f}, white{1, 1, 1, 1}, gold{1, 0.8f, 0.2f, 1};
  Entity& top = box(canvas, "TopBar", {0.5f, 1, 0}, {1920, 120}, "", panel);
  for (int i = 0; i < 3; ++i) {
    Entity& pill = box(top, "Pill" + std::to_string(i), {0.15f + 0.2f * i, 0.5f, 0}, {330, 84},
                       "pill", {0, 0, 0, 0.45f});
    box(pill, "Icon", {0.15f, 0.5f, 0}, {64, 64},
        i == 0   ? "coin"
        : i == 1 ? "cash"
                 : "star",
        white);
    text(pill, i == 0 ? "12 450" : i == 1 ? "$ 98 000" : "LEVEL 7", 40, gold);
  }
  Entity& pause = box(top, "Pause", {0.96f, 0.5f, 0}, {96, 96}, "button", {0.9f, 0.3f, 0.2f, 1});
  pause.add<engine::Button>();
  box(pause, "Icon", {0.5f, 0.5f, 0}, {56, 56}, "pause", white);
  Entity& gauge = box(canvas, "Fuel", {0.07f, 0.75f, 0}, {200, 200}, "ring", {0, 0, 0, 0.4f});
  // The same ring at the same size lies over the dark one, so the part left unfilled shows the
  // dark ring as the empty share of the gauge.
  auto* needle = box(gauge, "Level", {0.5f, 0.5f, 0}, {200, 200}, "ring", {0.3f, 0.9f, 0.4f, 1})
                     .get<engine::Image>();
  needle->fill_method = engine::Image::FillMethod::Radial;
  needle->set_fill(0.68f);
  box(gauge, "Icon", {0.5f, 0.5f, 0}, {80, 80}, "fuel", white);
  Entity& speed = box(canvas, "Speed", {0.5f, 0.12f, 0}, {300, 140}, "panel", panel);
  text(speed, "86 km/h", 64, white);
  const char* controls[] = {"arrow_left", "arrow_right", "pedal_brake", "pedal_gas",
                            "horn",       "camera",      "headlights",  "restart"};
  for (int i = 0; i < 8; ++i) {
    // The index runs on from the left pair (0.06 and 0.17), so the right-hand group starts at 0.55
    // + 0.065 * 2 = 0.68.
    float x = i < 2 ? 0.06f + 0.11f * i : 0.55f + 0.065f * i;
    Entity& b =
        box(canvas, controls[i], {x, 0.14f, 0}, {170, 170}, "button", {0.95f, 0.95f, 0.98f, 0.85f});
    b.add<engine::Button>();
    box(b, "Icon", {0.5f, 0.5f, 0}, {110, 110}, controls[i], {0.15f, 0.2f, 0.3f, 1});
  }
  Entity& map = box(canvas, "Minimap", {0.91f, 0.72f, 0}, {300, 300}, "panel", panel);
  box(map, "Road", {0.5f, 0.5f, 0}, {40, 280}, "", {0.4f, 0.4f, 0.45f, 1});
  box(map, "You", {0.5f, 0.3f, 0}, {48, 48}, "marker", {1, 0.4f, 0.2f, 1});
  // A mission list, clipped by its viewport.
  Entity& list = box(canvas, "Missions", {0.86f, 0.35f, 0}, {480, 360}, "panel", panel);
  list.get<engine::Rect>()->clips_children = true;
  Entity& content = s.create("Content", &list);
  // Twenty rows at a pitch of 92 make 1840, far taller than the 360 high list, so there is
  // something to scroll. The row count and pitch are repeated in the loop below and must change
  // together.
  content.add<engine::Rect>().place({0.5f, 1}, {0, 0}, {460, 20 * 92.0f});
  for (int i = 0; i < 20; ++i) {
    Entity& row = s.create("Row" + std::to_string(i), &content);
    // Half a pitch down, then a full pitch per row; a height of 84 leaves a gap of 8.
    row.add<engine::Rect>().place({0.5f, 1}, {0, -46.0f - 92.0f * i}, {440, 84});
    row.add<engine::Image>("button").colour =
        i % 2 ? vec4(0.2f, 0.5f, 0.9f, 1) : vec4(0.2f, 0.42f, 0.8f, 1);
    row.add<engine::Button>();
    // Missions 1 to 6 get the check mark, the other fourteen the lock.
    box(row, "Lock", {0.1f, 0.5f, 0}, {60, 60}, i > 5 ? "lock" : "check", white);
    text(row,
         "Mission " + std::to_string(i + 1) + "  -  " + std::to_string(500 + 250 * i) + " coins",
         34, white);
  }
  auto& sv = list.add<engine::ScrollView>();
  // Content needs its Rect by now, as the result of get is dereferenced.
  sv.set_content(*content.get<engine::Rect>());
  sv.horizontal = false;
}

}  // namespace

void build_stress_scene(Scene& s) {
  auto& render = s.runtime().service<engine::Render>();
  render.set_sky(engine::SkyMaterial::day());
  render.set_ambient({0.45f, 0.47f, 0.52f, 1});
  auto tex = [&](const char* n) { return render.textures().get(n); };

  Entity& sun = s.create("Sun");
  sun.set_euler({50, 30, 0});
  auto& light = sun.add<engine::Light>();
  light.set_intensity(1.1f);
  light.colour = {1, 0.96f, 0.88f};
  light.shadows = engine::ShadowMode::soft;
  // With a range of 25 from a height of 6, this lamp reaches the lane at x 3 from about z 6.5 to
  // 53.5, so trucks drive in and out of its light.
  Entity& yard = s.create("YardLamp");
  yard.set_position({9, 6, 30});
  auto& lamp = yard.add<engine::Light>();
  lamp.type = engine::Light::Type::point;
  lamp.colour = {1, 0.85f, 0.6f};
  lamp.set_range(25);
  lamp.set_intensity(1.5f);

  auto grass = paint("grass", {1, 1, 1, 1}, 0.05f);
  grass->set_texture(tex("grass"));
  place_mesh(s, nullptr, "Ground", Primitive::plane, grass, {0, 0, 40}, {400, 1, 400});
  auto road = paint("road", {1, 1, 1, 1}, 0.15f);
  road->set_texture(tex("road_dashed"));
  // The step equals the tile length, so tiles meet edge to edge, from -80 to 310 and well past the
  // point where trucks wrap. Lifting them 0.02 above the ground keeps the two surfaces from
  // flickering through each other.
  for (int i = 0; i < 40; ++i)
    place_mesh(s, nullptr, "Road", Primitive::plane, road, {0, 0.02f, -80.0f + 10.0f * i},
               {12, 1, 10});

  // One colour per truck: the loop below indexes this array, so it needs at least as many entries
  // as there are trucks.
  const vec4 bodies[] = {{0.85f, 0.12f, 0.1f, 1}, {0.1f, 0.35f, 0.85f, 1}, {1, 0.7f, 0.1f, 1},
                         {0.15f, 0.6f, 0.3f, 1},  {0.9f, 0.9f, 0.92f, 1},  {0.4f, 0.2f, 0.6f, 1}};
  auto trailer = paint("trailer", {0.92f, 0.92f, 0.94f, 1}, 0.4f);
  for (int i = 0; i < 6; ++i)
    truck(s, i, {i % 2 ? 3.0f : -3.0f, 0, -20.0f + 22.0f * i}, paint("body", bodies[i], 0.6f),
          trailer);

  auto bark = paint("bark", {0.4f, 0.27f, 0.15f, 1}, 0.05f);
  auto leaves = paint("leaves", {0.2f, 0.5f, 0.2f, 1}, 0.1f);
  for (int i = 0; i < 40; ++i) {
    float side = i % 2 ? 1.0f : -1.0f;
    // The fractional part of i * 0.37 scatters the trees between 14 and 26 from the road's middle
    // without a random source. Tree 3 gives 0.11, so it stands at x 15.32, z -42.
    vec3 at(side * (14.0f + 4.0f * std::fmod(i * 0.37f, 1.0f) * 3), 0, -60.0f + 6.0f * i);
    place_mesh(s, nullptr, "Trunk", Primitive::cylinder, bark, at + vec3(0, 1.2f, 0),
               {0.4f, 2.4f, 0.4f});
    place_mesh(s, nullptr, "Crown", i % 3 ? Primitive::sphere : Primitive::cone, leaves,
               at + vec3(0, 3.6f, 0), {3.0f, 3.4f, 3.0f});
  }
  auto wall = paint("wall", {1, 1, 1, 1}, 0.1f);
  wall->set_texture(tex("bricks"));
  auto roof = paint("roof", {0.3f, 0.32f, 0.36f, 1}, 0.3f);
  for (int i = 0; i < 20; ++i) {
    float side = i % 2 ? 1.0f : -1.0f;
    vec3 at(side * 32.0f, 0, -50.0f + 12.0f * i);
    // Centred at half its height, the shed rests on the ground; the roof's centre at 6.2 puts its
    // underside on the wall top at 6.
    place_mesh(s, nullptr, "Shed", Primitive::box, wall, at + vec3(0, 3, 0), {10, 6, 9});
    place_mesh(s, nullptr, "Roof", Primitive::box, roof, at + vec3(0, 6.2f, 0), {11, 0.4f, 10});
  }
  auto steel = paint("steel", {0.6f, 0.62f, 0.65f, 1}, 0.6f);
  for (int i = 0; i < 10; ++i) {
    float side = i % 2 ? 1.0f : -1.0f;
    vec3 at(side * 7.5f, 0, -40.0f + 18.0f * i);
    place_mesh(s, nullptr, "Pole", Primitive::cylinder, steel, at + vec3(0, 3, 0), {0.2f, 6, 0.2f});
    // The minus sign hangs the head towards the road, at 6.9 from the middle against the pole's
    // 7.5. These are meshes only and add no light.
    place_mesh(s, nullptr, "Head", Primitive::box, steel, at + vec3(-side * 0.6f, 6, 0),
               {1.4f, 0.2f, 0.4f});
  }

  Entity& cam = s.create("Camera");
  cam.set_tag("MainCamera");
  auto& c = cam.add<engine::Camera>();
  c.set_far_clip(300);
  // Truck1 is the second truck built, starting at x 3, z 2.
  cam.add<Chase>().target = s.find_any("Truck1");
  hud(s);
}
