#pragma once
// The layout format of scenes/data/: one JSON object a file, shared by both
// careers' levels, missions and maps. Positions are metres on the map, x east,
// z north, y up; points on the ground are [x, z]; yaw is degrees, 0 facing
// north (+Z), 90 east (+X); sizes are [width, height, depth] along x, y, z.
//
//   "about":  text for the reader of the file (ignored)
//   "map":    {"from": [x, z], "to": [x, z]}      the extent; nothing lies outside it
//   "spots", "routes", "triggers", "props":      shared by every level (as in a level)
//   "levels": [ LEVEL, ... ]                     1 to kMaxLevels, in play order
//
// LEVEL (numbered from 1 in messages; only these fields):
//   "name":     text                                        required
//   "reward":   whole number, 0 to kMaxReward    where the scene pays from the file
//   "shows":    {NAME: text}        what the level shows: its cargo, title, picture ...
//   "values":   {NAME: number}      a scene's own numbers (time limit, cars ...),
//                                   range-checked where the scene reads them
//   "spots":    {NAME: {"at": [x, z], "yaw": deg}}          named places and headings
//   "routes":   {NAME: [[x, z], ...]}   ordered points along the roads, 1 to kMaxPoints
//   "triggers": [{"tag": text, "at": [x, z], "size": [w, h, d], "yaw": deg,
//                 "carries": [text, ...]}]   volumes standing on the ground, and the
//                                            objects they carry (shown when reached ...)
//   "props":    [{"kind": text, "at": [x, z], "yaw": deg}]  things placed by kind
// "yaw" is optional everywhere (0). Every list and object is bounded (the k...
// limits below); every number is finite and in its field's range.
//
// A file that breaks any of this throws DataError "FILE: level N: FIELD: what is
// wrong" (e.g. "gameplay_levels.json: level 3: spots.truck.at: [900, 0] is
// outside the map ([-520, -520] to [520, 520])"). Read every file a scene needs
// and check the names it uses (cargo, materials, kinds) before creating
// anything, so a broken file never builds half a scene. A scene's own sections
// (the freight district's roads and buildings) sit beside these at the top,
// read with DataNode's checked accessors.
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

#include "scenes/build/data_node.h"

namespace scenes {

// A place on the ground and the way something there faces.
struct GroundSpot {
  glm::vec2 at{0.0f};
  float yaw = 0.0f;

  glm::vec3 position(float height = 0.0f) const { return {at.x, height, at.y}; }
  // The unit heading on the ground.
  glm::vec2 heading() const;
  // The point `ahead` metres in front and `right` metres to its right.
  glm::vec2 offset(float ahead, float right = 0.0f) const;
};

struct TriggerBox {
  std::string tag;
  glm::vec2 at{0.0f};
  glm::vec3 size{1.0f};
  float yaw = 0.0f;
  std::vector<std::string> carries;
};

struct Prop {
  std::string kind;
  glm::vec2 at{0.0f};
  float yaw = 0.0f;
};

// One level's record (or, numbered 0, what a file's levels share).
struct LevelRecord {
  std::string file;
  int number = 0;  // from 1; 0 for the shared part of a file
  std::string name;
  int reward = 0;
  bool has_reward = false;  // the file states one
  std::map<std::string, std::string> shows;
  std::map<std::string, double> values;
  std::map<std::string, GroundSpot> spots;
  std::map<std::string, std::vector<glm::vec2>> routes;
  std::vector<TriggerBox> triggers;
  std::vector<Prop> props;

  // Checked look-ups: a missing name is a DataError naming the file, the level
  // and the field ("spots.parking").
  const GroundSpot& spot(const std::string& name) const;
  const std::vector<glm::vec2>& route(const std::string& name) const;
  const std::string& shown(const std::string& name) const;
  double value(const std::string& name, double lo, double hi) const;
  double value_or(const std::string& name, double fallback, double lo, double hi) const;
  [[noreturn]] void fail(const std::string& field, const std::string& what) const;
};

struct Layout {
  static constexpr int kMaxLevels = 100;
  static constexpr int kMaxReward = 1000000000;
  static constexpr size_t kMaxNamed = 100;    // spots, routes, shows, values a level
  static constexpr size_t kMaxPoints = 200;   // points a route
  static constexpr size_t kMaxPlaced = 1000;  // triggers, props a level
  static constexpr size_t kMaxCarried = 50;   // objects a trigger carries
  static constexpr float kMaxMapCorner = 10000.0f;

  std::string file;
  MapExtent map;
  LevelRecord shared;
  std::vector<LevelRecord> levels;
  // The document, with the map set, for a scene's own sections.
  DataNode top;

  // Reads a file of scenes/data/ (parse: its text); throws DataError.
  static Layout read(const std::string& file);
  static Layout parse(const std::string& file, const std::string& text);
  static Layout from(const DataNode& doc);
  // The "map" of a document (required).
  static MapExtent map_of(const DataNode& doc);
};

}  // namespace scenes
