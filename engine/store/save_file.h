#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/store/store_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The SQLite file behind a store: checks it when opened, loads every value,
// and commits batches of changed values, one transaction each.
class FileLock;

class SaveFile {
 public:
  enum class Status {
    Ok,
    Unreadable,  // not a store we can read: move it aside and start afresh
    Failed,      // could not be opened at all (permissions, I/O)
    Busy,        // another program holds it locked, or another game its journal
  };
  struct Opened {
    std::unique_ptr<SaveFile> file;
    Status status = Status::Failed;
    std::string why;
  };

  // Opens for writing, creating the schema in an empty file. With a lock, the
  // journal is claimed through it before SQLite uses it, and every commit
  // first checks that watched (the path the player gave) still names the
  // locked file: once it does not, nothing more is written, here or into the
  // journal beside the file that took its place.
  //
  // Each run that saves marks the file with a new token before its first
  // commit, and every commit writes it again, so a journal can be told from
  // one written on another file (or on an older copy of this one).
  static Opened open(const std::string& path, FileLock* lock = nullptr,
                     const std::string& watched = "");
  // Opens an existing file without writing anything, not even its journal.
  static Opened open_read_only(const std::string& path);
  // Opens a private copy of a save, journal and all, to read it; recovering
  // the journal may write beside the copy, never beside the original.
  static Opened open_copy(const std::string& path);
  ~SaveFile();
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  void load(const std::function<void(std::string key, StoreValue value)>& each);
  // The token the file holds as read (with its journal, when it has one).
  std::uint32_t token();

  enum class Failure { None, Io, Busy, Replaced };
  // All or nothing; on failure the file keeps what it held before.
  bool commit(const std::unordered_map<std::string, StoreValue>& batch, std::string* error);
  // Why the latest commit failed.
  Failure failure() const { return failure_; }

  static constexpr int kSchemaVersion = 1;

 private:
  explicit SaveFile(sqlite3* db) : db_(db) {}
  static Opened open_with(const std::string& name, int flags, bool writable, FileLock* lock);
  Status check(bool writable, std::string* why);
  Status claim_journal(std::string* why);
  Status start_journal(bool empty, std::string* why);
  bool mark(std::string* error);
  Status check_layout(std::string* why);
  bool exec(const char* sql, std::string* error);
  bool prepare();

  sqlite3* db_ = nullptr;
  FileLock* lock_ = nullptr;
  std::string watched_;
  std::uint32_t token_ = 0;
  bool writable_ = false;
  bool marked_ = false;  // the file holds this run's token
  Failure failure_ = Failure::None;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* mark_ = nullptr;  // writes the token
};

}  // namespace engine
