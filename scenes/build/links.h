#pragma once
#include <map>
#include <string>

namespace engine {
class Log;
}

namespace scenes {

// The web addresses the screens' link buttons open, by setting name, read
// from scenes/data/links.json when a scene is built.
class Links {
 public:
  // Reads the file; a missing or malformed file gives no addresses and one
  // line in the development log (the buttons then open nothing).
  static Links load(engine::Log& log);
  static Links parse(const std::string& json_text, engine::Log& log);
  static constexpr const char* kFile = "links.json";

  // The address of a setting, empty when it is not in the file.
  std::string get(const std::string& name) const;

 private:
  std::map<std::string, std::string> addresses_;
};

}  // namespace scenes
