#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>

#include "engine/store/store.h"
#include "tests/support/play.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GameRun;
using testing_support::line_count;
using testing_support::lines_with;
using testing_support::Play;
using testing_support::read_file;
using testing_support::run_game;

// Writes values through the game's own store and closes it, as a game that quits does.
void save_values(const std::string& path, const std::map<std::string, int>& values) {
  std::string message;
  auto store = engine::Store::open(path, &message);
  ASSERT_TRUE(store) << message;
  store->begin_frame();
  for (const auto& [key, value] : values) store->set_int(key, value);
  store->end_frame();
  ASSERT_TRUE(store->flush());
}

// The same from a game that dies once they are committed: they stay in the journal.
void save_and_crash(const std::string& path, const std::map<std::string, int>& values) {
  pid_t pid = ::fork();
  if (pid == 0) {
    std::string message;
    auto store = engine::Store::open(path, &message);
    if (!store) ::_exit(2);
    for (const auto& [key, value] : values) store->set_int(key, value);
    ::_exit(store->flush() ? 0 : 1);
  }
  int status = -1;
  ::waitpid(pid, &status, 0);
  ASSERT_EQ(status, 0);
  ASSERT_GT(fs::file_size(path + "-wal"), 0u) << "no journal left";
}

// Files in the save's folder whose names begin so.
std::vector<std::string> files_like(const Play& p, const std::string& start) {
  std::vector<std::string> found;
  for (const auto& e : fs::directory_iterator(p.dir.path())) {
    std::string name = e.path().filename().string();
    if (name.starts_with(start) && !name.ends_with("-wal") && !name.ends_with("-shm"))
      found.push_back(e.path().string());
  }
  return found;
}

std::string journal_bytes(const std::string& save) {
  return fs::exists(save + "-wal") ? read_file(save + "-wal") : "";
}

