/*
 * Finds a data file by name and returns its whole text, or throws a DataError that names the file.
 * The file's kind and size are checked before it is opened, and the size again after reading,
 * since it can change in between.
 */
#include "scenes/build/data_file.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

namespace scenes {

// Level 0 and an empty field mean "not known" and are left out: level 2 and field "name" give
// "links.json: level 2: name: ...", neither gives "links.json: ...".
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

std::string data_file(const std::string& name) {
  // The game runs from its source checkout; the data sits beside the scenes.
  return std::string(FW_SOURCE_DIR) + "/scenes/data/" + name;
}

std::string read_data_file(const std::string& name) {
  const std::string path = data_file(name);
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) throw DataError(name, 0, "", "cannot read " + path);
  // Checked before opening: a pipe would block the open, a device never ends.
  if (!S_ISREG(st.st_mode)) throw DataError(name, 0, "", path + " is not a regular file");
  if (st.st_size > kMaxDataFileBytes)
    throw DataError(name, 0, "",
                    "the file is " + std::to_string(st.st_size) + " bytes, past the limit of " +
                        std::to_string(kMaxDataFileBytes));
  std::ifstream in(path, std::ios::binary);
  if (!in) throw DataError(name, 0, "", "cannot read " + path);
  // One byte more than the reported size is requested, so a file that was exactly at the limit and
  // has grown is caught below. gcount then gives the true length.
  std::string text(static_cast<size_t>(st.st_size) + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  if (static_cast<long long>(text.size()) > kMaxDataFileBytes)
    throw DataError(
        name, 0, "",
        "the file grew past " + std::to_string(kMaxDataFileBytes) + " bytes while it was read");
  return text;
}

}  // namespace scenes
