#pragma once
#include <map>
#include <string>

namespace engine {
class Device;
class Log;
}  // namespace engine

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
  // The same where the setting may name a page installed with the data (a
  // plain file name such as "privacy.html"): its "file://" address, which
  // the device is then allowed to open; empty when there is no such page.
  std::string page(const std::string& name, engine::Device& device, engine::Log& log) const;
  // The "file://" address of a page in the data folder, or "" when the name
  // is not a plain file name there.
  static std::string local_page(const std::string& file_name);

 private:
  std::map<std::string, std::string> addresses_;
};

}  // namespace scenes
