/*
 * Makes the folders a save lives in, and renames damaged saves or stray journals instead of
 * deleting them. Both renaming functions take an unused, time-stamped name from free_name before
 * they touch anything. Failures come back as a message in *error.
 */
#include "engine/store/save_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace engine {

namespace {

// lstat sees a dangling symlink too, so a name held by one counts as taken.
bool exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// "<path><word>-<YYYYmmdd-HHMMSS>", with a number added when that is taken.
std::string free_name(const std::string& path, const std::string& word) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string base = path + word + "-" + stamp;
  std::string aside = base;
  // rename() replaces silently; never let one kept file overwrite another.
  for (int n = 2; exists(aside) || exists(aside + "-wal") || exists(aside + "-shm"); ++n) {
    // A second file set aside within the same second gets "-2" after its stamp, a third "-3".
    aside = base + "-" + std::to_string(n);
  }
  return aside;
}

}  // namespace

bool make_folders(const std::string& dir, std::string* error) {
  if (dir.empty()) return true;
  // Makes one prefix per slash: "/a/b" gives "/a", then "/a/b" once find returns npos. Starting at
  // 1 skips a leading slash.
  for (size_t end = dir.find('/', 1);; end = dir.find('/', end + 1)) {
    std::string part = dir.substr(0, end);
    if (!part.empty() && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
      *error = "cannot create " + part + ": " + std::strerror(errno);
      return false;
    }
    if (end == std::string::npos) break;
  }
  // mkdir reports EEXIST for a plain file of that name too, so the full path must still prove to
  // be a folder.
  struct stat st;
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    *error = dir + " is not a folder";
    return false;
  }
  return true;
}

std::string move_aside(const std::string& path, std::string* error) {
  std::string aside = free_name(path, ".corrupt");
  if (::rename(path.c_str(), aside.c_str()) != 0) {
    *error = "cannot rename " + path + ": " + std::strerror(errno);
    return "";
  }
  // A journal left behind would be replayed into the fresh save, so failing here is an error.
  for (const char* journal : {"-wal", "-shm"}) {
    // The journals keep their suffix after the save's new name, so SQLite still pairs them with
    // it.
    if (exists(path + journal) &&
        ::rename((path + journal).c_str(), (aside + journal).c_str()) != 0) {
      *error = "cannot rename " + path + journal + ": " + std::strerror(errno);
      return "";
    }
  }
  return aside;
}

std::string set_journal_aside(const std::string& path, std::string* error) {
  const std::string journal = path + "-wal";
  // The stamp ends the new name in place of "-wal", so SQLite no longer finds this journal by the
  // save's name.
  std::string aside = free_name(journal, ".not-its-own");
  if (::rename(journal.c_str(), aside.c_str()) != 0) {
    *error = "cannot rename " + journal + ": " + std::strerror(errno);
    return "";
  }
  return aside;
}

}  // namespace engine
