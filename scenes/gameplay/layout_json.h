#pragma once
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <string>

namespace scenes {

// Reading the layout files of scenes/data/. A file that is missing or does not
// hold what the builder needs is a fault naming the file and the field, so a
// broken install says what is wrong instead of building half a scene.
class LayoutJson {
 public:
  // The file's parsed text; `name` is relative to scenes/data/.
  static nlohmann::json read(const std::string& name);
  static std::string path(const std::string& name);

  // Checked field access; `where` names the object in the message.
  static const nlohmann::json& field(const nlohmann::json& obj, const char* key,
                                     const std::string& where);
  static float number(const nlohmann::json& obj, const char* key, const std::string& where);
  static float number_or(const nlohmann::json& obj, const char* key, float fallback,
                         const std::string& where);
  static int integer(const nlohmann::json& obj, const char* key, const std::string& where);
  static std::string text(const nlohmann::json& obj, const char* key, const std::string& where);
  static std::string text_or(const nlohmann::json& obj, const char* key, std::string fallback,
                             const std::string& where);
  // [x, z] on the ground.
  static glm::vec2 point(const nlohmann::json& value, const std::string& where);
  // [x, y, z].
  static glm::vec3 point3(const nlohmann::json& value, const std::string& where);
  static const nlohmann::json& list(const nlohmann::json& obj, const char* key,
                                    const std::string& where);
  static const nlohmann::json& list_or_empty(const nlohmann::json& obj, const char* key,
                                             const std::string& where);
};

}  // namespace scenes
