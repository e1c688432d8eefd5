#pragma once
#include <string>

struct sqlite3;

namespace engine {

// The statements that make a fresh save's tables.
const char* save_schema_sql();

// True when the file's schema is exactly the one save_schema_sql() makes: its
// two tables as written (the values keyed within their table), and nothing else (no triggers,
// views, or further tables or indexes, which would run or hold SQL of the file's own). Otherwise
// *why says what is out of place.
bool schema_is_ours(sqlite3* db, std::string* why);

}  // namespace engine
