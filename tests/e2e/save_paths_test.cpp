#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>

#include "tests/support/play.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GameProcess;
using testing_support::GameRun;
using testing_support::line_count;
using testing_support::lines_with;
using testing_support::Play;
using testing_support::run_game;

// Every entry of a folder with its bytes (or a link's target), to see that nothing changed.
std::map<std::string, std::string> snapshot(const std::string& folder) {
  std::map<std::string, std::string> all;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    std::string name = e.path().string();
    // Asked first because is_regular_file follows links: a link to a save would otherwise be
    // recorded as a copy of its bytes, and a change of target with equal content would go unseen.
    if (e.is_symlink()) {
      all[name] = "-> " + fs::read_symlink(e.path()).string();
    } else if (e.is_regular_file()) {
      all[name] = testing_support::read_file(name);
    } else {
      // Folders, FIFOs and sockets get a fixed mark and are never opened, since opening a FIFO for
      // reading blocks until a writer comes. Files inside a real subfolder still get entries of
      // their own.
      all[name] = "(special)";
    }
  }
  return all;
}

void sql(const std::string& path, const std::string& statement) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  // EXPECT and not ASSERT, so that a failed statement is reported and the connection is still
  // closed below. The error text belongs to the connection and has to be read before that.
  EXPECT_EQ(sqlite3_exec(db, statement.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// Waits until the game holds the lock on the save.
bool held(const std::string& save) {
  // 500 tries with 10 ms between them give the game about five seconds to start.
  for (int i = 0; i < 500; ++i) {
    int fd = ::open(save.c_str(), O_RDONLY | O_CLOEXEC);
    // An flock belongs to the open file, so this separate open conflicts with the game's even for
    // a reader. If the probe gets the lock itself, the close below releases it again. A save that
    // cannot be opened counts as not held.
    bool busy = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    if (fd >= 0) ::close(fd);
    if (busy) return true;
    ::usleep(10000);
  }
  return false;
}

// Every path to a running game's save reaches its lock: a second game and
// `save set` are turned away whichever spelling they use, and the save keeps
// what the first game holds.
TEST(SavePaths, EveryPathToARunningGamesSaveIsTurnedAway) {
  Play p;
  // The save has to exist before the links are made: a hard link needs a file to point at.
  ASSERT_TRUE(p.set("TotalCash", "int", "900"));
  const std::string sub = p.dir.file("sub");
  fs::create_directory(sub);
  fs::create_symlink(p.save, p.dir.file("link.db"));
  fs::create_hard_link(p.save, p.dir.file("hard.db"));
  fs::create_symlink(p.dir.path(), p.dir.file("folder-link"));
  fs::create_symlink(p.dir.file("link.db"), p.dir.file("link-to-link.db"));
  GameProcess first(p.args("wait 100000\n"));
  ASSERT_TRUE(held(p.save));

  // The hard link is the hardest of these: no resolving of names leads from hard.db to save.db,
  // and only the file behind both is the same. The others come down to save.db once links, dots
  // and doubled slashes are resolved.
  const std::string spellings[] = {
      p.dir.file("link.db"),         p.dir.file("hard.db"),
      p.dir.file("link-to-link.db"), p.dir.file("folder-link/save.db"),
      sub + "/../save.db",           p.dir.path() + "//save.db",
  };
  for (const std::string& path : spellings) {
    SCOPED_TRACE(path);
    GameRun second = run_game({"--headless", "--frames", "5", "--save", path});
    EXPECT_EQ(second.status, 1);
    EXPECT_EQ(line_count(second.err), 1) << second.err;
    // The message must repeat the path as the caller spelled it, not the resolved one.
    EXPECT_EQ(lines_with(second.err, "another game is running on " + path), 1) << second.err;
    GameRun set = run_game({"save", "set", "TotalCash", "int", "1", "--save", path});
    EXPECT_EQ(set.status, 1);
    EXPECT_EQ(lines_with(set.err, "another game is running on " + path), 1) << set.err;
  }
  // Locking must not leave a lock file beside the real name or beside the link's name.
  EXPECT_FALSE(fs::exists(p.save + ".lock"));
  EXPECT_FALSE(fs::exists(p.dir.file("link.db.lock")));
  // The script waits far longer than the test lasts, so being killed here shows that the first
  // game was still running after all the refused attempts.
  auto ended = first.kill_at(GameProcess::Clock::now());
  EXPECT_TRUE(ended.killed) << ended.err;
  // Each refused `save set` tried to write 1, so 900 shows that none of them got through.
  EXPECT_EQ(p.read().get_int("TotalCash"), 900);
}

// `save list` and `save get` only look: whatever lies at the path, the folder
// is byte for byte as it was, and what they could not read they say and fail.
TEST(SavePaths, ReadOnlyCommandsLeaveTheFolderUnchanged) {
  struct Case {
    const char* name;
    std::function<void(Play&)> make;
    int status;
    std::string err;   // a piece of the one line on stderr ("" for none)
    std::string list;  // what `save list` prints
  };
  const Case cases[] = {
      {"a save", [](Play& p) { ASSERT_TRUE(p.set("TotalCash", "int", "700")); }, 0, "",
       "TotalCash\tint\t700\n"},
      {"a save with its journal left by a crash",
       [](Play& p) {
         ASSERT_TRUE(p.set("TotalCash", "int", "700"));
         // A writer that dies before checkpointing leaves the newest value in the journal only.
         testing_support::GameProcess writer(
             {"save", "set", "Extra", "int", "5", "--save", p.save});
         ASSERT_EQ(writer.finish().status, 0);
         sqlite3* db = nullptr;
         sqlite3_open(p.save.c_str(), &db);
         sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;", nullptr, nullptr,
                      nullptr);
         sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
         sqlite3_exec(db, "UPDATE store_values SET ival = 800 WHERE key = 'TotalCash'", nullptr,
                      nullptr, nullptr);
         sqlite3_close(db);
         ASSERT_GT(fs::file_size(p.save + "-wal"), 0u);
       },
       0, "", "Extra\tint\t5\nTotalCash\tint\t800\n"},
      {"another program's database",
       [](Play& p) { sql(p.save, "CREATE TABLE notes(body TEXT); INSERT INTO notes VALUES('x')"); },
       1, "is not a readable save (holds no saved game)", ""},
      {"a save with a trigger",
       [](Play& p) {
         ASSERT_TRUE(p.set("TotalCash", "int", "700"));
         sql(p.save,
             "CREATE TRIGGER eat AFTER INSERT ON store_values BEGIN "
             "DELETE FROM store_values WHERE key='TotalCash'; END");
       },
       1, "holds a trigger 'eat'", ""},
      {"text", [](Play& p) { testing_support::write_file(p.save, "not a database at all\n"); }, 1,
       "is not a readable save", ""},
      {"an empty file", [](Play& p) { testing_support::write_file(p.save, ""); }, 0, "", ""},
      // As a game killed while making a save leaves it: its header written, no tables yet.
      // The game opens it as an empty save, and so it is listed.
      {"a save begun and never given its tables",
       [](Play& p) {
         fs::remove(p.save);
         sql(p.save, "PRAGMA journal_mode = WAL");
         ASSERT_GT(fs::file_size(p.save), 0u);
       },
       0, "", ""},
      {"a folder", [](Play& p) { fs::create_directory(p.save); }, 2, "is a folder, not a save file",
       ""},
      {"nothing", [](Play&) {}, 0, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play p;
    c.make(p);
    auto before = snapshot(p.dir.path());
    GameRun list = run_game({"save", "list", "--save", p.save});
    GameRun get = run_game({"save", "get", "TotalCash", "--save", p.save});
    EXPECT_EQ(snapshot(p.dir.path()), before) << "the folder was changed";
    EXPECT_EQ(list.status, c.status) << list.err;
    EXPECT_EQ(list.out, c.list);
    if (c.err.empty()) {
      EXPECT_EQ(list.err, "");
    } else {
      EXPECT_EQ(line_count(list.err), 1) << list.err;
      EXPECT_EQ(lines_with(list.err, "save: " + p.save), 1) << list.err;
      EXPECT_EQ(lines_with(list.err, c.err), 1) << list.err;
      EXPECT_EQ(get.status, c.status);
      EXPECT_EQ(get.err, list.err);
    }
    if (c.status != 0) fs::remove_all(p.save);  // the Play checks the save it leaves
  }
}

// A save, a script or a save command's path that is not a regular file is
// refused at once with one line and status 2, and nothing is made beside it.
TEST(SavePaths, SpecialFilesAreRefusedAtOnce) {
  testing_support::TempDir dir;
  const std::string fifo = dir.file("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The links check that the kind is judged by what a path leads to: link-to-fifo must be reported
  // as a FIFO, and the links into /dev as devices.
  fs::create_symlink(fifo, dir.file("link-to-fifo"));
  fs::create_symlink("/dev/null", dir.file("null"));
  fs::create_symlink("/dev/zero", dir.file("zero"));
  fs::create_directory(dir.file("folder"));
  const std::string sock = dir.file("sock");
  int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", sock.c_str());
  // Binding is what creates the socket's entry in the folder, so it has to come before the
  // snapshots.
  ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);

  struct Kind {
    const char* file;
    const char* is;
  };
  const Kind kinds[] = {{"fifo", "a FIFO"},   {"link-to-fifo", "a FIFO"}, {"null", "a device"},
                        {"zero", "a device"}, {"folder", "a folder"},     {"sock", "a socket"}};
  testing_support::write_file(dir.file("ok.txt"), "wait 0.1\n");
  for (const Kind& k : kinds) {
    const std::string path = dir.file(k.file);
    SCOPED_TRACE(path);
    auto before = snapshot(dir.path());
    // The first four runs name the special file as the save, the last one as the script, with an
    // ordinary path for its save.
    const std::vector<std::vector<std::string>> runs = {
        {"--headless", "--frames", "5", "--save", path},
        {"save", "list", "--save", path},
        {"save", "get", "TotalCash", "--save", path},
        {"save", "set", "TotalCash", "int", "5", "--save", path},
        {"--headless", "--save", dir.file("save.db"), "--script", path},
    };
    for (const auto& args : runs) {
      SCOPED_TRACE(args[0] + " " + args[1]);
      auto start = std::chrono::steady_clock::now();
      // Reading a FIFO without a writer blocks and /dev/zero never ends, so a program that opened
      // one of these and read on would hang. The limit here ends the wait, and the 10 second check
      // is the stricter of the two.
      GameRun run = GameProcess(args).finish(std::chrono::seconds(20));
      EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
      EXPECT_FALSE(run.killed) << "it hung";
      EXPECT_EQ(run.status, 2) << run.err;
      EXPECT_EQ(line_count(run.err), 1) << run.err;
      EXPECT_EQ(lines_with(run.err, path), 1) << run.err;
      // The expected text stops after "not a" because the path is given as a save in some runs and
      // as a script in another.
      EXPECT_EQ(lines_with(run.err, std::string(k.is) + ", not a"), 1) << run.err;
      fs::remove(dir.file("save.db"));
    }
    EXPECT_EQ(snapshot(dir.path()), before) << "something was made beside it";
  }
  ::close(s);
  EXPECT_FALSE(fs::exists("/dev/null-journal") && fs::exists("/dev/null-wal"));
}

// A save whose schema is not exactly the game's is a damaged save: kept aside
// untouched, and the game starts afresh. Its own SQL never runs on our writes.
TEST(SavePaths, SaveWithSqlOfItsOwnIsKeptAsideAndNotUsed) {
  struct Case {
    const char* name;
    const char* statement;
    const char* why;
  };
  const Case cases[] = {
      {"trigger",
       "CREATE TRIGGER eat AFTER UPDATE ON store_values BEGIN "
       "DELETE FROM store_values WHERE key='TotalCash'; END",
       "holds a trigger 'eat'"},
      {"view", "CREATE VIEW cash AS SELECT * FROM store_values", "holds a view 'cash'"},
      {"extra table", "CREATE TABLE more(x)", "table 'more' is not the game's"},
      {"extra index", "CREATE INDEX by_kind ON store_values(kind)",
       "index 'by_kind' is not the game's"},
      {"changed table",
       "DROP TABLE store_schema; CREATE TABLE store_schema(version INTEGER NOT NULL DEFAULT 1); "
       "INSERT INTO store_schema VALUES(1)",
       "table 'store_schema' is not the game's"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play p;
    ASSERT_TRUE(p.set("TotalCash", "int", "900"));
    ASSERT_TRUE(p.set("one", "int", "1"));
    sql(p.save, c.statement);
    // Read after the statement has run, so the kept file is compared with the damaged save and not
    // with the one before it.
    const std::string damaged = testing_support::read_file(p.save);
    GameRun run = p.run("print-key TotalCash int\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(lines_with(run.err, "was not a readable save"), 1) << run.err;
    EXPECT_EQ(lines_with(run.err, c.why), 1) << run.err;
    // 0 and not 900 shows that no value was carried over from the damaged save.
    EXPECT_NE(run.out.find("TotalCash = 0"), std::string::npos) << run.out;
    // Kept as it was, beside a fresh save the game can use.
    int kept = 0;
    for (const auto& e : fs::directory_iterator(p.dir.path())) {
      std::string name = e.path().filename().string();
      // SQLite's companion files share the kept save's name, and counting them would make one kept
      // save look like several.
      if (name.starts_with("save.db.corrupt-") && !name.ends_with("-wal") &&
          !name.ends_with("-shm")) {
        ++kept;
        EXPECT_TRUE(testing_support::read_file(e.path().string()) == damaged);
      }
    }
    EXPECT_EQ(kept, 1);
    // Writing and reading back shows that the fresh save works and that the added SQL did not come
    // along: the trigger from the first case deletes TotalCash on an update.
    ASSERT_TRUE(p.set("TotalCash", "int", "50"));
    EXPECT_EQ(p.read().get_int("TotalCash"), 50);
  }
}

}  // namespace
