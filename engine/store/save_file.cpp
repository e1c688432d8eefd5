#include "engine/store/save_file.h"

#include <sqlite3.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

#include "engine/store/file_lock.h"
#include "engine/store/save_header.h"
#include "engine/store/save_schema.h"

namespace engine {

namespace {

constexpr const char* kUpsert =
    "INSERT INTO store_values(key, kind, ival, fval, sval) VALUES(?1, ?2, ?3, ?4, ?5) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, ival = excluded.ival, "
    "fval = excluded.fval, sval = excluded.sval";

// Damage shows up as these codes; anything else (permissions, I/O, a lock held
// by another program) says nothing about the file's contents.
SaveFile::Status status_of(int code) {
  int primary = code & 0xff;
  if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) return SaveFile::Status::Unreadable;
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return SaveFile::Status::Busy;
  return SaveFile::Status::Failed;
}

// A token for a run: never 0 (a file that never had one), never the one before.
std::uint32_t fresh_token(std::uint32_t was) {
  static std::random_device device;
  std::uint32_t token;
  do {
    token = device() & 0x7fffffff;
  } while (token == 0 || token == was);
  return token;
}

// A path as a URI, so characters like '?' and '#' in folder names stay part of it.
std::string file_uri(const std::string& path) {
  std::string uri = "file:";
  for (unsigned char c : path) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                 c == '/' || c == '.' || c == '_' || c == '-' || c == '~';
    if (plain) {
      uri += static_cast<char>(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      uri += hex;
    }
  }
  return uri;
}

// SQLite's message with the system's reason, when there is one: "disk I/O
// error" alone does not tell a full disk from a broken one.
std::string error_of(sqlite3* db) {
  std::string message = sqlite3_errmsg(db);
  int primary = sqlite3_extended_errcode(db) & 0xff;
  bool from_system =
      primary == SQLITE_IOERR || primary == SQLITE_FULL || primary == SQLITE_CANTOPEN;
  if (int e = sqlite3_system_errno(db); from_system && e != 0) {
    message += std::string(": ") + std::strerror(e);
  }
  return message;
}

// Runs a one-row statement and hands back its first column as text.
int first_text(sqlite3* db, const char* sql, std::string* text) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
      const unsigned char* t = sqlite3_column_text(st, 0);
      *text = t ? reinterpret_cast<const char*>(t) : "";
      rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
      text->clear();
      rc = SQLITE_OK;
    }
  }
  sqlite3_finalize(st);
  return rc;
}

}  // namespace

SaveFile::Opened SaveFile::open(const std::string& path, FileLock* lock,
                                const std::string& watched) {
  // SQLite drops the journal of an empty file unread, but then that journal is all there is.
  struct stat main_file, journal;
  if (::stat(path.c_str(), &main_file) == 0 && main_file.st_size == 0 &&
      ::stat((path + "-wal").c_str(), &journal) == 0 && journal.st_size > 0) {
    return {nullptr, Status::Unreadable, "empty, with a journal left beside it"};
  }
  // Without a journal to bring its last pages, a file shorter than it says is cut short.
  if (!has_journal(path)) {
    if (std::string why = short_of_a_save(path); !why.empty()) {
      return {nullptr, Status::Unreadable, why};
    }
  }
  Opened out =
      open_with(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, true, lock);
  if (out.file) out.file->watched_ = watched;
  return out;
}

SaveFile::Opened SaveFile::open_read_only(const std::string& path) {
  // Read without its journal, so whatever size it says it has is what it must have.
  if (std::string why = short_of_a_save(path); !why.empty()) {
    return {nullptr, Status::Unreadable, why};
  }
  // Immutable: nothing is created beside the file, which a read-only folder would refuse.
  return open_with(file_uri(path) + "?immutable=1",
                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, false, nullptr);
}

SaveFile::Opened SaveFile::open_copy(const std::string& path) {
  return open_with(file_uri(path), SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                   false, nullptr);
}

SaveFile::Opened SaveFile::open_with(const std::string& name, int flags, bool writable,
                                     FileLock* lock) {
  Opened out;
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    out.status = status_of(rc);
    out.why = db ? error_of(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    return out;
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, 2000);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  // Closing checkpoints and deletes the journal; a file that fails the check
  // must be kept as it is, journal included.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  std::unique_ptr<SaveFile> file(new SaveFile(db));
  file->lock_ = lock;
  file->writable_ = writable;
  out.status = file->check(writable, &out.why);
  if (out.status == Status::Ok && writable) {
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  }
  if (out.status == Status::Ok && !file->prepare()) {
    out.status = Status::Failed;
    out.why = error_of(db);
  }
  if (out.status == Status::Ok) out.file = std::move(file);
  return out;
}

