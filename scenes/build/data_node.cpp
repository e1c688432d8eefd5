/*
 * Parses JSON text and reads values out of it, reporting bad input as a DataError. A node is a
 * pointer into one shared document plus the path, level and map that its errors and point checks
 * use. Walking down through find, get, members or items hands that context to the new node and
 * extends the path, so a reader deep in the file can name the exact field. The leaf readers test
 * the type before the range, and points are then tested against the map. as_level and within
 * affect the node they return and its descendants, so they come before the walk down.
 */
#include "scenes/build/data_node.h"

#include <cmath>
#include <set>
#include <sstream>

namespace scenes {

// Each node shares ownership of this, so pointers into json stay valid while some node lives, even
// once the root node is gone. Nodes hold it as const because editing the JSON could move the
// values they point at.
struct DataNode::Doc {
  std::string file;
  nlohmann::json json;
};

namespace {

// Twelve significant digits without trailing zeros: 2000.0 prints as "2000", 0.5 as "0.5".
std::string plain(double v) {
  std::ostringstream out;
  out.precision(12);
  out << v;
  return out.str();
}

std::string plain(glm::vec2 p) { return "[" + plain(p.x) + ", " + plain(p.y) + "]"; }

}  // namespace

// The value's address is known once the document sits in its final place on the heap, so the
// private constructor is given nullptr and the body sets the pointer.
DataNode::DataNode(const std::string& file, nlohmann::json doc)
    : DataNode(std::make_shared<const Doc>(Doc{file, std::move(doc)}), nullptr, "", 0, {}) {
  value_ = &doc_->json;
}

DataNode::DataNode(std::shared_ptr<const Doc> doc, const nlohmann::json* value, std::string field,
                   int level, MapExtent map)
    : doc_(std::move(doc)), value_(value), field_(std::move(field)), level_(level), map_(map) {}

DataNode DataNode::parse(const std::string& file, const std::string& text) {
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    // The library's message says where (byte offset) and what it found; a
    // number too large for a double (1e400) is refused here too.
    std::string why = e.what();
    // The library's text opens with a bracketed tag such as "[json.exception.parse_error.101] ";
    // cutting after the first "] " leaves the readable part. A message without one is kept whole.
    if (auto at = why.find("] "); at != std::string::npos) why = why.substr(at + 2);
    throw DataError(file, 0, "", "not readable JSON: " + why);
  }
  if (!doc.is_object()) throw DataError(file, 0, "", "the file holds no JSON object");
  return DataNode(file, std::move(doc));
}

DataNode DataNode::read(const std::string& file) { return parse(file, read_data_file(file)); }

const std::string& DataNode::file() const { return doc_->file; }

void DataNode::fail(const std::string& what) const {
  throw DataError(doc_->file, level_, field_, what);
}

// Clearing the path makes errors read "spots.truck.at" with a level number, not
// "levels[0].spots.truck.at".
DataNode DataNode::as_level(int number) const { return DataNode(doc_, value_, "", number, map_); }

DataNode DataNode::within(const MapExtent& map) const {
  return DataNode(doc_, value_, field_, level_, map);
}

const MapExtent& DataNode::map() const { return map_; }

// value must point into this node's own document, since doc_ is what keeps it alive.
DataNode DataNode::child(const nlohmann::json* value, std::string field) const {
  return DataNode(doc_, value, std::move(field), level_, map_);
}

std::string DataNode::kind() const {
  const auto& v = *value_;
  if (v.is_null()) return "null";
  if (v.is_boolean()) return "true or false";
  if (v.is_number()) return "a number";
  if (v.is_string()) return "text";
  if (v.is_array()) return "a list";
  return "an object";
}

std::string DataNode::shown() const {
  std::string s = value_->dump();
  // A 41-character value becomes 37 characters plus "...", so the result has at most 40.
  if (s.size() > 40) s = s.substr(0, 37) + "...";
  return s;
}

bool DataNode::has(const std::string& key) const {
  return value_->is_object() && value_->contains(key);
}