// A save replaced while a game runs on it (a backup put back with mv, a sync
// tool writing by rename, the save moved away): the game notices before its
// next commit, says so once, keeps playing from memory, and writes nothing into
// the file now there or its journal. A second game cannot share the first's
// journal, and once the first is gone the file there opens as it is.
TEST(SaveFiles, ASaveReplacedWhileAGameRunsIsLeftToTheFileNowThere) {
  struct Case {
    const char* name;
    // Replaces the save at path; gives the TotalCash the file now there holds (-1: none).
    std::function<int(const std::string& path, Play& p)> replace;
  };
  const Case cases[] = {
      {"a smaller backup moved over it",
       [](const std::string& path, Play& p) {
         save_values(p.dir.file("backup.db"), {{"TotalCash", 50000}});
         fs::rename(p.dir.file("backup.db"), path);
         return 50000;
       }},
      {"a backup of the same size moved over it",
       [](const std::string& path, Play& p) {
         std::map<std::string, int> same;
         for (int i = 0; i < 200; ++i) same["filler" + std::to_string(i)] = i;
         same["TotalCash"] = 70000;
         save_values(p.dir.file("backup.db"), same);
         fs::rename(p.dir.file("backup.db"), path);
         return 70000;
       }},
      {"moved away",
       [](const std::string& path, Play& p) {
         fs::rename(path, p.dir.file("elsewhere.db"));
         return -1;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play p;
    std::map<std::string, int> start;
    for (int i = 0; i < 200; ++i) start["filler" + std::to_string(i)] = i;
    start["TotalCash"] = 900;
    save_values(p.save, start);

    std::string message;
    auto first = engine::Store::open(p.save, &message);
    ASSERT_TRUE(first) << message;
    std::vector<std::string> told;
    first->set_problem_handler([&](const std::string& line) { told.push_back(line); });
    first->set_int("TotalCash", 1000);  // saved before the replacement
    ASSERT_TRUE(first->flush());

    const int there = c.replace(p.save, p);
    const std::string new_bytes = fs::exists(p.save) ? read_file(p.save) : "";
    const std::string new_journal = journal_bytes(p.save);

    first->set_int("TotalCash", 1500);
    EXPECT_FALSE(first->flush());
    first->set_int("Vehicle1", 1);
    EXPECT_FALSE(first->flush());
    EXPECT_EQ(first->get_int("TotalCash"), 1500) << "the game plays on from memory";
    ASSERT_EQ(told.size(), 1u) << "said once";
    EXPECT_NE(told[0].find("save: " + p.save + " was moved or replaced by another file"),
              std::string::npos)
        << told[0];
    EXPECT_TRUE(first->unsaved_progress());

    if (there >= 0) {
      // Another game, and the save commands, cannot share the running game's journal.
      GameRun second = run_game({"--headless", "--frames", "5", "--save", p.save});
      EXPECT_EQ(second.status, 1);
      EXPECT_EQ(lines_with(second.err, "another game is running on " + p.save), 1) << second.err;
      GameRun list = run_game({"save", "list", "--save", p.save});
      EXPECT_EQ(list.status, 1);
      EXPECT_EQ(lines_with(list.err, "another game is running on " + p.save), 1) << list.err;
    }
    EXPECT_TRUE(read_file(p.save) == new_bytes) << "the file now there was written";
    EXPECT_TRUE(journal_bytes(p.save) == new_journal) << "its journal was written";

    first.reset();  // the first game quits
    if (there >= 0) {
      EXPECT_TRUE(read_file(p.save) == new_bytes) << "the file now there was written";
      EXPECT_TRUE(journal_bytes(p.save).empty()) << "a journal was left beside the file now there";
      GameRun after = p.run("print-key TotalCash int\n");
      EXPECT_EQ(after.status, 0) << after.err;
      EXPECT_EQ(after.err, "");
      EXPECT_NE(after.out.find("TotalCash = " + std::to_string(there)), std::string::npos)
          << after.out;
    } else {
      EXPECT_FALSE(fs::exists(p.save));
      // What was saved before the move went with the file.
      EXPECT_EQ(testing_support::SaveReader(p.dir.file("elsewhere.db")).get_int("TotalCash"), 1000);
    }
  }
}

// A journal a crash left is applied only to the file it was written on. A
// backup copied over the save, or another save's journal put beside it, is
// not undone or changed by it: the journal is kept under a name of its own,
// one line says so, and `save list` shows what the game then loads.
TEST(SaveFiles, ACrashLeftJournalIsAppliedOnlyToTheFileItWasWrittenOn) {
  struct Case {
    const char* name;
    std::function<void(Play& p)> make;
    int cash;        // what the game and `save list` then hold
    bool set_aside;  // the journal did not fit
  };
  const Case cases[] = {
      {"its own journal",
       [](Play& p) {
         save_values(p.save, {{"TotalCash", 50000}});
         save_and_crash(p.save, {{"TotalCash", 5000}});
       },
       5000, false},
      {"a backup copied over a save a crash left with a journal",
       [](Play& p) {
         save_values(p.save, {{"TotalCash", 50000}});
         fs::copy_file(p.save, p.dir.file("backup.db"));
         save_and_crash(p.save, {{"TotalCash", 5000}});
         fs::copy_file(p.dir.file("backup.db"), p.save, fs::copy_options::overwrite_existing);
       },
       50000, true},
      {"a backup moved over a save a crash left with a journal",
       [](Play& p) {
         save_values(p.save, {{"TotalCash", 50000}});
         fs::copy_file(p.save, p.dir.file("backup.db"));
         save_and_crash(p.save, {{"TotalCash", 5000}});
         fs::rename(p.dir.file("backup.db"), p.save);
       },
       50000, true},
      {"another save's journal",
       [](Play& p) {
         save_values(p.save, {{"TotalCash", 700}, {"one", 1}});
         const std::string other = p.dir.file("other.db");
         save_values(other, {{"TotalCash", 8000}, {"one", 1}});
         save_and_crash(other, {{"TotalCash", 9000}});
         fs::rename(other + "-wal", p.save + "-wal");
         fs::remove(other + "-shm");
       },
       700, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play p;
    c.make(p);
    const std::string journal = journal_bytes(p.save);
    ASSERT_FALSE(journal.empty());

    GameRun list = run_game({"save", "get", "TotalCash", "--save", p.save});
    EXPECT_EQ(list.status, 0) << list.err;
    EXPECT_EQ(list.out, std::to_string(c.cash) + "\n");
    EXPECT_EQ(lines_with(list.err, "does not fit it"), c.set_aside ? 1 : 0) << list.err;
    EXPECT_TRUE(journal_bytes(p.save) == journal) << "looking changed the journal";

    GameRun run = p.run("print-key TotalCash int\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("TotalCash = " + std::to_string(c.cash)), std::string::npos) << run.out;
    auto kept = files_like(p, "save.db-wal.not-its-own-");
    if (c.set_aside) {
      ASSERT_EQ(kept.size(), 1u);
      EXPECT_TRUE(read_file(kept[0]) == journal) << "the journal was not kept as it was";
      EXPECT_EQ(line_count(run.err), 1) << run.err;
      EXPECT_EQ(lines_with(run.err, "the journal beside " + p.save + " did not fit it"), 1)
          << run.err;
      EXPECT_EQ(lines_with(run.err, "kept it as " + kept[0]), 1) << run.err;
    } else {
      EXPECT_TRUE(kept.empty());
      EXPECT_EQ(run.err, "");
    }
    EXPECT_EQ(p.read().get_int("TotalCash"), c.cash);
  }
}

// What kind of page the last of a save is, by its first byte: the values are
// kept in an index b-tree (0x0a a leaf, 0x02 an interior page); an overflow or
// freelist page has no such mark.
int last_page_mark(const std::string& path) {
  std::string bytes = read_file(path);
  return static_cast<unsigned char>(bytes[bytes.size() - 4096]);
}

// A save cut short (a full disk, a copy that stopped) is moved aside as it is
// and the game starts afresh, whatever its last page held; `save list` and
// `save set` say it is not a readable save and leave it alone. A cut at a
// page's edge leaves SQLite nothing to notice: the header's page count does.
TEST(SaveFiles, ASaveCutShortIsMovedAsideWhateverItsLastPageHeld) {
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> make;
    int mark;            // the last page's first byte, -1 where it has none of its own
    std::uintmax_t cut;  // bytes cut off the end
  };
  auto filler = [](int n, int size) {
    std::map<std::string, std::string> all;
    for (int i = 0; i < n; ++i) all["filler" + std::to_string(i)] = std::string(size, 'f');
    return all;
  };
  auto write = [](const std::string& path, const std::map<std::string, std::string>& strings) {
    std::string message;
    auto store = engine::Store::open(path, &message);
    for (const auto& [key, value] : strings) store->set_string(key, value);
    store->set_int("TotalCash", 900);
  };
  const Case cases[] = {
      {"an overflow page",
       [&](const std::string& path) {
         write(path, {{"PlayerName", std::string(3000, 'n')}});
       },
       0, 4096},
      {"a leaf", [&](const std::string& path) { write(path, filler(300, 20)); }, 0x0a, 4096},
      {"an interior page",
       [&](const std::string& path) {
         // More values of the largest size a page keeps whole, until a level is added.
         for (int n = 20; n < 400; n += 4) {
           fs::remove(path);
           write(path, filler(n, 900));
           if (last_page_mark(path) == 0x02) return;
         }
       },
       0x02, 4096},
      {"a freed page",
       [&](const std::string& path) {
         write(path, {{"PlayerName", std::string(20000, 'n')}});
         write(path, {{"PlayerName", "n"}});
         // The header counts the pages on the freelist.
         ASSERT_GT(static_cast<unsigned char>(read_file(path)[39]), 0);
       },
       -1, 4096},
      {"one byte of a leaf", [&](const std::string& path) { write(path, filler(300, 20)); }, 0x0a,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play p;
    c.make(p.save);
    ASSERT_FALSE(fs::exists(p.save + "-wal"));
    if (c.mark >= 0) {
      ASSERT_EQ(last_page_mark(p.save), c.mark);
    }
    fs::resize_file(p.save, fs::file_size(p.save) - c.cut);
    const std::string cut = read_file(p.save);

    GameRun list = run_game({"save", "list", "--save", p.save});
    EXPECT_EQ(list.status, 1);
    EXPECT_EQ(list.out, "");
    EXPECT_EQ(lines_with(list.err, "is not a readable save (cut short: "), 1) << list.err;
    GameRun set = run_game({"save", "set", "TotalCash", "int", "5", "--save", p.save});
    EXPECT_EQ(set.status, 1);
    EXPECT_EQ(lines_with(set.err, "left it as it is"), 1) << set.err;
    EXPECT_TRUE(read_file(p.save) == cut) << "save set changed it";

    GameRun run = p.run("print-key TotalCash int\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("TotalCash = 0"), std::string::npos) << run.out;
    auto kept = files_like(p, "save.db.corrupt-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(read_file(kept[0]) == cut);
    EXPECT_EQ(lines_with(run.err, "was not a readable save (cut short: "), 1) << run.err;
  }
}

// A short file that is no save (one byte, a line of text) is not taken for an
// empty save: `save set` and `save list` say what it is and leave it as it is,
// and the game keeps it aside, untouched, and starts afresh.
TEST(SaveFiles, AShortFileThatIsNoSaveIsNeverWrittenOver) {
  const std::string files[] = {"x", std::string(1, '\0'), "TotalCash=50000\n",
                               std::string(600, '\x9c')};
  for (const std::string& bytes : files) {
    SCOPED_TRACE(std::to_string(bytes.size()) + " bytes");
    Play p;
    testing_support::write_file(p.save, bytes);
    const std::string is = "not a save file (" + std::to_string(bytes.size()) +
                           (bytes.size() == 1 ? " byte that does" : " bytes that do") +
                           " not begin as one)";

    GameRun set = run_game({"save", "set", "TotalCash", "int", "5", "--save", p.save});
    EXPECT_EQ(set.status, 1);
    EXPECT_EQ(lines_with(set.err, "save: " + p.save + " is not a readable save (" + is +
                                      "); left it as it is"),
              1)
        << set.err;
    GameRun list = run_game({"save", "list", "--save", p.save});
    EXPECT_EQ(list.status, 1);
    EXPECT_EQ(lines_with(list.err, is), 1) << list.err;
    EXPECT_TRUE(read_file(p.save) == bytes);
    EXPECT_FALSE(fs::exists(p.save + "-wal"));

    GameRun run = p.run("print-key TotalCash int\n");
    EXPECT_EQ(run.status, 0) << run.err;
    auto kept = files_like(p, "save.db.corrupt-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(read_file(kept[0]) == bytes);
    EXPECT_EQ(lines_with(run.err, is), 1) << run.err;
  }
}

}  // namespace
