/*
 * Turns a JSON object of names and texts into a table of addresses, with load fetching the text
 * and parse filling the table. Unreadable or malformed input costs a log line and leaves the table
 * empty.
 */
#include "scenes/build/links.h"

#include <nlohmann/json.hpp>

#include "engine/runtime/log.h"
#include "scenes/build/data_file.h"

namespace scenes {

Links Links::load(engine::Log& log) {
  std::string text;
  try {
    text = read_data_file(kFile);
  } catch (const DataError& e) {
    log.write(std::string("links: ") + e.what());
    return {};
  }
  return parse(text, log);
}

Links Links::parse(const std::string& json_text, engine::Log& log) {
  Links out;
  // The false turns parse exceptions off, so malformed text comes back as a discarded value.
  auto doc = nlohmann::json::parse(json_text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    log.write("links: the file is not a JSON object of addresses");
    return out;
  }
  for (auto& [name, value] : doc.items()) {
    // A value of another type, such as a number, is logged and skipped, and the other entries are
    // still kept.
    if (value.is_string())
      out.addresses_[name] = value.get<std::string>();
    else
      log.write("links: '" + name + "' is not an address");
  }
  return out;
}

std::string Links::get(const std::string& name) const {
  auto it = addresses_.find(name);
  return it == addresses_.end() ? std::string() : it->second;
}

}  // namespace scenes