// A key holding null counts as found, so the typed reader called next fails on it and no fallback
// is used.
std::optional<DataNode> DataNode::find(const std::string& key) const {
  if (!value_->is_object()) fail("is " + kind() + ", not an object");
  auto it = value_->find(key);
  if (it == value_->end()) return std::nullopt;
  return child(&*it, field_.empty() ? key : field_ + "." + key);
}

DataNode DataNode::get(const std::string& key) const {
  auto found = find(key);
  if (!found) {
    // No child exists to fail from, so the absent key's path is built here; fail() would name the
    // enclosing object instead.
    std::string where = field_.empty() ? key : field_ + "." + key;
    throw DataError(doc_->file, level_, where, "is missing");
  }
  return *found;
}

std::vector<std::pair<std::string, DataNode>> DataNode::members(size_t max) const {
  if (!value_->is_object()) fail("is " + kind() + ", not an object");
  if (value_->size() > max)
    fail(std::to_string(value_->size()) + " entries, past the limit of " + std::to_string(max));
  std::vector<std::pair<std::string, DataNode>> out;
  for (auto it = value_->begin(); it != value_->end(); ++it)
    out.emplace_back(it.key(), child(&*it, field_.empty() ? it.key() : field_ + "." + it.key()));
  return out;
}

void DataNode::only(std::initializer_list<const char*> known) const {
  if (!value_->is_object()) fail("is " + kind() + ", not an object");
  std::set<std::string> names(known.begin(), known.end());
  for (auto it = value_->begin(); it != value_->end(); ++it)
    if (!names.count(it.key())) {
      std::string list;
      for (const char* k : known) list += (list.empty() ? "" : ", ") + std::string(k);
      // Failing through a child puts the unknown member's own path in the error.
      child(&*it, field_.empty() ? it.key() : field_ + "." + it.key())
          .fail("is not a known field here (known: " + list + ")");
    }
}

std::vector<DataNode> DataNode::items(size_t min, size_t max) const {
  if (!value_->is_array()) fail("is " + kind() + ", not a list");
  size_t n = value_->size();
  // An empty list passes when min is 0.
  if (n < min)
    fail(n == 0 ? "is empty" : std::to_string(n) + " entries, fewer than " + std::to_string(min));
  if (n > max) fail(std::to_string(n) + " entries, past the limit of " + std::to_string(max));
  std::vector<DataNode> out;
  out.reserve(n);
  for (size_t i = 0; i < n; ++i)
    out.push_back(child(&(*value_)[i], field_ + "[" + std::to_string(i) + "]"));
  return out;
}

std::vector<DataNode> DataNode::items_or_none(const std::string& key, size_t max) const {
  auto found = find(key);
  if (!found) return {};
  return found->items(0, max);
}

double DataNode::number(double lo, double hi) const {
  if (!value_->is_number()) fail("is " + kind() + ", not a number");
  double v = value_->get<double>();
  // NaN compares false with both limits, so the range tests below would let it through.
  if (!std::isfinite(v)) fail("is not a finite number");
  if (v < lo) fail(shown() + " is below the smallest, " + plain(lo));
  if (v > hi) fail(shown() + " is past the largest, " + plain(hi));
  return v;
}

// The fallback is returned without a range check; a value that is present but bad still fails.
float DataNode::real_or(const std::string& key, float fallback, float lo, float hi) const {
  auto found = find(key);
  return found ? found->real(lo, hi) : fallback;
}

