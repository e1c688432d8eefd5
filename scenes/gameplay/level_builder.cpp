/*
 * Turns one level's layout into hidden scene objects and a LevelsData record that points at them.
 * build_level makes a root group, hangs the start and parking markers directly on it, and puts the
 * approach and the delivery in two groups that can be shown one at a time. The child names all
 * start with "LevelN", and build_level_manager finds the two ways by those names, so the suffixes
 * must match there.
 */
#include "scenes/gameplay/level_builder.h"

#include <cmath>

#include "engine/physics/box_collider.h"
#include "engine/runtime/entity.h"
#include "engine/runtime/fault.h"
#include "game/career/levels_data.h"
#include "scenes/build/guide_arrows.h"
#include "scenes/build/rig_builder.h"
#include "scenes/build/shapes.h"
#include "scenes/gameplay/level_layout.h"

namespace scenes {

namespace {

using engine::Primitive;

void outline(Shapes& s, engine::Entity& parent, const std::string& name, const GroundSpot& p) {
  // Room for the truck and its trailer behind it, with a little to spare.
  constexpr float kWidth = 4.6f, kAhead = 1.5f, kBehind = 17.5f, kLine = 0.25f;
  // The length is 1.5 + 17.5 = 19 m and the middle lies (1.5 - 17.5) / 2 = -8, that is 8 m behind
  // the spot. The beacon at 9.5 from the middle thus stands on the front line, 1.5 m ahead of the
  // spot.
  float length = kAhead + kBehind;
  glm::vec2 mid = p.offset((kAhead - kBehind) * 0.5f);
  engine::Entity& g = s.group(&parent, name, {mid.x, 0.0f, mid.y}, p.yaw);
  s.paint(&g, "Fill", "guide_delivery", {0, 0}, {kWidth, length}, 0.0f, 0.04f);
  for (float x : {-kWidth * 0.5f, kWidth * 0.5f})
    s.paint(&g, "Side line", "paint_white", {x, 0}, {kLine, length}, 0.0f, 0.05f);
  // The extra kLine closes the corners: the side lines reach 2.3 + 0.125 = 2.425 m out, half of
  // the 4.85 m end line.
  for (float z : {-length * 0.5f, length * 0.5f})
    s.paint(&g, "End line", "paint_white", {0, z}, {kWidth + kLine, kLine}, 0.0f, 0.05f);
  s.mesh(&g, "Beacon", Primitive::cylinder, "guide_delivery", {0, 4.0f, length * 0.5f},
         {0.3f, 8.0f, 0.3f});
}

engine::Entity& spot_marker(Shapes& s, engine::Entity& parent, const std::string& name,
                            const GroundSpot& spot) {
  return s.group(&parent, name, spot.position(), spot.yaw);
}

}  // namespace

game::LevelsData& build_level(Shapes& s, engine::Entity& parent, const LevelLayout& l, int index,
                              TrailerRig& trailer) {
  std::string name = "Level" + std::to_string(index + 1);
  engine::Entity& root = s.group(&parent, name);
  root.set_shown(false);
  auto& data = root.add<game::LevelsData>();

  // The markers hang from the root, not from a phase's group, so hiding the approach or the
  // delivery leaves them alone.
  data.SemiTruckPos = spot_marker(s, root, name + "TruckStart", l.truck);
  data.SemiTrailerPos = spot_marker(s, root, name + "TrailerStart", l.trailer);
  auto load = trailer.cargo.find(l.cargo);
  if (load == trailer.cargo.end()) throw engine::Fault(name + ": no load named '" + l.cargo + "'");
  data.TrailerLoad = *load->second;

  engine::Entity& approach = s.group(&root, name + "Approach");
  // Then round in front of the trailer; the last arrow stands on its line,
  // pointing back at it: from there the truck backs under the nose.
  std::vector<glm::vec2> guide = l.approach;
  // turn_round needs the last point and the one before it, which give the direction of arrival.
  // For a route {A, B} these are B and A; for {A} they are A and the truck's start; for an empty
  // route they are the truck's start and a step behind it along its heading.
  glm::vec2 last = guide.empty() ? l.truck.at : guide.back();
  glm::vec2 before = guide.empty()      ? last - l.truck.heading()
                     : guide.size() < 2 ? l.truck.at
                                        : guide[guide.size() - 2];
  for (glm::vec2 p : turn_round(l.trailer.at, l.trailer.heading(), before, last))
    guide.push_back(p);
  // The arrows sit in a group of their own: the minimap draws the way through them.
  engine::Entity& approach_way = s.group(&approach, name + "ApproachWay");
  guide_arrows(s, approach_way, name + "ApproachArrow", guide, l.trailer.at, "guide");
  approach.set_shown(false);
  data.ObjectsTrailerAttchTotrue = approach;

  engine::Entity& delivery = s.group(&root, name + "Delivery");
  engine::Entity& delivery_way = s.group(&delivery, name + "DeliveryWay");
  guide_arrows(s, delivery_way, name + "DeliveryArrow", l.delivery, l.parking.at, "guide_delivery");
  outline(s, delivery, name + "ParkingOutline", l.parking);
  glm::vec2 f = l.parking.offset(kFinishAhead);
  engine::Entity& finish =
      s.group(&delivery, name + "Finish", {f.x, Shapes::kSolidFloor + 1.55f, f.y}, l.parking.yaw);
  finish.set_tag("Finish");
  // The box is 3 m high with its middle 1.55 above kSolidFloor, so it clears that floor by 0.05.
  // Along the bay it runs from 0.5 m behind the parking point to 2.5 m ahead of it.
  finish.add<engine::BoxCollider>(glm::vec3(4.6f, 3.0f, 3.0f), glm::vec3(0.0f), true);
  delivery.set_shown(false);
  data.ObjectsAfterTrailerAttchTotrue = delivery;

  data.ParkingPoint = spot_marker(s, root, name + "ParkingPoint", l.parking);
  data.LevelReward = l.reward;
  return data;
}

}  // namespace scenes
