/*
 * Copies what it needs out of the save in the constructor, over a read-only connection closed
 * before it returns. The getters answer from that copy, so a later run of the game needs a new
 * reader.
 */
#include "tests/support/save_reader.h"

#include <sqlite3.h>

namespace testing_support {

SaveReader::SaveReader(const std::string& path) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // SQLite may give a handle even when opening fails; it holds the message and still has to be
    // closed.
    integrity_ = std::string("cannot open: ") + (db ? sqlite3_errmsg(db) : "?");
    sqlite3_close(db);
    return;
  }
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK) {
    while (sqlite3_step(st) == SQLITE_ROW) {
      const unsigned char* t = sqlite3_column_text(st, 0);
      // Several problems come as several rows, joined here with "; ".
      if (!integrity_.empty()) integrity_ += "; ";
      integrity_ += t ? reinterpret_cast<const char*>(t) : "";
    }
  } else {
    integrity_ = sqlite3_errmsg(db);
  }
  sqlite3_finalize(st);
  if (sqlite3_prepare_v2(db, "SELECT key, kind, ival FROM store_values", -1, &st, nullptr) ==
      SQLITE_OK) {
    while (sqlite3_step(st) == SQLITE_ROW) {
      ++keys_;
      // Rows of other kinds count in keys_ but stay out of ints_.
      if (sqlite3_column_int(st, 1) != 0) continue;
      ints_[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
          sqlite3_column_int64(st, 2);
    }
  }
  // An unfinalized statement would make sqlite3_close refuse and leave the connection open.
  sqlite3_finalize(st);
  sqlite3_close(db);
}

std::optional<long long> SaveReader::get_int(const std::string& key) const {
  auto it = ints_.find(key);
  if (it == ints_.end()) return std::nullopt;
  return it->second;
}

int SaveReader::int_or_zero(const std::string& key) const {
  return static_cast<int>(get_int(key).value_or(0));
}

}  // namespace testing_support
