/*
 * Builds the showroom's trucks and hoods, and the look of a driven truck, from primitive meshes
 * sized by style tables. Display and driven trucks share truck_parts, which places everything back
 * from a fixed nose. The driven one leaves out the wheels, then gains livery panels and one hidden
 * slot per hood, each filled by build_display_hood. The hood model's own measurements therefore
 * also decide how it fits on a truck.
 */
#include "scenes/build/showroom_models.h"

#include <memory>
#include <string>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/runtime/scene.h"
#include "scenes/build/materials.h"
#include "scenes/build/shapes.h"

namespace scenes {

namespace {

using engine::Primitive;
using MaterialPtr = engine::MaterialPtr;

// Shorthand for adding many meshes under one root. It holds references only, so the scene and the
// root must outlive it.
struct Part {
  engine::Scene& scene;
  engine::Entity& root;
  engine::Entity& add(const std::string& name, Primitive mesh, const MaterialPtr& material,
                      glm::vec3 at, glm::vec3 size, glm::vec3 euler = glm::vec3(0.0f)) {
    return place_mesh(scene, &root, name, mesh, material, at, size, euler);
  }
};

// One truck's colours and proportions. The nose is fixed, so a longer hood_length pushes the cab,
// tanks and stacks backward instead of moving the front.
struct TruckStyle {
  const char* name;
  glm::vec4 body;
  glm::vec4 trim;
  bool cab_over;
  // Adds a separate box behind a conventional cab; a cab-over gets none, whatever this says.
  bool sleeper;
  float hood_length;  // conventional cabs only
  bool twin_stacks;
};

// Four trucks that tell apart at a glance: shape first, colour second.
const TruckStyle kTrucks[kShowroomTrucks] = {
    {"DayCab", {0.78f, 0.12f, 0.1f, 1}, {0.85f, 0.85f, 0.88f, 1}, false, false, 1.9f, false},
    {"CabOver", {0.12f, 0.36f, 0.78f, 1}, {0.95f, 0.95f, 0.95f, 1}, true, true, 0.0f, false},
    {"Sleeper", {0.92f, 0.92f, 0.9f, 1}, {0.1f, 0.5f, 0.3f, 1}, false, true, 2.2f, true},
    {"LongNose", {0.08f, 0.08f, 0.1f, 1}, {0.95f, 0.75f, 0.25f, 1}, false, true, 2.7f, true},
};

constexpr float kNose = 3.5f;       // front face of the truck, z
constexpr float kCabFloor = 1.15f;  // underside of the cab, y

void wheels(Part& p, const MaterialPtr& tyre, const MaterialPtr& hub) {
  struct Axle {
    float z;
    float width;  // duals on the drive axles
  };
  const Axle axles[] = {{2.35f, 1.0f}, {-1.6f, 1.9f}, {-2.95f, 1.9f}};
  // Numbers run front to back, negative x first: Wheel1 and Wheel2 are on the front axle, Wheel5
  // and Wheel6 on the last.
  int n = 0;
  for (const Axle& a : axles) {
    for (float side : {-1.0f, 1.0f}) {
      std::string name = "Wheel" + std::to_string(++n);
      float x = side * (a.width > 1.0f ? 1.02f : 1.08f);
      p.add(name, Primitive::wheel, tyre, {x, 0.55f, a.z}, {a.width, 1.1f, 1.1f});
      // The hub disc moves outward with the tyre's width: 1.08 + 0.175 = 1.255 on the front axle,
      // 1.02 + 0.3325 = 1.3525 on the drive axles. The 90 degree roll points the cylinder's axis
      // along x.
      float outer = x + side * 0.175f * a.width;
      p.add(name + "Hub", Primitive::cylinder, hub, {outer, 0.55f, a.z}, {0.5f, 0.04f, 0.5f},
            {0, 0, 90});
    }
  }
}

// The cab's box, for the level's livery panels on its sides.
struct CabBox {
  glm::vec3 centre;
  glm::vec3 size;
};

// The truck of `style` under root: wheels only when `with_wheels` (a driven
// truck's wheels are the vehicle's own); the conventional cab's bonnet is
// returned through *bonnet.
CabBox truck_parts(engine::Scene& scene, engine::Entity& root, int style, bool with_wheels,
                   engine::Entity** bonnet) {
  // The style wraps round, so 4 gives the first truck again. It must not be negative, as % would
  // keep the sign and index before the table.
  const TruckStyle& s = kTrucks[style % kShowroomTrucks];
  Part p{scene, root};
  std::string tag = s.name;
  auto body = paint(tag + "Paint", s.body, 0.75f);
  auto trim = paint(tag + "Trim", s.trim, 0.9f);
  auto chrome = paint("Chrome", {0.82f, 0.84f, 0.88f, 1}, 1.0f);
  auto frame = paint("Frame", {0.12f, 0.12f, 0.13f, 1}, 0.2f);
  auto tyre = paint("Tyre", {0.05f, 0.05f, 0.05f, 1}, 0.1f);
  auto glass = paint("Glass", {0.1f, 0.16f, 0.22f, 1}, 1.0f);
  auto lamp = glow("Headlamp", {1.0f, 0.95f, 0.8f, 1}, 0.8f);

  p.add("Chassis", Primitive::box, frame, {0, 0.95f, -0.35f}, {1.0f, 0.32f, 7.0f});
  p.add("Bumper", Primitive::box, chrome, {0, 0.9f, kNose - 0.12f}, {2.5f, 0.42f, 0.28f});
  p.add("FifthWheel", Primitive::cylinder, frame, {0, 1.17f, -2.25f}, {1.2f, 0.12f, 1.2f});
  p.add("Mudguards", Primitive::box, frame, {0, 1.35f, -2.27f}, {2.75f, 0.08f, 2.5f});
  if (with_wheels) wheels(p, tyre, chrome);
  CabBox cab;
  *bonnet = nullptr;

  float cab_front;
  if (s.cab_over) {
    // Flat nose: the cab sits right over the front axle.
    cab_front = kNose - 0.2f;
    // The box reaches from cab_front back 2.3, z 3.3 to 1.0, and stands on kCabFloor. The 2.3
    // appears again in cab_back below and the two must agree.
    cab = {{0, kCabFloor + 1.35f, cab_front - 1.15f}, {2.5f, 2.7f, 2.3f}};
    p.add("Cab", Primitive::box, body, cab.centre, cab.size);
    p.add("Grille", Primitive::box, trim, {0, 1.75f, cab_front + 0.02f}, {1.9f, 0.55f, 0.06f});
    p.add("Windshield", Primitive::box, glass, {0, 3.05f, cab_front + 0.02f}, {2.3f, 0.95f, 0.06f});
    p.add("Stripe", Primitive::box, trim, {0, 2.35f, cab_front - 1.15f}, {2.52f, 0.18f, 2.2f});
    for (float side : {-1.0f, 1.0f})
      p.add(side < 0 ? "HeadlampLeft" : "HeadlampRight", Primitive::box, lamp,
            {side * 0.92f, 1.3f, cab_front + 0.03f}, {0.42f, 0.22f, 0.06f});
  } else {
    // Where the bonnet ends the cab begins: 3.5 - 0.1 - 1.9 = 1.5 for DayCab, 0.7 for LongNose.
    float hood_back = kNose - 0.1f - s.hood_length;
    *bonnet = &p.add("Hood", Primitive::box, body, {0, 1.75f, kNose - 0.1f - s.hood_length * 0.5f},
                     {2.0f, 1.1f, s.hood_length});
    p.add("Grille", Primitive::box, chrome, {0, 1.75f, kNose - 0.08f}, {1.3f, 0.95f, 0.08f});
    for (float side : {-1.0f, 1.0f}) {
      p.add(side < 0 ? "HeadlampLeft" : "HeadlampRight", Primitive::box, lamp,
            {side * 0.85f, 1.4f, kNose - 0.07f}, {0.3f, 0.22f, 0.06f});
      p.add(side < 0 ? "FenderLeft" : "FenderRight", Primitive::box, body,
            {side * 1.1f, 1.25f, 2.35f}, {0.35f, 0.25f, 1.3f});
    }
    cab_front = hood_back;
    cab = {{0, kCabFloor + 1.15f, cab_front - 0.95f}, {2.4f, 2.3f, 1.9f}};
    p.add("Cab", Primitive::box, body, cab.centre, cab.size);
    p.add("Windshield", Primitive::box, glass, {0, 2.85f, cab_front + 0.01f}, {2.2f, 0.8f, 0.06f});
    // One box through the whole cab makes both windows: at 2.42 against the cab's 2.4 it shows
    // 0.01 on each side. The stripe works the same way.
    p.add("SideWindows", Primitive::box, glass, {0, 2.85f, cab_front - 0.55f}, {2.42f, 0.7f, 0.8f});
    p.add("Stripe", Primitive::box, trim, {0, 1.95f, cab_front - 0.95f}, {2.42f, 0.16f, 1.92f});
  }
  // Tanks and stacks hang from this z, so it must follow the depth of the cab box chosen above.
  float cab_back = s.cab_over ? cab_front - 2.3f : cab_front - 1.9f;
  if (s.sleeper && !s.cab_over) {
    p.add("Sleeper", Primitive::box, body, {0, kCabFloor + 1.3f, cab_back - 0.7f},
          {2.4f, 2.6f, 1.4f});
    p.add("RoofFairing", Primitive::box, trim, {0, kCabFloor + 2.75f, cab_back - 0.2f},
          {2.3f, 0.3f, 2.2f});
    // Moves the tanks and stacks behind the sleeper: on the Sleeper truck cab_back goes from -0.7
    // to -2.1.
    cab_back -= 1.4f;
  }
  for (float side : {-1.0f, 1.0f}) {
    p.add(side < 0 ? "TankLeft" : "TankRight", Primitive::cylinder, chrome,
          {side * 1.1f, 0.85f, cab_back + 0.9f}, {0.65f, 1.2f, 0.65f}, {90, 0, 0});
    if (s.twin_stacks || side > 0)
      p.add(side < 0 ? "StackLeft" : "StackRight", Primitive::cylinder, chrome,
            {side * 1.3f, 2.7f, cab_back - 0.15f}, {0.2f, 2.9f, 0.2f});
  }
  // The cab alone, without the sleeper box, so livery panels sized from it stay on the cab.
  return cab;
}

}  // namespace

engine::Entity& build_display_truck(engine::Scene& scene, engine::Entity& parent, int style) {
  // The name uses the style as given, not wrapped: style 5 is named Truck6 but looks like CabOver.
  engine::Entity& root = scene.create(std::string("Truck") + std::to_string(style + 1), &parent);
  engine::Entity* bonnet = nullptr;
  truck_parts(scene, root, style, true, &bonnet);
  return root;
}

DrivenTruckLook dress_driven_truck(engine::Scene& scene, engine::Entity& truck, int style,
                                   const engine::MaterialPtr& livery) {
  DrivenTruckLook look;
  // The showroom's nose stands a little further forward than the vehicle's bumper.
  engine::Entity& art = scene.create("Body", &truck);
  art.set_local_position({0.0f, 0.0f, -0.2f});
  // Leaves plain_hood null on a flat nose, so callers must check it. Where there is one, it stays
  // shown.
  CabBox cab = truck_parts(scene, art, style, false, &look.plain_hood);
  Part p{scene, art};
  // Each panel is 0.04 thick and centred 0.02 outside the cab, so its inner face lies flush with
  // the side.
  for (float side : {-1.0f, 1.0f})
    p.add(side < 0 ? "LiveryLeft" : "LiveryRight", Primitive::box, livery,
          {side * (cab.size.x * 0.5f + 0.02f), cab.centre.y, cab.centre.z},
          {0.04f, cab.size.y * 0.55f, cab.size.z * 0.8f});

  // The hoods sit where the bonnet is (on a flat nose, low on the cab's front),
  // stretched to its length.
  const TruckStyle& s = kTrucks[style % kShowroomTrucks];
  float length = s.cab_over ? 0.9f : s.hood_length;
  // On a conventional cab this is the bonnet's own centre, 2.45 for DayCab. On a flat nose it
  // comes to 3.5, so the hood spans 3.05 to 3.95 and juts out through the cab front at 3.3.
  float centre_z = kNose - 0.1f - length * 0.5f + (s.cab_over ? 0.55f : 0.0f);
  for (int h = 0; h < kShowroomHoods; ++h) {
    engine::Entity& slot = scene.create("HoodSlot" + std::to_string(h + 1), &art);
    // The hood model has its bonnet at y 1.45, which the slot's scale lifts to 1.769. Lowering the
    // slot by that much puts the bonnet's centre at 1.75, level with the plain one. Change y in
    // build_display_hood and this must change too.
    slot.set_local_position({0.0f, 1.75f - 1.45f * 1.22f, centre_z});
    // Fits the model's 1.9 x 0.9 x 2.0 bonnet to the plain one's 2.0 x 1.1 x length: 1.9 * 1.05 =
    // 1.995 and 0.9 * 1.22 = 1.098. Hence length is divided by 2.
    slot.set_local_scale({1.05f, 1.22f, length / 2.0f});
    build_display_hood(scene, slot, h);
    slot.set_shown(false);
    // The list holds the slots, in hood style order, not the hood roots inside them. Showing or
    // hiding a hood is done on its slot.
    look.hoods.push_back(&slot);
  }
  return look;
}

engine::Entity& build_display_hood(engine::Scene& scene, engine::Entity& parent, int style) {
  struct HoodStyle {
    const char* name;
    glm::vec4 body;
    glm::vec4 detail;
  };
  static const HoodStyle kHoods[kShowroomHoods] = {
      {"Classic", {0.72f, 0.1f, 0.1f, 1}, {0.85f, 0.86f, 0.9f, 1}},
      {"Chrome", {0.86f, 0.88f, 0.92f, 1}, {0.1f, 0.1f, 0.12f, 1}},
      {"Racing", {0.14f, 0.34f, 0.8f, 1}, {0.96f, 0.96f, 0.96f, 1}},
      {"Scoop", {0.9f, 0.68f, 0.18f, 1}, {0.08f, 0.08f, 0.08f, 1}},
  };
  const HoodStyle& s = kHoods[style % kShowroomHoods];
  engine::Entity& root = scene.create(std::string("Hood") + std::to_string(style + 1), &parent);
  Part p{scene, root};
  auto body = paint(std::string(s.name) + "HoodPaint", s.body, 0.85f);
  auto detail = paint(std::string(s.name) + "HoodDetail", s.detail, 0.9f);
  constexpr float y = 1.45f;  // on top of the stand
  p.add("Bonnet", Primitive::box, body, {0, y, 0}, {1.9f, 0.9f, 2.0f});
  // Laid along z by the 90 degree pitch, so its y scale is the length and its z scale the height.
  // Centred on the bonnet's top face, it leaves only its upper half showing as a rounded top.
  p.add("Crown", Primitive::cylinder, body, {0, y + 0.45f, 0}, {1.9f, 2.0f, 0.5f}, {90, 0, 0});
  p.add("Grille", Primitive::box, detail, {0, y - 0.05f, 1.02f}, {1.3f, 0.7f, 0.06f});
  // The cases follow the row order of kHoods, with row 0 falling to default. Reordering the table
  // means reordering these as well.
  switch (style % kShowroomHoods) {
    case 1:
      p.add("Ribs", Primitive::box, detail, {0, y + 0.72f, 0}, {0.12f, 0.06f, 2.0f});
      break;
    case 2:
      for (float side : {-0.25f, 0.25f})
        p.add(side < 0 ? "StripeLeft" : "StripeRight", Primitive::box, detail, {side, y + 0.71f, 0},
              {0.22f, 0.04f, 2.02f});
      break;
    case 3:
      p.add("Scoop", Primitive::box, detail, {0, y + 0.8f, 0.2f}, {0.8f, 0.3f, 0.9f});
      break;
    default:
      p.add("Ornament", Primitive::cone, detail, {0, y + 0.8f, 0.85f}, {0.18f, 0.3f, 0.18f});
      break;
  }
  return root;
}

}  // namespace scenes
