#pragma once
#include <cstddef>
#include <string>

namespace engine {

// What a path turned out to be when opened as a file of ours.
enum class FileKind {
  Regular,  // opened
  Missing,  // nothing there (or a link to nothing)
  Other,    // a folder, FIFO, socket or device: refused without waiting on it
  Failed,   // there, but it cannot be opened (permissions, I/O); *why says so
};

// Opens path with these open(2) flags, following links, and keeps the
// descriptor only when it is a regular file. It never blocks: a FIFO with no
// writer or a device is refused at once, not read. Returns the descriptor, or
// -1 with *kind (and *why) saying what was found.
int open_regular(const std::string& path, int flags, FileKind* kind, std::string* why);

// "a folder", "a FIFO", "a device", ... for the file at path (after links).
std::string kind_of_file(const std::string& path);

// Reads a whole regular file of at most max_bytes. False with *error saying
// what was wrong, for a message that names the file: missing, "a FIFO, not a
// regular file", unreadable, or "larger than the limit of 16 MB".
bool read_regular(const std::string& path, size_t max_bytes, std::string* text, std::string* error);

}  // namespace engine
