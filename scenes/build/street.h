#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {
class Entity;
}

namespace scenes {

class Shapes;

// The street's words, shared by every map the game builds (the semi district,
// the city, the traffic mode's city): the types their files lay roads and rows
// out in, the props that line them, and the traffic's vehicles.

// A road's centre line, along one axis, and its width.
struct StreetRoad {
  std::string name;
  glm::vec2 from{0.0f}, to{0.0f};
  float width = 14.0f;
};

// Things every `every` metres along a line, both ends included.
struct StreetRow {
  glm::vec2 from{0.0f}, to{0.0f};
  float every = 10.0f;
};

// Containers in rows (along z) and columns (along x), tiers high.
struct StreetStack {
  std::string name;
  glm::vec2 at{0.0f};
  int rows = 1, cols = 1, tiers = 1;
};

// The points of a row.
std::vector<glm::vec2> points_of(const StreetRow& row);

// Props, each straight under `parent` (no group of their own) unless said.
namespace street {

// A lamp post: a pole (that stops the truck when `solid`) and a glowing head on top.
void lamp(Shapes& s, engine::Entity& parent, glm::vec2 at, bool solid = true);
// A conifer, its size varied by `n`; its trunk stops the truck when `solid`.
void tree(Shapes& s, engine::Entity& parent, glm::vec2 at, int n, bool solid = true);
// A round-crowned broadleaf tree, its size varied by `n`; its trunk stops the
// truck when `solid` (a street tree, not one in a garden or a park).
void leafy_tree(Shapes& s, engine::Entity& parent, glm::vec2 at, int n, bool solid = true);
// A plate bearing `text` (a texture of its own) `height` high and as wide as
// the text needs, centred at `at` and facing `yaw` (on both faces if asked).
void name_plate(Shapes& s, engine::Entity& parent, const std::string& text, glm::vec3 at, float yaw,
                float height, glm::vec3 ground, glm::vec3 ink, bool both_faces);
// A board on two posts facing `yaw`, bearing `text`.
engine::Entity& name_sign(Shapes& s, engine::Entity& parent, const std::string& text, glm::vec2 at,
                          float yaw, float board_height, glm::vec3 ground, glm::vec3 ink);
// A park bench facing `yaw`.
void bench(Shapes& s, engine::Entity& parent, glm::vec2 at, float yaw);

}  // namespace street

// A kind of traffic vehicle: its body, a cabin on top (0 for a box body), its
// axles and its share of its lane's speed.
struct VehicleKind {
  const char* name;
  glm::vec3 size;  // body: width, height, length
  float cabin;
  int axles;
  float pace;
};

// The traffic's vehicles and their paints.
const std::vector<VehicleKind>& vehicle_kinds();
const VehicleKind& vehicle_kind(const std::string& name);  // a fault for an unknown name
const std::vector<std::string>& vehicle_paints();
// The paint a named vehicle wears: the same for the same name on every run.
const std::string& vehicle_paint(const std::string& vehicle_name);

// A vehicle's model under `v` (its own group, facing +Z, on the ground): body,
// cabin or windows, headlights and wheel hubs, which it returns (each turning
// about its axle when given a spinner).
std::vector<engine::Entity*> vehicle_model(Shapes& s, engine::Entity& v, const VehicleKind& k,
                                           const std::string& paint);

}  // namespace scenes
