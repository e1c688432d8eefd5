/*
 * Assembles a tractor unit and its trailer as scene entities, and works out where a trailer has to
 * stand to line up behind a truck. Both builders place a root entity, give it a body and box
 * colliders, then add the Vehicle or Trailer part and fill its wheel list. Positions are local to
 * the root, with +z forward and y measured up from the ground. The fifth wheel and kingpin points
 * set on the two parts are the same ones trailer_behind measures from.
 */
#include "scenes/build/truck_builder.h"

#include "engine/kit/trailer.h"
#include "engine/kit/vehicle.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/runtime/scene.h"

namespace scenes {

using engine::Body;
using engine::BoxCollider;
using engine::Entity;
using engine::Ref;
using engine::Scene;
using engine::Trailer;
using engine::Vehicle;
using engine::Wheel;

namespace {

constexpr float kWheelRadius = 0.52f;
constexpr float kTrack = 1.05f;  // half the distance between left and right wheels

// The child entity and the wheel record get the same position, so what is drawn starts where the
// wheel is. The entity has no mesh yet.
Wheel make_wheel(Scene& scene, Entity& parent, const std::string& name, glm::vec3 at,
                 float radius) {
  Entity& visual = scene.create(name, &parent);
  visual.set_local_position(at);
  Wheel w;
  w.position = at;
  w.radius = radius;
  w.visual = Ref<Entity>(visual);
  return w;
}

// A turn about the vertical axis: at 0 the front points along +z, at 90 along +x.
glm::quat yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

}  // namespace

Vehicle& TruckBuilder::truck(Scene& scene, const std::string& name, glm::vec3 position,
                             float yaw_degrees) {
  Entity& e = scene.create(name);
  e.set_local_position(position);
  e.set_local_rotation(yaw(yaw_degrees));
  Body& body = e.add<Body>(kTruckMass);
  body.set_drag(0.05f).set_angular_drag(0.05f);
  // Engine and cab up front, all of it low: a tractor unit does not tip easily.
  body.set_centre_of_mass({0.0f, 0.85f, 0.6f});
  e.add<BoxCollider>(glm::vec3(2.4f, 0.7f, 6.6f), glm::vec3(0.0f, 0.95f, 0.0f));
  Entity& cab = scene.create("Cab", &e);
  // The cab entity is given no position of its own, so this offset is in the truck's frame.
  cab.add<BoxCollider>(glm::vec3(2.5f, 2.3f, 2.3f), glm::vec3(0.0f, 2.2f, 2.1f));

  Vehicle& v = e.add<Vehicle>();
  struct Spot {
    const char* name;
    float x, z;
    bool front;
  };
  const Spot spots[] = {{"Wheel FL", -kTrack, 2.3f, true},    {"Wheel FR", kTrack, 2.3f, true},
                        {"Wheel ML", -kTrack, -1.2f, false},  {"Wheel MR", kTrack, -1.2f, false},
                        {"Wheel RL", -kTrack, -2.55f, false}, {"Wheel RR", kTrack, -2.55f, false}};
  for (const Spot& s : spots) {
    // The hub sits one radius up, so the tyre just touches the ground at the root's height. The
    // front pair steers; the other four drive and take the handbrake.
    Wheel w = make_wheel(scene, e, s.name, {s.x, kWheelRadius, s.z}, kWheelRadius);
    w.steers = s.front;
    w.driven = !s.front;
    w.handbrake = !s.front;
    v.wheels.push_back(w);
  }
  // From the front axle at 2.3 to the midpoint of the two rear axles, (1.2 + 2.55) / 2 = 1.875
  // behind the origin, which makes 4.175.
  v.wheelbase = 2.3f + 1.875f;
  v.has_fifth_wheel = true;
  v.fifth_wheel = kFifthWheel;
  return v;
}

Trailer& TruckBuilder::trailer(Scene& scene, const std::string& name, glm::vec3 position,
                               float yaw_degrees) {
  Entity& e = scene.create(name);
  e.set_local_position(position);
  e.set_local_rotation(yaw(yaw_degrees));
  Body& body = e.add<Body>(kTrailerMass);
  body.set_angular_drag(0.05f);
  body.set_centre_of_mass({0.0f, 1.6f, 0.0f});
  e.add<BoxCollider>(glm::vec3(2.5f, 2.7f, 12.0f), glm::vec3(0.0f, 2.75f, 0.0f));

  Trailer& t = e.add<Trailer>();
  for (float z : {-3.8f, -5.1f})
    for (float x : {-kTrack, kTrack}) {
      // The front axle of the pair is number 1 and the rear one number 2, giving L1, R1, L2, R2 in
      // that order.
      std::string side = x < 0 ? "L" : "R";
      t.wheels.push_back(make_wheel(scene, e, "Wheel " + side + std::to_string(z < -4 ? 2 : 1),
                                    {x, kWheelRadius, z}, kWheelRadius));
    }
  // The legs carry more than half the trailer on two feet; stiffer springs
  // hold the nose level with a truck's fifth wheel.
  for (float x : {-1.0f, 1.0f}) {
    // A leg is a small wheel whose radius equals its height, so its foot rests on the ground. The
    // wheels average 4.45 behind the centre of mass and the legs are 3.2 ahead, so the legs bear
    // 4.45 / 7.65, about 58 percent.
    Wheel leg = make_wheel(scene, e, x < 0 ? "Leg L" : "Leg R", {x, 0.2f, 3.2f}, 0.2f);
    leg.spring = 2.8f;
    t.legs.push_back(leg);
  }
  t.kingpin = kKingpin;
  return t;
}

glm::vec3 TruckBuilder::trailer_behind(glm::vec3 truck_position, float yaw_degrees, float gap) {
  // With a gap of 0 the kingpin comes level with the fifth wheel along the truck's length; a
  // larger gap moves the trailer straight back. Only z is used, so the trailer keeps the truck's
  // height, and it must be given the same yaw to line up.
  glm::vec3 back = yaw(yaw_degrees) * glm::vec3(0, 0, kFifthWheel.z - kKingpin.z - gap);
  return truck_position + back;
}

}  // namespace scenes
