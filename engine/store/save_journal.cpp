/*
 * Decides whether a journal left beside a save belongs to it, by trying the two together on a
 * copy. check_journal copies them into a ScratchFolder, lets SaveFile open the copy with its
 * journal, and compares the token read there with the one in the original's header. If that does
 * not settle it, the save is opened alone and the values of both are compared.
 */
#include "engine/store/save_journal.h"

#include <stdlib.h>

#include <filesystem>
#include <map>

#include "engine/store/save_file.h"
#include "engine/store/save_header.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

using Values = std::map<std::string, StoreValue>;

bool same(const StoreValue& a, const StoreValue& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case StoreKind::Int:
      return a.i == b.i;
    case StoreKind::Float:
      // NaN is unequal to itself; without the second test, two identical saves holding one would
      // count as different.
      return a.f == b.f || (a.f != a.f && b.f != b.f);
    case StoreKind::String:
      return a.s == b.s;
  }
  return false;
}

bool same(const Values& a, const Values& b) {
  if (a.size() != b.size()) return false;
  for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
    if (ia->first != ib->first || !same(ia->second, ib->second)) return false;
  }
  return true;
}

Values values_of(SaveFile& file) {
  Values all;
  file.load([&](std::string key, StoreValue value) {
    all.insert_or_assign(std::move(key), std::move(value));
  });
  return all;
}

}  // namespace

ScratchFolder::ScratchFolder() {
  std::string pattern = (fs::temp_directory_path() / "fifthwheel-read-XXXXXX").string();
  // mkdtemp fills in the X's in place. On failure path stays empty, which copy_with_journals
  // reports as an error.
  if (::mkdtemp(pattern.data())) path = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  if (!path.empty()) fs::remove_all(path, ignored);
}

std::string copy_with_journals(const std::string& save, const ScratchFolder& folder,
                               std::string* error) {
  if (folder.path.empty()) {
    *error = "no folder to copy it into";
    return "";
  }
  std::string copy = folder.path + "/save.db";
  std::error_code ec;
  if (!fs::copy_file(save, copy, fs::copy_options::overwrite_existing, ec)) {
    *error = ec.message();
    return "";
  }
  // The suffixes are kept so that SQLite finds the journals by the copy's name. The "-shm" index
  // is left out, as SQLite rebuilds it from the "-wal".
  for (const char* journal : {"-wal", "-journal"}) {
    if (fs::exists(save + journal, ec) &&
        !fs::copy_file(save + journal, copy + journal, fs::copy_options::overwrite_existing, ec)) {
      *error = ec.message();
      return "";
    }
  }
  return copy;
}

// NotItsOwn needs proof: the save must open alone, and the journal must make it unreadable or
// change its values.
JournalFit check_journal(const std::string& save, std::string* why) {
  SaveHeader header = read_save_header(save);
  // An empty file with a journal, or no save at all, is judged as a whole elsewhere.
  if (!has_journal(save) || !header.begins_as_one) return JournalFit::None;
  // Declared before the opened copy, so that the copy is closed before its folder is removed.
  ScratchFolder scratch;
  std::string error;
  std::string copy = copy_with_journals(save, scratch, &error);
  if (copy.empty()) return JournalFit::Belongs;  // cannot be told: taken as before
  SaveFile::Opened with = SaveFile::open_copy(copy);
  // header.token comes from the main file's own bytes, while the copy's token includes what the
  // journal changes: 7 and 7 match, 7 and 9 go on to the checks below.
  if (with.status == SaveFile::Status::Ok && with.file->token() == header.token) {
    return JournalFit::Belongs;
  }
  SaveFile::Opened alone = SaveFile::open_read_only(save);
  if (alone.status != SaveFile::Status::Ok) {
    // The file needs its journal to be whole (a crash in the middle of
    // bringing the journal's pages home), or is damaged either way.
    return JournalFit::Belongs;
  }
  if (with.status != SaveFile::Status::Ok && with.status != SaveFile::Status::Unreadable) {
    return JournalFit::Belongs;  // the copy could not be read at all: cannot be told
  }
  if (with.status != SaveFile::Status::Ok) {
    *why = "the save cannot be read with it (" + with.why + ")";
    return JournalFit::NotItsOwn;
  }
  if (same(values_of(*with.file), values_of(*alone.file))) return JournalFit::Belongs;
  *why = "it was written on another file (the save was replaced or restored since)";
  return JournalFit::NotItsOwn;
}

}  // namespace engine
