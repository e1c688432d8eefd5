/*
 * Judges a save from its size and first 100 bytes, without SQLite. read_save_header decodes those
 * bytes, and short_of_a_save turns the result into a reason why the file cannot be whole.
 * has_journal looks only at the files beside the save.
 */
#include "engine/store/save_header.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace engine {

namespace {

constexpr size_t kHeader = 100;
constexpr char kMagic[] = "SQLite format 3";  // with its NUL, the first 16 bytes

std::uint32_t be32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         std::uint32_t{p[3]};
}

std::string bytes(std::uint64_t n) { return std::to_string(n) + (n == 1 ? " byte" : " bytes"); }

bool non_empty(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
}

}  // namespace

SaveHeader read_save_header(const std::string& path) {
  SaveHeader h;
  // O_NONBLOCK keeps the open from waiting on a FIFO that has no writer.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return h;
  struct stat st;
  unsigned char head[kHeader];
  ssize_t got = 0;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    h.exists = true;
    h.size = static_cast<std::uint64_t>(st.st_size);
    got = ::pread(fd, head, kHeader, 0);
  }
  ::close(fd);
  // The length is tested first: after a short read, the rest of head is uninitialised.
  if (got != static_cast<ssize_t>(kHeader) || std::memcmp(head, kMagic, sizeof kMagic) != 0) {
    return h;
  }
  h.begins_as_one = true;
  h.journaled = head[18] == 2 && head[19] == 2;
  h.token = be32(head + 60);
  // Big-endian, so bytes 0x10 0x00 give 4096. A size of 65536 does not fit in 16 bits and is
  // stored as 1.
  std::uint32_t page = (std::uint32_t{head[16]} << 8) | head[17];
  if (page == 1) page = 65536;
  // The page count holds only while the counter it was written with matches.
  std::uint32_t pages = be32(head + 28);
  // Three pages of 4096 declare 12288 bytes. When the counters differ, declared stays 0, meaning
  // unknown.
  if (pages > 0 && be32(head + 24) == be32(head + 92)) {
    h.declared = std::uint64_t{pages} * page;
  }
  return h;
}

bool has_journal(const std::string& path) {
  return non_empty(path + "-wal") || non_empty(path + "-journal");
}

std::string short_of_a_save(const std::string& path) {
  SaveHeader h = read_save_header(path);
  if (!h.exists || h.size == 0) return "";
  // SQLite takes a file shorter than a page for an empty one, and would write over it.
  if (!h.begins_as_one) {
    return "not a save file (" + bytes(h.size) + (h.size == 1 ? " that does" : " that do") +
           " not begin as one)";
  }
  // An unknown count of 0 never exceeds the size, so it passes, as does a file longer than
  // declared.
  if (h.declared > h.size) {
    return "cut short: " + bytes(h.size) + " of the " + bytes(h.declared) + " its header declares";
  }
  return "";
}

}  // namespace engine
