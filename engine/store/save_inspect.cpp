#include "engine/store/save_inspect.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#include "engine/store/file_lock.h"
#include "engine/store/save_file.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// A private folder for a copy, removed with it.
struct ScratchFolder {
  std::string path;
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "fifthwheel-read-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path.empty()) fs::remove_all(path, ignored);
  }
};

bool has_journal(const std::string& path) {
  struct stat st;
  return ::stat((path + "-wal").c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
}

void load(SaveFile& file, SaveContents* out) {
  file.load([&](std::string key, StoreValue value) {
    out->entries.emplace_back(std::move(key), std::move(value));
  });
  std::sort(out->entries.begin(), out->entries.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
}

}  // namespace

SaveContents read_save(const std::string& path) {
  SaveContents out;
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) {
    out.status = errno == ENOENT ? SaveContents::Status::Missing : SaveContents::Status::Failed;
    out.why = std::strerror(errno);
    return out;
  }
  // Held while reading, so no game writes between the file and its journal.
  FileLock::Result locked;
  auto lock = FileLock::acquire_existing(path, &locked, &out.why);
  if (locked == FileLock::Result::NotAFile) out.status = SaveContents::Status::NotAFile;
  if (locked == FileLock::Result::Busy) out.status = SaveContents::Status::Busy;
  if (!lock) return out;

  std::optional<ScratchFolder> scratch;  // outlives the file opened in it
  SaveFile::Opened opened;
  if (st.st_size == 0) {
    // A save made but never written holds nothing; with a journal beside it, it is damaged.
    if (!has_journal(path)) {
      out.status = SaveContents::Status::Ok;
      return out;
    }
    opened.status = SaveFile::Status::Unreadable;
    opened.why = "empty, with a journal left beside it";
  } else if (has_journal(path)) {
    // Values committed before a crash may sit in the journal only; reading them
    // there would write an index beside the save, so a copy is read instead.
    std::error_code ec;
    scratch.emplace();
    std::string copy = scratch->path + "/save.db";
    if (scratch->path.empty() || !fs::copy_file(path, copy, ec) ||
        !fs::copy_file(path + "-wal", copy + "-wal", ec)) {
      out.why = "cannot copy it to read it: " + (ec ? ec.message() : std::string("no folder"));
      return out;
    }
    opened = SaveFile::open_copy(copy);
  } else {
    opened = SaveFile::open_read_only(path);
  }
  if (opened.status != SaveFile::Status::Ok) {
    out.status = opened.status == SaveFile::Status::Unreadable ? SaveContents::Status::Unreadable
                                                               : SaveContents::Status::Failed;
    out.why = opened.why;
    return out;
  }
  load(*opened.file, &out);
  out.status = SaveContents::Status::Ok;
  return out;
}

}  // namespace engine