SaveFile::Status SaveFile::check(bool writable, std::string* why) {
  std::string text;
  // A file's own triggers or views must not run our functions.
  exec("PRAGMA trusted_schema = OFF", nullptr);
  int rc = first_text(db_, "PRAGMA integrity_check(1)", &text);
  if (rc != SQLITE_OK) {
    *why = error_of(db_);
    return status_of(rc);
  }
  if (text != "ok") {
    *why = "damaged: " + text;
    return Status::Unreadable;
  }
  // Decide whether the file is ours before anything writes to it.
  rc = first_text(db_, "SELECT count(*) FROM sqlite_master", &text);
  if (rc != SQLITE_OK) {
    *why = error_of(db_);
    return status_of(rc);
  }
  const bool empty = text == "0";
  // A save begun and never given its tables (a game killed as it made it) holds nothing yet.
  if (empty && !writable) return Status::Ok;
  if (!empty) {
    Status layout = check_layout(why);
    if (layout != Status::Ok || !writable) return layout;
  }
  // Durable once committed: the journal is synced on every commit.
  rc = first_text(db_, "PRAGMA synchronous = FULL", &text);
  if (rc != SQLITE_OK) {
    *why = error_of(db_);
    return status_of(rc);
  }
  return start_journal(empty, why);
}

SaveFile::Status SaveFile::claim_journal(std::string* why) {
  if (lock_ && lock_->lock_journal(true) == FileLock::Result::Busy) {
    *why = "its journal is in use by another game";
    return Status::Busy;
  }
  return Status::Ok;
}

SaveFile::Status SaveFile::start_journal(bool empty, std::string* why) {
  std::string text, error;
  if (empty) {
    // Made whole in the file itself, before it has a journal: the tables and the token together.
    token_ = fresh_token(0);
    std::string sql = "PRAGMA user_version = " + std::to_string(token_);
    if (!exec("BEGIN IMMEDIATE", &error) || !exec(save_schema_sql(), &error) ||
        !exec(sql.c_str(), &error) || !exec("COMMIT", &error)) {
      if (!sqlite3_get_autocommit(db_)) exec("ROLLBACK", nullptr);
      *why = error;
      return status_of(sqlite3_extended_errcode(db_));
    }
    marked_ = true;
  }
  if (Status claimed = claim_journal(why); claimed != Status::Ok) return claimed;
  if (first_text(db_, "PRAGMA journal_mode = WAL", &text) != SQLITE_OK) {
    *why = error_of(db_);
    return status_of(sqlite3_extended_errcode(db_));
  }
  return Status::Ok;
}

// Before the first commit of a run (so a run that saves nothing changes
// nothing), the file itself takes a new token, with an empty journal: what the
// run commits carries it, and a journal a crash leaves is known by it.
bool SaveFile::mark(std::string* error) {
  std::string text;
  const std::uint32_t was = token();
  auto checkpoint = [&] {
    // The first column is 1 when a reader kept it from finishing.
    return first_text(db_, "PRAGMA wal_checkpoint(TRUNCATE)", &text) == SQLITE_OK && text == "0";
  };
  auto write = [&](std::uint32_t token) {
    std::string sql = "PRAGMA user_version = " + std::to_string(token);
    bool ok = exec("BEGIN IMMEDIATE", error) && exec(sql.c_str(), error) && exec("COMMIT", error);
    if (!ok && !sqlite3_get_autocommit(db_)) exec("ROLLBACK", nullptr);
    return ok;
  };
  token_ = fresh_token(was);
  if (!checkpoint()) {
    token_ = was;  // another program is reading it: this run keeps the token the file has
  } else if (!write(token_)) {
    return false;
  } else if (!checkpoint()) {
    // The file still holds the old token: so must what this run writes.
    token_ = was;
    if (!write(token_)) return false;
  }
  std::string sql = "PRAGMA user_version = " + std::to_string(token_);
  if (sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &mark_, nullptr) !=
      SQLITE_OK) {
    *error = error_of(db_);
    return false;
  }
  marked_ = true;
  return true;
}

std::uint32_t SaveFile::token() {
  std::string text;
  if (first_text(db_, "PRAGMA user_version", &text) != SQLITE_OK) return 0;
  return static_cast<std::uint32_t>(std::strtoll(text.c_str(), nullptr, 10));
}

SaveFile::Status SaveFile::check_layout(std::string* why) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db_, "SELECT version FROM store_schema", -1, &st, nullptr);
  int rows = 0;
  sqlite3_int64 version = 0;
  while (rc == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
    ++rows;
    version = sqlite3_column_int64(st, 0);
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_OK) {
    *why = "holds no saved game";
    return Status::Unreadable;
  }
  if (rows != 1 || version != kSchemaVersion) {
    *why = version > kSchemaVersion && rows == 1
               ? "written by a newer version of the game (schema " + std::to_string(version) + ")"
               : "unknown save layout";
    return Status::Unreadable;
  }
  // Only the game's own tables: a trigger or view in the file would act on what the game writes.
  if (!schema_is_ours(db_, why)) return Status::Unreadable;
  return Status::Ok;
}

