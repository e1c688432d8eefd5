/*
 * Reads a JSON object of named addresses into a lookup table: load() fetches the text and hands it
 * to parse(), get() answers from the result, and bad input is logged rather than thrown.
 */
#include "scenes/links.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/runtime/log.h"

namespace scenes {

std::string Links::default_path() { return std::string(FW_SOURCE_DIR) + "/scenes/data/links.json"; }

Links Links::load(engine::Log& log) {
  std::ifstream in(default_path());
  if (!in) {
    log.write("links: cannot read " + default_path());
    return {};
  }
  std::stringstream text;
  text << in.rdbuf();
  return parse(text.str(), log);
}

Links Links::parse(const std::string& json_text, engine::Log& log) {
  Links out;
  // With exceptions off, malformed text comes back as a discarded value, which the next check
  // catches.
  auto doc = nlohmann::json::parse(json_text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    log.write("links: the file is not a JSON object of addresses");
    return out;
  }
  for (auto& [name, value] : doc.items()) {
    if (value.is_string())
      out.addresses_[name] = value.get<std::string>();
    else
      log.write("links: '" + name + "' is not an address");
  }
  return out;
}

// An unknown name gives an empty string.
std::string Links::get(const std::string& name) const {
  auto it = addresses_.find(name);
  return it == addresses_.end() ? std::string() : it->second;
}

}  // namespace scenes
