/*
 * Holds the SQL of a save's two tables once, for making a fresh file and for recognising an
 * existing one. The setup script joins the table texts with the version row, and the check
 * compares the rows of sqlite_master with a set built from the same texts. The match is on exact
 * text, so changing even a space in a CREATE makes saves written with the old text fail the check.
 */
#include "engine/store/save_schema.h"

#include <sqlite3.h>

#include <set>
#include <tuple>

namespace engine {

namespace {

// As SQLite keeps them in sqlite_master: the text of each CREATE, without the ';'.
constexpr const char* kSchemaTable = "CREATE TABLE store_schema(version INTEGER NOT NULL)";
// The kinds allowed here are StoreKind's numbers. With WITHOUT ROWID the table itself is keyed by
// the text, so SQLite lists no automatic index, which schema_is_ours() would refuse.
constexpr const char* kValuesTable =
    "CREATE TABLE store_values("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  kind INTEGER NOT NULL CHECK(kind IN (0, 1, 2)),"
    "  ival INTEGER, fval REAL, sval TEXT) WITHOUT ROWID";

using Entry =
    std::tuple<std::string, std::string, std::string, std::string>;  // type name table sql

const std::set<Entry>& expected() {
  static const std::set<Entry> entries = {
      {"table", "store_schema", "store_schema", kSchemaTable},
      {"table", "store_values", "store_values", kValuesTable},
  };
  return entries;
}

// A NULL column reads as "". The byte count is asked for after the text, so it is the length of
// the text form.
std::string text(sqlite3_stmt* st, int column) {
  const unsigned char* t = sqlite3_column_text(st, column);
  return t ? std::string(reinterpret_cast<const char*>(t), sqlite3_column_bytes(st, column)) : "";
}

}  // namespace

const char* save_schema_sql() {
  static const std::string sql = std::string(kSchemaTable) +
                                 ";"
                                 "INSERT INTO store_schema(version) VALUES(1);" +
                                 kValuesTable + ";";
  return sql.c_str();
}

bool schema_is_ours(sqlite3* db, std::string* why) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT type, name, tbl_name, sql FROM sqlite_master", -1, &st,
                         nullptr) != SQLITE_OK) {
    *why = sqlite3_errmsg(db);
    sqlite3_finalize(st);
    return false;
  }
  std::set<Entry> found;
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    Entry e{text(st, 0), text(st, 1), text(st, 2), text(st, 3)};
    if (!expected().count(e)) {
      const std::string& type = std::get<0>(e);
      *why = type == "trigger" || type == "view"
                 ? "unknown save layout: holds a " + type + " '" + std::get<1>(e) + "'"
                 : "unknown save layout: " + type + " '" + std::get<1>(e) + "' is not the game's";
      sqlite3_finalize(st);
      return false;
    }
    found.insert(std::move(e));
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) {
    *why = sqlite3_errmsg(db);
    return false;
  }
  // Strangers were refused in the loop, so a difference here means a missing table; an empty
  // database ends up here too.
  if (found != expected()) {
    *why = "unknown save layout: tables are missing";
    return false;
  }
  return true;
}

}  // namespace engine
