#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "scenes/build/data_file.h"

namespace scenes {

// The ground a layout covers, [x, z] corner to corner. Every position a file
// names lies inside it.
struct MapExtent {
  glm::vec2 from{-1.0e4f}, to{1.0e4f};
  bool contains(glm::vec2 p) const {
    return p.x >= from.x && p.x <= to.x && p.y >= from.y && p.y <= to.y;
  }
};

// One value of a parsed data file with checked access: every reader below
// throws DataError naming the file, the level and the field path
// ("spots.truck.at", "lamp_rows[0].every") when the value is missing, of the
// wrong type, not finite, outside its range or outside the map.
class DataNode {
 public:
  // The whole document of `file`.
  DataNode(const std::string& file, nlohmann::json doc);
  // Reads and parses a file of the data folder; the top is an object.
  static DataNode read(const std::string& file);
  static DataNode parse(const std::string& file, const std::string& text);

  const std::string& file() const;
  const std::string& field() const { return field_; }
  int level() const { return level_; }
  const nlohmann::json& json() const { return *value_; }
  [[noreturn]] void fail(const std::string& what) const;

  // This node as level `number` (counted from 1): fields are named from here.
  DataNode as_level(int number) const;
  // Points read under this node must lie inside `map`.
  DataNode within(const MapExtent& map) const;
  const MapExtent& map() const;

  // Objects.
  bool is_object() const { return value_->is_object(); }
  bool has(const std::string& key) const;
  DataNode get(const std::string& key) const;  // a missing key is an error
  std::optional<DataNode> find(const std::string& key) const;
  // The members of an object (at most `max`), in the file's order.
  std::vector<std::pair<std::string, DataNode>> members(size_t max) const;
  // Fails on a member not among `known` (a misspelt field is found, not ignored).
  void only(std::initializer_list<const char*> known) const;

  // Lists: between `min` and `max` entries.
  std::vector<DataNode> items(size_t min, size_t max) const;
  // The list under `key`, empty when the key is absent.
  std::vector<DataNode> items_or_none(const std::string& key, size_t max) const;

  // Numbers: finite and within [lo, hi].
  double number(double lo, double hi) const;
  float real(float lo, float hi) const { return static_cast<float>(number(lo, hi)); }
  float real_or(const std::string& key, float fallback, float lo, float hi) const;
  // A whole number within [lo, hi] (never wrapped into a smaller type).
  long long whole(long long lo, long long hi) const;
  int count(int lo, int hi) const { return static_cast<int>(whole(lo, hi)); }

  std::string text(size_t max_length = kMaxText) const;
  std::string text_or(const std::string& key, std::string fallback) const;
  bool flag() const;
  bool flag_or(const std::string& key, bool fallback) const;

  // [x, z] on the ground, inside the map.
  glm::vec2 point() const;
  // [x, y, z], its ground point inside the map, y within [kMinHeight, kMaxHeight].
  glm::vec3 point3() const;
  // [width, depth] or [width, height, depth], each in (0, kMaxSize].
  glm::vec2 size2() const;
  glm::vec3 size3() const;
  // Degrees, within [-360, 360].
  float yaw() const { return real(-360.0f, 360.0f); }
  float yaw_or(const std::string& key) const { return real_or(key, 0.0f, -360.0f, 360.0f); }

  static constexpr size_t kMaxText = 256;
  static constexpr float kMaxSize = 2000.0f;
  static constexpr float kMinHeight = -100.0f;
  static constexpr float kMaxHeight = 500.0f;

 private:
  struct Doc;
  DataNode(std::shared_ptr<const Doc> doc, const nlohmann::json* value, std::string field,
           int level, MapExtent map);
  DataNode child(const nlohmann::json* value, std::string field) const;
  std::string shown() const;  // the value as the file has it, cut short
  std::string kind() const;   // "text", "a list", ...

  std::shared_ptr<const Doc> doc_;
  const nlohmann::json* value_;
  std::string field_;
  int level_ = 0;
  MapExtent map_;
};

}  // namespace scenes
