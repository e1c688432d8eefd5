/*
 * Runs the program's `save` commands and headless play with bad arguments, unusable saves and
 * hostile text, and checks exit status, stdout and stderr. Cases sit in tables; each gets its own
 * Play, whose save is filled first, then spoiled or locked where the case needs it, and only then
 * is the command run. Permission cases pass a hook to run_game that changes user, and folder modes
 * are put back afterwards so that the save can be looked at again. The last two tests also check
 * that a refused write leaves the stored value alone, and that control bytes come out only in
 * escaped form.
 */
#include <grp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "tests/support/play.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GameRun;
using testing_support::lines_with;
using testing_support::Play;
using testing_support::run_game;

// Permissions bind another user than root.
void become_nobody() {
  ::setgroups(0, nullptr);
  // The group goes first, because once the user id is given up the process may no longer change
  // its group. Status 126 is one that no case expects, so a switch that fails cannot pass for the
  // refusal under test.
  if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(126);
}

// Text without a newline comes back whole, since find then gives npos and substr takes everything.
std::string first_line(const std::string& text) { return text.substr(0, text.find('\n')); }

// What each command says when it cannot do its job: the path and what went
// wrong, in one whole first line, a non-zero status, and numbers by one rule
// with their range named.
TEST(Messages, EachFailureSaysWhatWentWrongAndFails) {
  struct Case {
    const char* name;
    // Given the test's folder and a save with a value in it, the arguments to run.
    std::function<std::vector<std::string>(Play&)> args;
    // In the table below, 2 goes with arguments, scripts or paths that cannot be used at all, and
    // 1 with a save that could not be read or changed.
    int status;
    // Pieces of the first line of stderr; "@" stands for the save's path.
    std::vector<std::string> says;
    // Last and defaulted, so that only the cases that depend on permissions need to spell it out.
    bool as_nobody = false;
  };
  // The words are captured by value because the returned function outlives this call. The save's
  // path is added only when the case runs, as each case has a Play, and so a path, of its own.
  auto save_words = [](std::vector<std::string> words) {
    return [words](Play& p) {
      auto all = words;
      all.insert(all.end(), {"--save", p.save});
      return all;
    };
  };
  // Takes a std::string so that a text built with an explicit length keeps its NUL byte: the 15
  // bytes of "wait 1\nwa\0it 1\n" reach the file complete.
  auto script = [](const std::string& text) {
    return [text](Play& p) {
      testing_support::write_file(p.dir.file("s.txt"), text);
      return std::vector<std::string>{"--headless", "--save", p.save, "--script",
                                      p.dir.file("s.txt")};
    };
  };
  // Serves both sides of the 1 MB line limit: half of it after "wait " is 512 KB and is judged as
  // a number, while all of it after "wait 1 #" is 8 bytes over and is refused for its length.
  const std::string huge(1024 * 1024, '7');
  const std::string long_word(100 * 1024, '7');  // a word on a command line is at most 128 KB
  const Case cases[] = {
      {"list, a folder",
       [](Play& p) {
         fs::create_directory(p.dir.file("adir"));
         return std::vector<std::string>{"save", "list", "--save", p.dir.file("adir")};
       },
       2,
       {"save: ", "/adir is a folder, not a save file"}},
      {"list, /dev/null",
       [](Play&) {
         return std::vector<std::string>{"save", "list", "--save", "/dev/null"};
       },
       2,
       {"save: /dev/null is a device, not a save file"}},
      {"list, a save its player cannot read",
       [](Play& p) {
         ::chmod(p.dir.path().c_str(), 0755);
         // With the folder open to everyone, the refusal has to come from the save file's own
         // permissions. The two cases after this one leave the folder's mode alone.
         return std::vector<std::string>{"save", "list", "--save", p.save};
       },
       1,
       {"save: cannot read @: Permission denied"},
       true},
      {"list, a private folder of another user",
       save_words({"save", "list"}),
       1,
       {"save: cannot read @: Permission denied"},
       true},
      {"get, a private folder of another user",
       save_words({"save", "get", "TotalCash"}),
       1,
       {"save: cannot read @: Permission denied"},
       true},
      {"set, a folder it may not write",
       [](Play& p) {
         ::chmod(p.dir.path().c_str(), 0755);
         ::chmod(p.save.c_str(), 0644);
         // Everyone may enter the folder and read the save, but only the owner may write either,
         // so the command gets past reading and fails at the write.
         return std::vector<std::string>{"save", "set", "TotalCash", "int", "1", "--save", p.save};
       },
       1,
       {"save: cannot write @ ("},
       true},
      {"set, a read-only folder",
       [](Play& p) {
         ::chown(p.save.c_str(), 65534, 65534);
         ::chmod(p.dir.path().c_str(), 0555);
         // Here the other user owns the save and the folder alone lacks write permission, which is
         // why the message has to name the folder. The mode is set back to 0700 right after the
         // run.
         return std::vector<std::string>{"save", "set", "TotalCash", "int", "1", "--save", p.save};
       },
       1,
       {"save: cannot write @ (its folder ", " is read-only); nothing was changed"},
       true},
      {"set, another program's database",
       [](Play& p) {
         // Replaces the save with a valid SQLite database that has only a foreign table, so the
         // refusal must come from what it holds and not from a damaged file.
         fs::remove(p.save);
         sqlite3* db = nullptr;
         sqlite3_open(p.save.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE notes(x)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
         return std::vector<std::string>{"save", "set", "TotalCash", "int", "1", "--save", p.save};
       },
       1,
       {"save: @ is not a readable save (holds no saved game); left it as it is"}},
      {"set, a tiny float",
       save_words({"save", "set", "Music", "float", "1e-50"}),
       2,
       {"save: '1e-50' is out of range for a float (0, or a size from 1.4e-45 to 3.4e38)"}},
      {"set, a huge int",
       save_words({"save", "set", "TotalCash", "int", "99999999999"}),
       2,
       {"'99999999999' is out of range for an int (-2147483648 to 2147483647)"}},
      {"set, hexadecimal",
       save_words({"save", "set", "TotalCash", "int", "0x10"}),
       2,
       {"'0x10' is not a whole number"}},
      {"frames, too many",
       save_words({"--headless", "--frames", "9999999999"}),
       2,
       {"fifthwheel: --frames needs a whole number of frames from 0 to 2147483647, not "
        "'9999999999'"}},
      {"frames, a space",
       save_words({"--headless", "--frames", " 5"}),
       2,
       {"--frames needs a whole number", "not ' 5'"}},
      {"seconds, a space",
       save_words({"--headless", "--seconds", " 1"}),
       2,
       {"--seconds needs a number of seconds from 0 to 1000000000, not ' 1'"}},
      {"seconds, hexadecimal",
       save_words({"--headless", "--seconds", "0x10"}),
       2,
       {"--seconds needs", "not '0x10'"}},
      {"seed, a plus sign",
       save_words({"--headless", "--seed", "+4"}),
       2,
       {"--seed needs a whole number from 0 to 18446744073709551615, not '+4'"}},
      {"frames, a huge bad number cut short",
       save_words({"--headless", "--frames", long_word + "x"}),
       2,
       {"not '7777777777777777777777777777777777777777...'"}},
      {"script, a NUL byte",
       script(std::string("wait 1\nwa\0it 1\n", 15)),
       2,
       {":2: unknown command 'wa\\x00it'"}},
      {"script, a huge bad number cut short",
       script("wait " + huge.substr(0, 512 * 1024) + "x\n"),
       2,
       {":1: '7777777777777777777777777777777777777777...' is not a number"}},
      {"script, a number too near 0 to be held",
       script("wait 1e-400\n"),
       2,
       {":1: '1e-400' is too near 0 to be held (0, or a size of at least 4.9e-324)"}},
      {"script, a space-free hexadecimal",
       script("wait 0x10\n"),
       2,
       {":1: '0x10' is not a number"}},
      {"script, a line over 1 MB",
       script("wait 1 #" + huge + "\n"),
       2,
       {":1: longer than the limit of 1 MB a line"}},
      {"script, over 16 MB",
       [](Play& p) {
         // Sparse: 17 MB of nothing on disk.
         testing_support::write_file(p.dir.file("big.txt"), "wait 1\n");
         // Growing the file fills it with zero bytes that take no disk blocks; its size, 1 MB past
         // the limit, is what gets it refused.
         fs::resize_file(p.dir.file("big.txt"), 17u * 1024 * 1024);
         return std::vector<std::string>{"--headless", "--save", p.save, "--script",
                                         p.dir.file("big.txt")};
       },
       2,
       {"fifthwheel: cannot read script '", "big.txt': larger than the limit of 16 MB"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play p;
    ASSERT_TRUE(p.set("TotalCash", "int", "700"));
    // Building the arguments also prepares the files and modes of the case, so it must come after
    // the save is set and before the run.
    std::vector<std::string> args = c.args(p);
    GameRun run = run_game(args, c.as_nobody ? become_nobody : std::function<void()>{});
    ::chmod(p.dir.path().c_str(), 0700);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(run.out, "");
    std::string line = first_line(run.err);
    // Holds even for the inputs of 100 KB and 512 KB, so a message that echoed its argument in
    // full would fail here.
    EXPECT_LT(line.size(), 300u) << "not cut";
    // Taken by value because the "@" is replaced in place. Each piece is looked for on its own, so
    // their order in the line is not checked.
    for (std::string piece : c.says) {
      if (auto at = piece.find('@'); at != std::string::npos) piece.replace(at, 1, p.save);
      EXPECT_NE(line.find(piece), std::string::npos) << "wanted: " << piece << "\ngot: " << run.err;
    }
    // These three look through all of stderr, not just the first line.
    EXPECT_EQ(lines_with(run.err, "playing on without saving"), 0) << run.err;
    EXPECT_EQ(lines_with(run.err, "retried"), 0) << run.err;
    EXPECT_EQ(lines_with(run.err, "(missing)"), 0) << run.err;
    // Comes after the folder is back at 0700, since removing a file needs write permission on its
    // folder.
    if (fs::exists(p.save) && !p.read().ok()) fs::remove(p.save);
  }
}

// A save another program holds locked cannot be changed now: `save set` says
// the save is in use and fails, and retries nothing once it has ended.
TEST(Messages, ASaveInUseByAnotherProgramIsSaidToBeInUse) {
  // The first takes SQLite's write lock, which still lets others read; the second asks for
  // exclusive locking too, which shuts readers out as well. Neither commits, so the lock lasts
  // until the rollback below.
  const char* holds[] = {
      "BEGIN IMMEDIATE; UPDATE store_values SET ival = 1 WHERE key = 'TotalCash'",
      "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; "
      "UPDATE store_values SET ival = 1 WHERE key = 'TotalCash'",
  };
  for (const char* hold : holds) {
    SCOPED_TRACE(hold);
    Play p;
    ASSERT_TRUE(p.set("TotalCash", "int", "700"));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(p.save.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, hold, nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(other);
    GameRun set = run_game({"save", "set", "TotalCash", "int", "5", "--save", p.save});
    // Only after the command has ended, so the lock is held for its whole run, and before the save
    // is read back, which the exclusive hold would prevent.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(set.status, 1);
    EXPECT_EQ(testing_support::line_count(set.err), 1) << set.err;
    EXPECT_EQ(lines_with(set.err, "save: " + p.save + " is in use by another program ("), 1)
        << set.err;
    EXPECT_EQ(lines_with(set.err, "); nothing was changed"), 1) << set.err;
    EXPECT_EQ(lines_with(set.err, "retried"), 0) << set.err;
    // 700 shows that neither the rolled-back 1 nor the refused 5 reached the save.
    EXPECT_EQ(p.read().get_int("TotalCash"), 700);
  }
}

// Keys, values and names from a save or a script may hold any byte; what the
// game prints of them has control bytes escaped, as its messages do, so a
// crafted save cannot drive the terminal, and a NUL does not cut a name short.
TEST(Messages, ControlBytesNeverReachTheTerminalRaw) {
  const std::string title = "\x1b]0;pwn\x07";
  // The doubled backslashes make this the visible text of the escapes, four characters for each
  // control byte.
  const std::string title_shown = "\\x1b]0;pwn\\x07";
  struct Case {
    const char* name;
    std::vector<std::string> args;  // with the save; "@" a script of its own
    std::string script;
    int status;
    std::string out;  // a piece of stdout, or "" for none
    std::string err;  // a piece of stderr, or "" for none
  };
  // An unknown name is an answer for print-shown, which says "missing" and ends with 0, but a
  // failure for tap, which ends with 1.
  const Case cases[] = {
      {"save list",
       {"save", "list"},
       "",
       0,
       "Esc\\x1b[2JKey\tint\t5\nPlayerName\tstring\t" + title_shown + "\n",
       ""},
      {"save get", {"save", "get", "PlayerName"}, "", 0, title_shown + "\n", ""},
      {"print-key", {"@"}, "print-key PlayerName string\n", 0, "PlayerName = " + title_shown, ""},
      {"print-shown", {"@"}, "print-shown A\x1b[2J\n", 0, "A\\x1b[2J missing", ""},
      {"tap, an escape and a NUL",
       {"@"},
       std::string("tap A\x1b[2J\0B\n", 11),
       1,
       "",
       "script line 1: no element named 'A\\x1b[2J\\x00B' in this scene"},
      {"--scene",
       {"--headless", "--scene", "Menu\x1b[2J"},
       "",
       2,
       "",
       "no scene named 'Menu\\x1b[2J' (this build has: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play p;
    ASSERT_TRUE(p.set("PlayerName", "string", title));
    ASSERT_TRUE(p.set("Esc\x1b[2JKey", "int", "5"));
    std::vector<std::string> args = c.args;
    // The "@" stands for a whole headless run of the case's script; other cases pass their words
    // as they are. Both get the save's path added afterwards.
    if (args[0] == "@") {
      testing_support::write_file(p.dir.file("s.txt"), c.script);
      args = {"--headless", "--script", p.dir.file("s.txt")};
    }
    args.insert(args.end(), {"--save", p.save});
    GameRun run = run_game(args);
    EXPECT_EQ(run.status, c.status) << run.err;
    // An empty piece means the stream is not compared, not that it must be empty.
    if (!c.out.empty()) {
      EXPECT_NE(run.out.find(c.out), std::string::npos) << run.out;
    }
    if (!c.err.empty()) {
      EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    }
    // Checked in both streams for every case, whatever text it expects. Newlines and tabs are left
    // out, as the output uses them itself, and int(raw) keeps the byte itself out of the failure
    // text.
    for (char raw : {'\x1b', '\x07', '\0'}) {
      EXPECT_EQ(run.out.find(raw), std::string::npos) << "raw in stdout: " << int(raw);
      EXPECT_EQ(run.err.find(raw), std::string::npos) << "raw in stderr: " << int(raw);
    }
  }
}

}  // namespace
