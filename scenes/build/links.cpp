#include "scenes/build/links.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <filesystem>

#include "engine/device/device.h"
#include "engine/runtime/log.h"
#include "scenes/build/data_file.h"
#include "scenes/build/data_folder.h"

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
  // With exceptions off, malformed text comes back as a discarded value, which the next check
  // catches together with valid JSON that is not an object.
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

std::string Links::get(const std::string& name) const {
  auto it = addresses_.find(name);
  return it == addresses_.end() ? std::string() : it->second;
}

std::string Links::local_page(const std::string& file_name) {
  // A plain name inside the data folder, nothing that climbs out of it.
  if (file_name.empty() || file_name.size() > 100 || file_name[0] == '.') return "";
  for (char c : file_name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_') return "";
  // Both file system calls below report through ec, so a failed query gives an empty result
  // instead of an exception.
  std::error_code ec;
  std::filesystem::path path =
      std::filesystem::absolute(std::filesystem::path(data_folder()) / file_name, ec);
  if (ec || !std::filesystem::is_regular_file(path, ec)) return "";
  // The path as a URL: every byte outside the plain set written as %XX.
  std::string url = "file://";
  for (unsigned char c : path.lexically_normal().string()) {
    if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
      url += static_cast<char>(c);
    } else {
      static const char* hex = "0123456789ABCDEF";
      url += '%';
      // High four bits, then the low four: a space is 32, which gives the digits 2 and 0, so %20.
      url += hex[c >> 4];
      url += hex[c & 15];
    }
  }
  return url;
}

std::string Links::page(const std::string& name, engine::Device& device, engine::Log& log) const {
  std::string value = get(name);
  // A value with a scheme is already a full address and goes back unchanged; one such as
  // privacy.html goes on to local_page.
  if (value.empty() || value.find("://") != std::string::npos) return value;
  std::string url = local_page(value);
  if (url.empty()) {
    log.write("links: '" + name + "' names no page of the data folder: " + value);
    return "";
  }
  device.allow_local_page(url);
  return url;
}

}  // namespace scenes
