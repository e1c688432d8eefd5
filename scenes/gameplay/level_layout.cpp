#include "scenes/gameplay/level_layout.h"

#include <cmath>

#include "engine/runtime/fault.h"
#include "scenes/gameplay/layout_json.h"

namespace scenes {

namespace {

using J = LayoutJson;

GroundSpot spot(const nlohmann::json& level, const char* key, const std::string& where) {
  const auto& s = J::field(level, key, where);
  std::string here = where + "." + key;
  return {J::point(J::field(s, "at", here), here + ".at"), J::number(s, "yaw", here)};
}

std::vector<glm::vec2> points(const nlohmann::json& level, const char* key,
                              const std::string& where) {
  std::vector<glm::vec2> out;
  std::string here = where + "." + key;
  for (const auto& p : J::list(level, key, where)) out.push_back(J::point(p, here));
  return out;
}

}  // namespace

glm::vec2 GroundSpot::heading() const {
  float r = glm::radians(yaw);
  return {std::sin(r), std::cos(r)};
}

glm::vec2 GroundSpot::offset(float ahead, float right) const {
  glm::vec2 f = heading();
  glm::vec2 r{f.y, -f.x};
  return at + f * ahead + r * right;
}

std::vector<LevelLayout> LevelLayouts::parse(const nlohmann::json& doc) {
  std::vector<LevelLayout> out;
  const auto& levels = J::list(doc, "levels", kFile);
  for (size_t i = 0; i < levels.size(); ++i) {
    const auto& l = levels[i];
    std::string where = std::string(kFile) + " level " + std::to_string(i);
    LevelLayout level;
    level.name = J::text(l, "name", where);
    level.truck = spot(l, "truck", where);
    level.trailer = spot(l, "trailer", where);
    level.cargo = J::text(l, "cargo", where);
    level.approach = points(l, "approach", where);
    level.delivery = points(l, "delivery", where);
    level.parking = spot(l, "parking", where);
    level.reward = J::integer(l, "reward", where);
    out.push_back(std::move(level));
  }
  return out;
}

const std::vector<LevelLayout>& LevelLayouts::all() {
  // Read once: the file is part of the install and does not change while the game runs.
  static const std::vector<LevelLayout> levels = parse(LayoutJson::read(kFile));
  return levels;
}

}  // namespace scenes
