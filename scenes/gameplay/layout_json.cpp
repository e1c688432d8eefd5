/*
 * Reads a JSON layout file and picks checked, typed values out of it. Callers get the document
 * from read, then pass its nodes to the other methods with a key and a "where" text that is used
 * only in error messages. Anything missing or of the wrong type throws engine::Fault. The forms
 * ending in _or or _or_empty forgive only an absent key: a value that is present but wrong, null
 * included, still throws. References from field and list point into the caller's document, which
 * must outlive them.
 */
#include "scenes/gameplay/layout_json.h"

#include <fstream>
#include <sstream>

#include "engine/runtime/fault.h"

namespace scenes {

namespace {

// Never returns, so callers can use a value right after its check without an else. The message
// reads like "yard.json: has no 'roads'".
[[noreturn]] void bad(const std::string& where, const std::string& what) {
  throw engine::Fault(where + ": " + what);
}

const nlohmann::json& empty_list() {
  // Static, so the reference handed out stays valid after the call; a local array would be gone by
  // then.
  static const nlohmann::json list = nlohmann::json::array();
  return list;
}

}  // namespace

std::string LayoutJson::path(const std::string& name) {
  // FW_SOURCE_DIR is fixed when the program is built, so the data folder must still be at that
  // place when it runs.
  return std::string(FW_SOURCE_DIR) + "/scenes/data/" + name;
}

nlohmann::json LayoutJson::read(const std::string& name) {
  std::ifstream in(path(name));
  if (!in) bad(name, "cannot read " + path(name));
  std::stringstream text;
  text << in.rdbuf();
  // The last argument turns parse exceptions off. Broken text gives a discarded value, which the
  // next line reports as a Fault, as it does a document whose root is a list.
  auto doc = nlohmann::json::parse(text.str(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) bad(name, "not a JSON object");
  return doc;
}

const nlohmann::json& LayoutJson::field(const nlohmann::json& obj, const char* key,
                                        const std::string& where) {
  // Checked before the lookup, so that a list or a number is reported as the wrong kind of value
  // and not as a missing key.
  if (!obj.is_object()) bad(where, "not an object");
  auto it = obj.find(key);
  if (it == obj.end()) bad(where, std::string("has no '") + key + "'");
  return *it;
}

float LayoutJson::number(const nlohmann::json& obj, const char* key, const std::string& where) {
  const auto& v = field(obj, key, where);
  if (!v.is_number()) bad(where, std::string("'") + key + "' is not a number");
  return v.get<float>();
}

float LayoutJson::number_or(const nlohmann::json& obj, const char* key, float fallback,
                            const std::string& where) {
  // A node that is not an object also gives the fallback, where number would throw.
  if (!obj.is_object() || !obj.contains(key)) return fallback;
  return number(obj, key, where);
}

int LayoutJson::integer(const nlohmann::json& obj, const char* key, const std::string& where) {
  const auto& v = field(obj, key, where);
  // Goes by how the number is written: 3 passes, while 3.0 is read as a floating-point value and
  // refused.
  if (!v.is_number_integer()) bad(where, std::string("'") + key + "' is not a whole number");
  return v.get<int>();
}

std::string LayoutJson::text(const nlohmann::json& obj, const char* key, const std::string& where) {
  const auto& v = field(obj, key, where);
  if (!v.is_string()) bad(where, std::string("'") + key + "' is not text");
  return v.get<std::string>();
}

std::string LayoutJson::text_or(const nlohmann::json& obj, const char* key, std::string fallback,
                                const std::string& where) {
  if (!obj.is_object() || !obj.contains(key)) return fallback;
  return text(obj, key, where);
}

glm::vec2 LayoutJson::point(const nlohmann::json& v, const std::string& where) {
  // The size is tested before the elements are read, as indexing past the end of a constant array
  // is undefined. The second number is z but lands in the vector's y: [12, 4.5] gives x 12, y 4.5.
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
    bad(where, "a point is [x, z]");
  return {v[0].get<float>(), v[1].get<float>()};
}

glm::vec3 LayoutJson::point3(const nlohmann::json& v, const std::string& where) {
  // Exactly three numbers are needed; a flat [x, z] point is refused and not filled up with a zero
  // height.
  if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
    bad(where, "a point is [x, y, z]");
  return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

const nlohmann::json& LayoutJson::list(const nlohmann::json& obj, const char* key,
                                       const std::string& where) {
  const auto& v = field(obj, key, where);
  if (!v.is_array()) bad(where, std::string("'") + key + "' is not a list");
  return v;
}

const nlohmann::json& LayoutJson::list_or_empty(const nlohmann::json& obj, const char* key,
                                                const std::string& where) {
  // With the key absent, a caller's loop simply runs zero times and needs no test of its own.
  if (!obj.is_object() || !obj.contains(key)) return empty_list();
  return list(obj, key, where);
}

}  // namespace scenes
