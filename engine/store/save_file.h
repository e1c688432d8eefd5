#pragma once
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
class SaveFile {
 public:
  enum class Status {
    Ok,
    Unreadable,  // not a store we can read: move it aside and start afresh
    Failed,      // could not be opened at all (permissions, I/O)
  };
  struct Opened {
    std::unique_ptr<SaveFile> file;
    Status status = Status::Failed;
    std::string why;
  };

  // Opens for writing, creating the schema in an empty file.
  static Opened open(const std::string& path);
  // Opens an existing file without writing anything, not even its journal.
  static Opened open_read_only(const std::string& path);
  // Opens a private copy of a save, journal and all, to read it; recovering
  // the journal may write beside the copy, never beside the original.
  static Opened open_copy(const std::string& path);
  ~SaveFile();
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  void load(const std::function<void(std::string key, StoreValue value)>& each);
  // All or nothing; on failure the file keeps what it held before.
  bool commit(const std::unordered_map<std::string, StoreValue>& batch, std::string* error);

  static constexpr int kSchemaVersion = 1;

 private:
  explicit SaveFile(sqlite3* db) : db_(db) {}
  static Opened open_with(const std::string& name, int flags, bool writable);
  Status check(bool writable, std::string* why);
  Status check_layout(std::string* why);
  bool exec(const char* sql, std::string* error);
  bool prepare();

  sqlite3* db_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
};

}  // namespace engine