long long DataNode::whole(long long lo, long long hi) const {
  if (!value_->is_number()) fail("is " + kind() + ", not a whole number");
  // 3.0 is stored as floating point and is refused here, although its value is whole.
  if (!value_->is_number_integer()) fail(shown() + " is not a whole number");
  // The parser stores non-negative integers as unsigned. Read as long long, 18446744073709551615
  // would wrap to -1 and might pass the limits, so the comparison is made unsigned.
  if (value_->is_number_unsigned()) {
    auto v = value_->get<unsigned long long>();
    // A negative hi is tested before the cast, which would turn it into a huge limit.
    if (hi < 0 || v > static_cast<unsigned long long>(hi))
      fail(shown() + " is past the largest, " + std::to_string(hi));
    // Casting a lo of -5 would give a huge minimum; an unsigned v cannot be below a lo of 0 or
    // less, so the test is skipped then.
    if (lo > 0 && v < static_cast<unsigned long long>(lo))
      fail(shown() + " is below the smallest, " + std::to_string(lo));
    return static_cast<long long>(v);
  }
  auto v = value_->get<long long>();
  if (v < lo) fail(shown() + " is below the smallest, " + std::to_string(lo));
  if (v > hi) fail(shown() + " is past the largest, " + std::to_string(hi));
  return v;
}

std::string DataNode::text(size_t max_length) const {
  if (!value_->is_string()) fail("is " + kind() + ", not text");
  const auto& s = value_->get_ref<const std::string&>();
  if (s.size() > max_length)
    fail(std::to_string(s.size()) + " characters, past the limit of " + std::to_string(max_length));
  return s;
}

std::string DataNode::text_or(const std::string& key, std::string fallback) const {
  auto found = find(key);
  return found ? found->text() : fallback;
}

bool DataNode::flag() const {
  if (!value_->is_boolean()) fail("is " + kind() + ", not true or false");
  return value_->get<bool>();
}

bool DataNode::flag_or(const std::string& key, bool fallback) const {
  auto found = find(key);
  return found ? found->flag() : fallback;
}

glm::vec2 DataNode::point() const {
  // Testing the shape before items(2, 2) lets the message show the expected form instead of an
  // entry count.
  if (!value_->is_array() || value_->size() != 2) fail("a point is [x, z], found " + shown());
  auto xz = items(2, 2);
  // z goes into p.y. The coarse limits fail under one entry, such as "at[0]"; the map test below
  // names the whole point.
  glm::vec2 p{xz[0].real(-1.0e6f, 1.0e6f), xz[1].real(-1.0e6f, 1.0e6f)};
  if (!map_.contains(p))
    fail(plain(p) + " is outside the map (" + plain(map_.from) + " to " + plain(map_.to) + ")");
  return p;
}

glm::vec3 DataNode::point3() const {
  if (!value_->is_array() || value_->size() != 3) fail("a point is [x, y, z], found " + shown());
  auto xyz = items(3, 3);
  // Height has its own limits because the map covers x and z alone.
  glm::vec3 p{xyz[0].real(-1.0e6f, 1.0e6f), xyz[1].real(kMinHeight, kMaxHeight),
              xyz[2].real(-1.0e6f, 1.0e6f)};
  if (!map_.contains({p.x, p.z}))
    fail(plain(glm::vec2(p.x, p.z)) + " is outside the map (" + plain(map_.from) + " to " +
         plain(map_.to) + ")");
  return p;
}

glm::vec2 DataNode::size2() const {
  if (!value_->is_array() || value_->size() != 2)
    fail("a size is [width, depth], found " + shown());
  auto wd = items(2, 2);
  glm::vec2 s{wd[0].real(0.0f, kMaxSize), wd[1].real(0.0f, kMaxSize)};
  // real() admits its lower limit, so zero is refused here. The test is on the narrowed floats, so
  // 1e-60, which becomes 0, is refused too.
  if (s.x <= 0 || s.y <= 0) fail("a size is positive, found " + shown());
  return s;
}

glm::vec3 DataNode::size3() const {
  if (!value_->is_array() || value_->size() != 3)
    fail("a size is [width, height, depth], found " + shown());
  auto whd = items(3, 3);
  glm::vec3 s{whd[0].real(0.0f, kMaxSize), whd[1].real(0.0f, kMaxSize),
              whd[2].real(0.0f, kMaxSize)};
  // [2, 0, 3] passes the three range checks and fails here; a negative entry has already failed
  // under its own path.
  if (s.x <= 0 || s.y <= 0 || s.z <= 0) fail("a size is positive, found " + shown());
  return s;
}

}  // namespace scenes
