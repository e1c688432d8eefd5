#pragma once
#include <string>

#include "engine/runtime/fault.h"

namespace scenes {

// Broken scene data: the file, the level (when the fault is inside one), the
// field and what is wrong, as "FILE: level N: FIELD: what is wrong". A scene
// builder that meets one throws it before it has made anything, so a broken
// file never plays as an empty or half-built scene.
class DataError : public engine::Fault {
 public:
  DataError(const std::string& file, int level, const std::string& field, const std::string& what);
  static std::string message(const std::string& file, int level, const std::string& field,
                             const std::string& what);
};

// Every data file is opened through here: the path of `name` (relative to the
// data folder, e.g. "links.json").
std::string data_file(const std::string& name);

// The largest data file read, in bytes.
constexpr long long kMaxDataFileBytes = 4 << 20;

// The text of a data file. Throws DataError when it is missing, is not a
// regular file (a folder, a pipe, a device), or is past kMaxDataFileBytes.
std::string read_data_file(const std::string& name);

}  // namespace scenes
