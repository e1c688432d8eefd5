#include "scenes/build/data_file.h"

#include "engine/runtime/regular_file.h"
#include "scenes/build/data_folder.h"

namespace scenes {

std::string DataError::message(const std::string& file, int level, const std::string& field,
                               const std::string& what) {
  std::string out = file + ": ";
  if (level > 0) out += "level " + std::to_string(level) + ": ";
  if (!field.empty()) out += field + ": ";
  return out + what;
}

DataError::DataError(const std::string& file, int level, const std::string& field,
                     const std::string& what)
    : engine::Fault(message(file, level, field, what)) {}

std::string data_file(const std::string& name) { return data_folder() + "/" + name; }

std::string read_data_file(const std::string& name) {
  const std::string path = data_file(name);
  // Only a regular file, opened without waiting: a FIFO or a device is refused at once.
  std::string text, why;
  if (!engine::read_regular(path, static_cast<size_t>(kMaxDataFileBytes), &text, &why))
    throw DataError(name, 0, "", "cannot read " + path + ": " + why);
  return text;
}

}  // namespace scenes
