/*
 * Builds each truck out of primitive shapes placed from one row of a measurement table.
 * CityTrucks::look() turns the row into meshes under a parent entity, and CityTrucks::dims() works
 * out the same cab, hood and roof planes again so that add-on parts meet the bodywork, so a
 * measurement changed in one must be changed in the other. city_truck_model() wraps look() for a
 * truck shown alone. own_body_paint() runs on a finished model and relies on the shell being named
 * "Cab" and sharing its material with the other painted parts.
 */
#include "scenes/build/city_trucks.h"

#include <array>
#include <memory>

#include "engine/render/mesh_renderer.h"
#include "engine/render/render.h"
#include "engine/runtime/fault.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scene.h"
#include "scenes/build/materials.h"
#include "scenes/build/painted_shapes.h"
#include "scenes/build/palette.h"
#include "scenes/build/shapes.h"

namespace scenes {

namespace {

using engine::Primitive;

// What sets one model apart from the others.
struct Model {
  const char* name;
  const char* paint;
  const char* trim;
  float cab_z;       // where the cab's centre stands along the truck
  float cab_length;  // along the truck
  float cab_height;
  float hood_length;  // 0: a cab-over, flat-fronted
  bool high_roof;
  bool sleeper;
  bool bull_bar;
};

// The row order is the truck index. CityTrucks::name() lists the rows by hand, so a larger kCount
// needs a new row here and a new entry there; a row left out would have a null name.
constexpr std::array<Model, CityTrucks::kCount> kModels = {{
    {"LONG NOSE", "tank_red", "chrome", 0.6f, 1.9f, 2.3f, 1.9f, false, false, false},
    {"CAB OVER", "warehouse_blue", "steel_grey", 2.1f, 2.3f, 2.5f, 0.0f, true, false, false},
    {"SLEEPER", "paint_white", "chrome", 0.1f, 3.0f, 2.5f, 1.5f, true, true, false},
    {"DAY CAB", "crane_yellow", "rubber", 1.55f, 1.7f, 2.2f, 1.0f, false, false, false},
    {"HEAVY HAULER", "hull_navy", "chrome", 0.4f, 2.4f, 2.6f, 1.7f, true, true, true},
}};

// Also the height of the wheel groups look() makes, so their tyres rest on y = 0.
constexpr float kWheelRadius = 0.52f;
constexpr float kTrack = 1.05f;
// The axle spots of the driving kit's truck: front, middle and rear.
constexpr std::array<float, 3> kAxles = {2.3f, -1.2f, -2.55f};

void tyre(Shapes& s, engine::Entity& on, float width) {
  float r = kWheelRadius / 0.5f;
  s.mesh(&on, "Tyre", Primitive::wheel, "rubber", {0, 0, 0}, {width / 0.35f, r, r});
  s.mesh(&on, "Hub", Primitive::wheel, "chrome", {0, 0, 0},
         {width / 0.35f * 1.02f, r * 0.55f, r * 0.55f});
}

}  // namespace

// The names are built once on first use, so the returned reference stays good for later calls.
const std::string& CityTrucks::name(int index) {
  static const std::array<std::string, kCount> names = {
      kModels[0].name, kModels[1].name, kModels[2].name, kModels[3].name, kModels[4].name};
  if (index < 0 || index >= kCount) throw engine::IndexFault(index, kCount);
  return names[static_cast<size_t>(index)];
}

void CityTrucks::look(Shapes& s, engine::Entity& t, int index,
                      const std::vector<engine::Entity*>& wheels) {
  if (index < 0 || index >= kCount) throw engine::IndexFault(index, kCount);
  const Model& m = kModels[static_cast<size_t>(index)];
  // LONG NOSE gives 0.6 + 0.95 + 1.9 = 3.45; a cab-over's zero hood leaves the nose at the cab's
  // front.
  const float front = m.cab_z + m.cab_length * 0.5f + m.hood_length;  // the nose
  const float cab_base = 1.15f;
  const float cab_mid = cab_base + m.cab_height * 0.5f;

  s.mesh(&t, "Chassis", Primitive::box, "trailer_deck", {0, 0.85f, -0.2f}, {1.9f, 0.45f, 6.4f});
  // The cab: a painted shell up to the dashboard, then corner pillars, a roof
  // and glass all round, so what is fitted inside (lights, curtains, the dash
  // ornaments) is seen through the windows and from the driver's seat.
  const float cab_front = m.cab_z + m.cab_length * 0.5f;
  const float cab_back = m.cab_z - m.cab_length * 0.5f;
  // Halfway up the cab: for LONG NOSE the shell ends at 2.3 and the glass fills the 1.03 up to the
  // underside of the 0.12 roof at 3.33.
  const float sill = cab_mid;  // the dashboard's top
  const float roof = cab_base + m.cab_height;
  const float pane = roof - 0.12f - sill;  // the glass's height
  const float pane_y = sill + pane * 0.5f;
  s.mesh(&t, "Cab", Primitive::box, m.paint, {0, (cab_base + sill) * 0.5f, m.cab_z},
         {2.5f, sill - cab_base, m.cab_length});
  s.mesh(&t, "Cab roof", Primitive::box, m.paint, {0, roof - 0.06f, m.cab_z},
         {2.5f, 0.12f, m.cab_length});
  // Covers the lowest 40% of the glass height; the back window takes the 60% above it.
  s.mesh(&t, "Cab back", Primitive::box, m.paint, {0, sill + pane * 0.2f, cab_back + 0.05f},
         {2.5f, pane * 0.4f, 0.1f});
  // Centres sit half a pillar inside the shell: 1.18 + 0.07 = 1.25, half the 2.5 width. The panes
  // between are shortened by two pillars, 0.28.
  for (float x : {-1.18f, 1.18f})
    for (float z : {cab_front - 0.07f, cab_back + 0.07f})
      s.mesh(&t, "Cab pillar", Primitive::box, m.paint, {x, pane_y, z}, {0.14f, pane, 0.14f});
  auto glass = paint("CabGlass", {0.62f, 0.78f, 0.88f, 0.22f}, 0.95f);
  auto pane_of = [&](const char* name, glm::vec3 at, glm::vec3 size) {
    place_mesh(s.scene(), &t, name, Primitive::box, glass, at, size)
        .get<engine::MeshRenderer>()
        ->casts_shadows = false;  // the sun still reaches the cab
  };
  pane_of("Windscreen", {0, pane_y, cab_front - 0.03f}, {2.22f, pane, 0.03f});
  pane_of("Back window", {0, sill + pane * 0.7f, cab_back + 0.05f}, {2.22f, pane * 0.6f, 0.03f});
  for (float x : {-1.23f, 1.23f})
    pane_of("Side window", {x, pane_y, m.cab_z}, {0.03f, pane, m.cab_length - 0.28f});
  // The driver's place, seen from the cab camera: a dark dash top over the
  // shell, the wheel and the seats.
  s.mesh(&t, "Dashboard", Primitive::box, "trailer_deck", {0, sill - 0.005f, cab_front - 0.35f},
         {2.3f, 0.02f, 0.6f});
  s.mesh(&t, "Steering wheel", Primitive::cylinder, "rubber",
         {-0.55f, sill + 0.16f, cab_front - 0.5f}, {0.42f, 0.04f, 0.42f}, {60, 0, 0});
  for (float x : {-0.55f, 0.55f})
    s.mesh(&t, "Seat back", Primitive::box, "trailer_deck", {x, sill + 0.32f, cab_back + 0.22f},
           {0.6f, 0.64f, 0.14f}, {-8, 0, 0});
  if (m.hood_length > 0) {
    float hood_z = cab_front + m.hood_length * 0.5f;
    s.mesh(&t, "Hood", Primitive::box, m.paint, {0, 1.55f, hood_z}, {2.1f, 1.1f, m.hood_length});
    // The hood's top is at 1.55 + 0.55 = 2.1, so a 0.02 stripe centred on 2.11 lies right on it.
    s.mesh(&t, "Hood stripe", Primitive::box, m.trim, {0, 2.11f, hood_z},
           {0.5f, 0.02f, m.hood_length * 0.96f});
  }
  if (m.high_roof)
    s.mesh(&t, "Roof fairing", Primitive::box, m.paint,
           {0, cab_base + m.cab_height + 0.3f, m.cab_z - 0.1f}, {2.4f, 0.6f, m.cab_length * 0.85f});
  // Centred half its 1.2 length behind the cab, so it starts at the cab's back wall.
  if (m.sleeper)
    s.mesh(&t, "Sleeper", Primitive::box, m.paint,
           {0, cab_mid, m.cab_z - m.cab_length * 0.5f - 0.6f}, {2.5f, m.cab_height, 1.2f});
  // Centred half its depth ahead of the nose, so its face is at front + 0.04, which dims() reports
  // as nose_z.
  s.mesh(&t, "Grille", Primitive::box, m.trim, {0, 1.6f, front + 0.02f}, {1.5f, 0.9f, 0.04f});
  for (float x : {-0.9f, 0.9f})
    s.mesh(&t, "Headlight", Primitive::box, "headlight", {x, 1.25f, front + 0.03f},
           {0.42f, 0.24f, 0.04f});
  s.mesh(&t, "Bumper", Primitive::box, "rubber", {0, 0.8f, front + 0.1f}, {2.5f, 0.4f, 0.2f});
  if (m.bull_bar)
    for (float x : {-0.8f, 0.0f, 0.8f})
      s.mesh(&t, "Bull bar", Primitive::cylinder, "chrome", {x, 1.2f, front + 0.3f},
             {0.12f, 1.0f, 0.12f});
  for (float x : {-1.15f, 1.15f}) {
    s.mesh(&t, "Fuel tank", Primitive::cylinder, m.trim, {x, 0.95f, -0.2f}, {0.6f, 1.2f, 0.6f},
           {90, 0, 0});
    // Behind a sleeper the stack moves back to 1.3, just past the 1.2 long box, instead of
    // standing inside it.
    s.mesh(&t, "Exhaust stack", Primitive::cylinder, "chrome",
           {x, 2.9f, m.cab_z - m.cab_length * 0.5f - (m.sleeper ? 1.3f : 0.15f)},
           {0.18f, 2.6f, 0.18f});
    s.mesh(&t, "Mirror", Primitive::box, "rubber",
           {x * 1.25f, cab_base + m.cab_height * 0.6f, cab_front - 0.1f}, {0.1f, 0.5f, 0.25f});
    s.mesh(&t, "Mudguard", Primitive::box, "rubber", {x * 0.95f, 1.15f, -1.9f}, {0.5f, 0.1f, 2.2f});
    s.mesh(&t, "Tail light", Primitive::box, "tail_light", {x * 0.9f, 0.95f, -3.32f},
           {0.3f, 0.15f, 0.04f});
  }
  s.mesh(&t, "Fifth wheel", Primitive::cylinder, "rubber", {0, 1.2f, -1.9f}, {1.4f, 0.12f, 1.4f});

  // The first two entries must be the front pair, which gets the narrow tyres; the rest get the
  // wide ones. Entries are dereferenced unchecked, so none may be null. Returning here keeps a
  // second set of wheels from being made.
  if (!wheels.empty()) {
    for (size_t w = 0; w < wheels.size(); ++w) tyre(s, *wheels[w], w < 2 ? 0.35f : 0.6f);
    return;
  }
  for (size_t a = 0; a < kAxles.size(); ++a)
    for (float x : {-kTrack, kTrack}) {
      engine::Entity& wheel = s.group(&t, "Wheel", {x, kWheelRadius, kAxles[a]});
      tyre(s, wheel, a == 0 ? 0.35f : 0.6f);
    }
}

TruckDims CityTrucks::dims(int index) {
  if (index < 0 || index >= kCount) throw engine::IndexFault(index, kCount);
  const Model& m = kModels[static_cast<size_t>(index)];
  constexpr float cab_base = 1.15f;
  float cab_front = m.cab_z + m.cab_length * 0.5f;
  // The 0.6 is the height of look()'s roof fairing. Only the cab-over's hood_top_y uses this
  // value; cab_roof_y leaves the fairing out.
  float roof = cab_base + m.cab_height + (m.high_roof ? 0.6f : 0.0f);
  TruckDims d;
  d.nose_z = cab_front + m.hood_length + 0.04f;
  d.grille_y = 1.6f;
  d.grille_size = {1.5f, 0.9f};
  d.headlamp_x = 0.9f;
  d.headlamp_y = 1.25f;
  // Without a hood, the front metre of the roof stands in for it: CAB OVER has its cab front at
  // 3.25, so the hood area starts at 2.25, at a height of 1.15 + 2.5 + 0.6 = 4.25.
  d.hood_back_z = m.hood_length > 0 ? cab_front : cab_front - 1.0f;
  d.hood_top_y = m.hood_length > 0 ? 2.1f : roof;
  d.hood_width = 2.1f;
  d.cab_width = 2.5f;
  d.cab_front_z = cab_front;
  d.cab_back_z = m.cab_z - m.cab_length * 0.5f;
  d.cab_floor_y = cab_base;
  d.cab_roof_y = cab_base + m.cab_height;
  d.window_bottom_y = cab_base + m.cab_height * 0.5f;
  return d;
}

engine::Entity& city_truck_model(engine::Scene& scene, int index) {
  PaintedShapes made(scene);
  engine::Entity& root = scene.create("CityTruck" + std::to_string(index + 1));
  CityTrucks::look(made.shapes, root, index);
  return root;
}

// Gives this model a private copy of its body material and returns it, so changing the copy leaves
// other users of the shared one as they were. Parts are matched by material pointer, not by name,
// so trim and glass keep theirs. Throws MissingReference when no child named "Cab" has a renderer.
engine::MaterialPtr own_body_paint(engine::Entity& model) {
  // A driving truck has a "Cab" collider too: the painted one is the shell.
  engine::MeshRenderer* cab_look = nullptr;
  for (engine::Entity* part : model.children())
    if (part->name() == "Cab" && !cab_look) cab_look = part->get<engine::MeshRenderer>();
  if (!cab_look) throw engine::MissingReference("Cab of " + model.name());
  // Held in its own pointer because the loop below also repaints the cab; comparing with the cab's
  // current material would stop matching the parts after it.
  engine::MaterialPtr shared = cab_look->material_ptr();
  auto own = std::make_shared<engine::Material>(*shared);
  for (engine::Entity* part : model.children())
    if (auto* r = part->get<engine::MeshRenderer>(); r && r->material_ptr() == shared)
      r->set_material(own);
  return own;
}

}  // namespace scenes
