/*
 * Builds the tagged trigger volumes and the objects they carry, and checks the layout entries that
 * describe them. check() works on the data alone and reports bad tags, unknown objects and wrong
 * order; build() does no checking and creates the entity, its trigger collider and then the
 * carried objects in list order. Scripts find the toll barrier and the guard rail as a volume's
 * first child, so the order rules in check() and the loop in build() depend on each other.
 */
#include "scenes/traffic/traffic_triggers.h"

#include <algorithm>

#include "engine/physics/box_collider.h"
#include "engine/runtime/entity.h"
#include "scenes/build/barriers.h"
#include "scenes/build/shapes.h"

namespace scenes {

namespace {

using engine::Primitive;

bool among(const std::vector<std::string>& names, const std::string& n) {
  return std::find(names.begin(), names.end(), n) != names.end();
}

// For a volume 6 m across the post stands at x = 3.6, and the 6.3 m arm, turned 180 degrees, ends
// at x = -2.7.
void toll_barrier(Shapes& s, engine::Entity& v, glm::vec3 size) {
  // Its post at the volume's right edge, the arm reaching back across the volume.
  engine::Entity& barrier = s.group(&v, "Toll barrier", {size.x * 0.5f + 0.6f, 0.0f, 0.0f});
  Barriers::toll_barrier(s, &barrier, "Toll arm", glm::vec3(0.0f), 180.0f, size.x + 0.3f);
}

void guard_rail(Shapes& s, engine::Entity& v, glm::vec3 size) {
  engine::Entity& rail = s.group(&v, "Guard rail", {size.x * 0.5f + 0.3f, 0.0f, 0.0f});
  // The box is 1.6 m high with its centre 0.8 m above kSolidFloor, so its underside rests exactly
  // on that floor. Only the collider is switched off; the rail mesh below is visible from the
  // start.
  rail.add<engine::BoxCollider>(glm::vec3(0.4f, 1.6f, size.z),
                                glm::vec3(0, Shapes::kSolidFloor + 0.8f, 0))
      .set_enabled(false);
  s.mesh(&rail, "Rail", Primitive::box, "hazard", {0.0f, 0.8f, 0.0f}, {0.3f, 0.35f, size.z});
}

void marking(Shapes& s, engine::Entity& v, const std::string& kind, glm::vec3 size) {
  if (kind == "road_arrow" || kind == "hitch_arrow") {
    const char* m = kind == "road_arrow" ? "paint_white" : "guide";
    s.paint(&v, "Arrow stem", m, {0.0f, -0.6f}, {0.8f, 2.4f}, 0.0f, 0.04f);
    s.mesh(&v, "Arrow head", Primitive::cone, m, {0.0f, 0.05f, 1.1f}, {1.8f, 0.06f, 1.4f});
  } else if (kind == "finish_arch") {
    for (float x : {-1.0f, 1.0f})
      s.mesh(&v, "Arch post", Primitive::box, "guide_delivery",
             {x * (size.x * 0.5f + 0.5f), 3.0f, 0}, {0.4f, 6.0f, 0.4f});
    // The posts' outer faces lie 0.7 m beyond the volume on either side, which is where the extra
    // 1.4 m of banner comes from.
    s.mesh(&v, "Arch banner", Primitive::box, "guide_delivery", {0.0f, 6.2f, 0.0f},
           {size.x + 1.4f, 0.8f, 0.3f});
  } else if (kind == "parking_bay") {
    for (float x : {-1.0f, 1.0f})
      s.paint(&v, "Bay line", "paint_white", {x * size.x * 0.5f, 0.0f}, {0.2f, size.z}, 0.0f,
              0.04f);
    // The end line lies on the +z edge, which leaves the bay open at -z, the side a truck comes in
    // from.
    s.paint(&v, "Bay end", "guide_delivery", {0.0f, size.z * 0.5f}, {size.x, 0.3f}, 0.0f, 0.04f);
  } else if (kind == "turn_arrow") {
    // Up the lane, then off to the side the way turns ("turnleft" or "turnright").
    float side = v.tag() == "turnleft" ? -1.0f : 1.0f, x = -side * 0.8f;
    // For "turnleft" the stem is at x = 0.8, the bend is centred at 0.1 and the head at -1.4. Stem
    // and bend share the outer edge x = 1.25, so the corner is flush; any other tag gives the
    // mirror image.
    s.paint(&v, "Arrow stem", "paint_white", {x, -2.6f}, {0.9f, 7.0f}, 0.0f, 0.04f);
    s.paint(&v, "Arrow bend", "paint_white", {x + side * 0.7f, 0.5f}, {2.3f, 0.9f}, 0.0f, 0.04f);
    s.mesh(&v, "Arrow head", Primitive::cone, "paint_white", {x + side * 2.2f, 0.05f, 0.5f},
           {2.0f, 0.06f, 1.6f}, {0.0f, side * 90.0f, 0.0f});
  } else if (kind == "closed_line") {
    s.paint(&v, "Closed line", "hazard", {0.0f, 0.0f}, {size.x, 0.8f}, 0.0f, 0.04f);
  } else if (kind == "weighbridge") {
    s.paint(&v, "Weighbridge plate", "steel_grey", {0.0f, 0.0f}, {size.x * 0.8f, size.z}, 0.0f,
            0.04f);
  } else {  // fuel_mark, police_line, gate_line: a stop line across the road
    // This branch takes every kind not named above, and a kind without a colour of its own gets
    // white.
    const char* m = kind == "police_line" ? "container_blue"
                    : kind == "fuel_mark" ? "marker"
                                          : "paint_white";
    s.paint(&v, "Stop line", m, {0.0f, 0.0f}, {size.x * 0.9f, 0.5f}, 0.0f, 0.04f);
  }
}

}  // namespace

const std::vector<std::string>& TrafficTriggers::tags() {
  static const std::vector<std::string> all = {
      "complete",   "parking",  "stop",    "fuelfill", "police", "opndor", "turnleft", "turnright",
      "gostraight", "Collider", "massDec", "massInc",  "fail",   "attach", "lights",   "lights1"};
  return all;
}

const std::vector<std::string>& TrafficTriggers::carried() {
  static const std::vector<std::string> all = {
      "toll_barrier", "guard_rail", "road_arrow",  "hitch_arrow", "finish_arch", "fuel_mark",
      "police_line",  "gate_line",  "weighbridge", "parking_bay", "closed_line", "turn_arrow"};
  return all;
}

void TrafficTriggers::check(const LevelRecord& level, const std::string& list) {
  for (size_t i = 0; i < level.triggers.size(); ++i) {
    const TriggerBox& t = level.triggers[i];
    std::string field = list + "[" + std::to_string(i) + "]";
    if (!among(tags(), t.tag)) level.fail(field + ".tag", "no volume is tagged \"" + t.tag + "\"");
    // The scripts reach these through the volume's first child.
    if (t.tag == "Collider" && (t.carries.empty() || t.carries[0] != "guard_rail"))
      level.fail(field + ".carries",
                 "a \"Collider\" volume carries \"guard_rail\" first (the wall it raises)");
    if (t.tag == "stop" && (t.carries.empty() || t.carries[0] != "toll_barrier"))
      level.fail(field + ".carries",
                 "a \"stop\" volume carries \"toll_barrier\" first (the barrier its toll opens)");
    // With the tests above, this loop also rules out duplicates: a second "toll_barrier" on a
    // "stop" volume passes the tag test but fails for standing at k = 1.
    for (size_t k = 0; k < t.carries.size(); ++k) {
      const std::string& c = t.carries[k];
      std::string at = field + ".carries[" + std::to_string(k) + "]";
      if (!among(carried(), c)) level.fail(at, "a volume carries no \"" + c + "\"");
      if ((c == "toll_barrier" && t.tag != "stop") || (c == "guard_rail" && t.tag != "Collider"))
        level.fail(at, "\"" + c + "\" belongs on a \"" +
                           std::string(c == "toll_barrier" ? "stop" : "Collider") + "\" volume");
      if ((c == "toll_barrier" || c == "guard_rail") && k != 0)
        level.fail(at, "\"" + c + "\" is the volume's first child, so it comes first");
    }
  }
}

engine::Entity& TrafficTriggers::build(Shapes& s, engine::Entity* parent, const TriggerBox& t) {
  engine::Entity& v = s.group(parent, t.tag, {t.at.x, 0.0f, t.at.y}, t.yaw);
  v.set_tag(t.tag);
  // Half the height is added to kSolidFloor because the box is placed by its centre: a 4 m high
  // volume is centred 2 m above that floor.
  v.add<engine::BoxCollider>(t.size, glm::vec3(0.0f, Shapes::kSolidFloor + t.size.y * 0.5f, 0.0f),
                             true);
  // The volume has no children yet, so carries[0] becomes its first child. Adding another child
  // before this loop would break the scripts' lookup.
  for (const std::string& c : t.carries) {
    if (c == "toll_barrier")
      toll_barrier(s, v, t.size);
    else if (c == "guard_rail")
      guard_rail(s, v, t.size);
    else
      marking(s, v, c, t.size);
  }
  return v;
}

}  // namespace scenes
