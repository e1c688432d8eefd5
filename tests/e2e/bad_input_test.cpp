/*
 * Feeds the game bad arguments, bad script files and commands that cannot be carried out, and
 * checks exit status, standard error and the save each time. Status 2 means the input was refused
 * before play, 1 that a running script failed, and 0 that it ran through. The refusal tests share
 * one save across their cases and compare its bytes at the end, so a write by an earlier case
 * still shows. The tests that do start a scene take a new Play for each run.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/play.h"

namespace {

using testing_support::GameRun;
using testing_support::lines_with;
using testing_support::Play;
using testing_support::run_game;

// A save worth keeping, and its bytes before a bad run.
struct Kept {
  Play p;
  std::string before;
  Kept() {
    // The value must be set before the bytes are read, or the snapshot would miss it. EXPECT is
    // used because an ASSERT returns from its function, which a constructor does not allow.
    EXPECT_TRUE(p.set("TotalCash", "int", "700"));
    before = testing_support::read_file(p.save);
  }
  void expect_untouched() const {
    // Compared inside EXPECT_TRUE so that a failure prints the short message and not two whole
    // save files.
    EXPECT_TRUE(testing_support::read_file(p.save) == before) << "the save was changed";
    EXPECT_EQ(p.read().integrity(), "ok");
  }
};

TEST(BadInput, BadCommandLinesSayWhyAndExitWithTwo) {
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},
      {"--headless", "--frames", "many"},
      {"--headless", "--seconds", "nan"},
      {"--headless", "--seconds", "-1"},
      {"--headless", "--scene", "Nowhere"},
      {"--career", "moon"},
      {"--seed", "-3"},
      {"--memory-mb", "lots"},
      {"--headless", "--save"},
      {"--headless", "--script"},
      {"save"},
      {"save", "get"},
      {"save", "set", "TotalCash", "int", "lots"},
      {"save", "set", "TotalCash", "int", "99999999999"},
      {"save", "set", "TotalCash", "string", "700"},  // the game would read the cash as 0
      {"save", "remove", "TotalCash"},
  };
  Kept kept;
  // Taken by value, since the save option is appended to the copy below.
  for (auto args : bad) {
    std::string shown;
    // Built before the save path is added, so a failure shows just the case's own arguments.
    for (const auto& a : args) shown += "[" + a + "]";
    // Points the run at the kept save. The case ending in "--save" is left alone: appending would
    // hand it the very value it has to lack.
    if (args.back() != "--save") args.insert(args.end(), {"--save", kept.p.save});
    GameRun run = run_game(args);
    EXPECT_EQ(run.status, 2) << shown << "\n" << run.err;
    EXPECT_EQ(run.out, "") << shown;
    // A first line that says what was wrong (the usage may follow).
    std::string first = run.err.substr(0, run.err.find('\n'));
    // With no newline in the output, find gives npos and the whole text counts as the first line;
    // empty output fails here.
    EXPECT_TRUE(first.starts_with("fifthwheel: ") || first.starts_with("save: ")) << shown << "\n"
                                                                                  << run.err;
  }
  kept.expect_untouched();
}

// A script is read whole before the game starts, so a bad one costs nothing.
TEST(BadInput, BadScriptFilesNameTheLineAndExitWithTwo) {
  struct Case {
    const char* name;
    // A std::string because the binary case holds zero bytes: its explicit length keeps all 10,
    // where a C string would end after 7.
    std::string text;  // empty: the path is used as it is
    std::string message;
  };
  Kept kept;
  const std::string folder = kept.p.dir.file("scripts");
  // Makes a path that exists but is no file; nothing.txt, by contrast, is never written.
  std::filesystem::create_directory(folder);
  const Case cases[] = {
      {"unknown command", "wait 1\n\nfly away\n", ":3: unknown command 'fly'"},
      {"missing argument", "tap\n", ":1: 'tap' takes 1 arguments, not 0"},
      {"extra argument", "wait-scene MainMenu 5 6\n", ":1: 'wait-scene' takes 1 or 2 arguments"},
      {"not a number", "wait soon\n", ":1: 'soon' is not a number"},
      {"no number at all", "wait nan\n", ":1: 'nan' is not a number"},
      {"negative wait", "wait -1\n", ":1: '-1' is negative"},
      {"huge wait", "wait 1e300\n", ":1: '1e300' is too large"},
      {"misspelt key", "hold Up\nrelease Upp\n", ":2: no key named 'Upp'"},
      {"bad print type", "print-key TotalCash money\n", ":1: print-key needs int, float or string"},
      {"binary junk",
       std::string("\x7f"
                   "ELF\x02\x01\x01\0\0\0",
                   10),
       ":1: unknown command"},
      {"missing file", "", "cannot read script '" + kept.p.dir.file("nothing.txt") + "'"},
      {"a folder", "", "cannot read script '" + folder + "'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path;
    if (c.text.empty()) {
      path = std::string(c.name) == "a folder" ? folder : kept.p.dir.file("nothing.txt");
    } else {
      path = kept.p.dir.file("bad.txt");
      testing_support::write_file(path, c.text);
    }
    GameRun run = run_game({"--headless", "--save", kept.p.save, "--script", path});
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_EQ(run.out, "");
    // Text cases get the path in front, as in "<path>:3: unknown command 'fly'", where the blank
    // second line is counted too.
    std::string expected = c.text.empty() ? c.message : path + c.message;
    EXPECT_EQ(lines_with(run.err, "fifthwheel: " + expected), 1) << run.err;
  }
  kept.expect_untouched();
}

// A well-formed command that cannot be carried out stops the run with 1.
TEST(BadInput, ScriptCommandsThatCannotBeDoneFailWithOne) {
  struct Case {
    const char* scene;
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"MainMenu", "wait 0.1\ntap BuyButton\n", "script line 2: 'BuyButton' is hidden"},
      {"MainMenu", "tap Nobody\n", "script line 1: no element named 'Nobody' in this scene"},
      {"LevelSelection", "wait 0.1\ntap Level3\n", "script line 2: 'Level3' is disabled"},
      {"Splash", "wait-scene LevelSelection 1\n",
       "script line 1: scene 'LevelSelection' did not load within 1.000000 s"},
      // Typing needs a field being edited; with none the text would go nowhere.
      {"MainMenu", "type abc\n", "script line 1: no text field is being edited to type 'abc'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Play p;
    GameRun run = p.run(c.script, {"--scene", c.scene});
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(lines_with(run.err, std::string("fifthwheel: ") + c.message), 1) << run.err;
    // Just integrity is checked, not equal bytes, as the game really starts here and may save.
    EXPECT_EQ(p.read().integrity(), "ok");
  }
}

// Scripts written on another system still run.
TEST(BadInput, ScriptWithWindowsLineEndsRuns) {
  Play p;
  GameRun run = p.run("wait 0.2\r\nprint-shown WelcomePanel\r\n");
  EXPECT_EQ(run.status, 0) << run.err;
  // Status 0 alone would not prove the line end was stripped: print-shown reports an unknown name
  // as "missing" and carries on.
  EXPECT_NE(run.out.find("WelcomePanel shown"), std::string::npos) << run.out;
}

}  // namespace
