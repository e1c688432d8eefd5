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
#include "engine/store/save_header.h"
#include "engine/store/save_journal.h"

namespace engine {

namespace {

bool has_journal_wal(const std::string& path) {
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
  // A game on a file this one replaced still writes the journal by this name.
  if (lock->lock_journal(false) == FileLock::Result::Busy) {
    out.status = SaveContents::Status::Busy;
    return out;
  }

  std::optional<ScratchFolder> scratch;  // outlives the file opened in it
  SaveFile::Opened opened;
  std::string misfit;
  if (st.st_size == 0) {
    // A save made but never written holds nothing; with a journal beside it, it is damaged.
    if (!has_journal_wal(path)) {
      out.status = SaveContents::Status::Ok;
      return out;
    }
    opened.status = SaveFile::Status::Unreadable;
    opened.why = "empty, with a journal left beside it";
  } else if (has_journal(path) && check_journal(path, &misfit) == JournalFit::NotItsOwn) {
    // The game sets such a journal aside and loads the save without it: so is it shown.
    out.note = "the journal beside it does not fit it (" + misfit + "); shown without it";
    opened = SaveFile::open_read_only(path);
  } else if (has_journal(path)) {
    // Values committed before a crash may sit in the journal only; reading them
    // there would write an index beside the save, so a copy is read instead.
    scratch.emplace();
    std::string copy = copy_with_journals(path, *scratch, &out.why);
    if (copy.empty()) {
      out.why = "cannot copy it to read it: " + out.why;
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