bool SaveFile::prepare() {
  if (sqlite3_db_readonly(db_, "main") == 1) return true;
  return sqlite3_prepare_v3(db_, "BEGIN IMMEDIATE", -1, SQLITE_PREPARE_PERSISTENT, &begin_,
                            nullptr) == SQLITE_OK &&
         sqlite3_prepare_v3(db_, "COMMIT", -1, SQLITE_PREPARE_PERSISTENT, &commit_, nullptr) ==
             SQLITE_OK &&
         sqlite3_prepare_v3(db_, "ROLLBACK", -1, SQLITE_PREPARE_PERSISTENT, &rollback_, nullptr) ==
             SQLITE_OK &&
         sqlite3_prepare_v3(db_, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) ==
             SQLITE_OK &&
         (!marked_ ||
          sqlite3_prepare_v3(db_, ("PRAGMA user_version = " + std::to_string(token_)).c_str(), -1,
                             SQLITE_PREPARE_PERSISTENT, &mark_, nullptr) == SQLITE_OK);
}

SaveFile::~SaveFile() {
  // Closing checkpoints and removes the journal by its name; once the file was
  // replaced, that name may be another's journal, which must be left alone.
  // SQLite does not bring home the journal of a file that was moved, so it is
  // done here while the journal's name is still this file's: the pages go into
  // the file this run opened, and the emptied journal is removed.
  const bool own_journal = failure_ == Failure::Replaced && lock_ && lock_->names_journal();
  if (own_journal) exec("PRAGMA wal_checkpoint(TRUNCATE)", nullptr);
  if (failure_ == Failure::Replaced) {
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  }
  sqlite3_finalize(mark_);
  sqlite3_finalize(begin_);
  sqlite3_finalize(commit_);
  sqlite3_finalize(rollback_);
  sqlite3_finalize(upsert_);
  sqlite3_close(db_);
  if (own_journal) lock_->remove_journal_if_empty();
}

bool SaveFile::exec(const char* sql, std::string* error) {
  char* message = nullptr;
  int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
  if (rc != SQLITE_OK && error) *error = message ? message : sqlite3_errstr(rc);
  sqlite3_free(message);
  return rc == SQLITE_OK;
}

void SaveFile::load(const std::function<void(std::string key, StoreValue value)>& each) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, kind, ival, fval, sval FROM store_values", -1, &st,
                         nullptr) != SQLITE_OK) {
    sqlite3_finalize(st);
    return;
  }
  while (sqlite3_step(st) == SQLITE_ROW) {
    int kind = sqlite3_column_int(st, 1);
    if (kind < 0 || kind > 2) continue;
    StoreValue value;
    value.kind = static_cast<StoreKind>(kind);
    value.i = sqlite3_column_int64(st, 2);
    value.f = static_cast<float>(sqlite3_column_double(st, 3));
    if (const unsigned char* s = sqlite3_column_text(st, 4)) {
      value.s.assign(reinterpret_cast<const char*>(s), sqlite3_column_bytes(st, 4));
    }
    const unsigned char* key = sqlite3_column_text(st, 0);
    if (!key) continue;
    each(std::string(reinterpret_cast<const char*>(key), sqlite3_column_bytes(st, 0)),
         std::move(value));
  }
  sqlite3_finalize(st);
}

bool SaveFile::commit(const std::unordered_map<std::string, StoreValue>& batch,
                      std::string* error) {
  if (!upsert_) {
    *error = "opened read-only";
    return false;
  }
  // Another file in its place (a backup restored by rename, a sync tool):
  // this run's progress is not that file's, nor is the journal beside it.
  if (failure_ == Failure::Replaced ||
      (lock_ && !watched_.empty() && !lock_->names_file(watched_))) {
    failure_ = Failure::Replaced;
    *error = "it was replaced by another file";
    return false;
  }
  // The message must be taken before the reset that readies the statement again.
  int code = SQLITE_OK;
  auto step = [&](sqlite3_stmt* st) {
    bool done = sqlite3_step(st) == SQLITE_DONE;
    if (!done) {
      *error = error_of(db_);
      code = sqlite3_extended_errcode(db_);
    }
    sqlite3_reset(st);
    return done;
  };
  if (writable_ && !marked_ && !mark(error)) {
    failure_ =
        status_of(sqlite3_extended_errcode(db_)) == Status::Busy ? Failure::Busy : Failure::Io;
    return false;
  }
  bool ok = step(begin_);
  // Every commit carries the run's token, so the journal always holds it.
  if (ok && mark_) ok = step(mark_);
  for (auto it = batch.begin(); ok && it != batch.end(); ++it) {
    const auto& [key, value] = *it;
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert_, 2, static_cast<int>(value.kind));
    if (value.kind == StoreKind::Int) sqlite3_bind_int64(upsert_, 3, value.i);
    if (value.kind == StoreKind::Float) sqlite3_bind_double(upsert_, 4, value.f);
    if (value.kind == StoreKind::String) {
      sqlite3_bind_text(upsert_, 5, value.s.data(), static_cast<int>(value.s.size()),
                        SQLITE_STATIC);
    }
    ok = step(upsert_);
    sqlite3_clear_bindings(upsert_);
  }
  if (ok) ok = step(commit_);
  if (!ok && !sqlite3_get_autocommit(db_)) {
    sqlite3_step(rollback_);
    sqlite3_reset(rollback_);
  }
  failure_ = ok                                          ? Failure::None
             : status_of(code) == SaveFile::Status::Busy ? Failure::Busy
                                                         : Failure::Io;
  return ok;
}

}  // namespace engine
