/*
 * Tests the command line at two depths: app::run with whole argument lists, judged by exit status
 * and captured output, and app::parse_options alone, judged field by field. The last test also
 * reads the parser's source and compares its flags with the help text, so the folder in
 * FW_SOURCE_DIR must still be on disk when the test runs.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "app/app.h"
#include "app/options.h"

TEST(Options, BadCommandLinesExitWithStatusTwo) {
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},
      {"--frames"},
      {"--frames", "ten"},
      {"--frames", "-3"},
      {"--seconds", "1x"},
      {"--seconds", "nan"},
      {"--seconds", "inf"},
      {"--seconds", "1e300"},
      {"--save", ""},  // would mean the player's own save
      {"--save", "", "save", "list"},
      {"--scene", ""},
      {"--script", ""},
      {"--career", "moon"},
      {"--data"},
      {"--data", ""},
      {"--seed", "abc"},
      {"--memory-mb", "-1"},
      {"--scene", "Nowhere", "--headless"},
      {"save"},
      {"--save"},
  };
  for (auto& args : bad) {
    testing::internal::CaptureStderr();
    int status = app::run(args);
    std::string err = testing::internal::GetCapturedStderr();
    // Brackets keep an empty argument visible in a failure: {"--save", ""} shows as [--save][].
    std::string shown;
    for (const auto& a : args) shown += "[" + a + "]";
    EXPECT_EQ(status, 2) << shown;
    EXPECT_NE(err.find("fifthwheel:"), std::string::npos) << "a clear message for " << shown;
  }
}

TEST(Options, ReadsEveryFlag) {
  std::string error;
  auto o =
      app::parse_options({"--headless", "--frames", "120", "--seconds", "2.5", "--scene",
                          "GamePlay", "--career", "city", "--dump", "--save", "/tmp/x.db", "--seed",
                          "42", "--memory-mb", "3000", "--log", "--data", "/opt/data"},
                         &error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless && o->dump && o->log && o->seed_given);
  EXPECT_EQ(o->frames, 120);
  EXPECT_DOUBLE_EQ(o->seconds, 2.5);
  EXPECT_EQ(o->scene, "GamePlay");
  EXPECT_EQ(o->career, "city");
  EXPECT_EQ(o->save_path, "/tmp/x.db");
  EXPECT_EQ(o->seed, 42u);
  EXPECT_EQ(o->memory_mb, 3000);
  EXPECT_EQ(o->data_dir, "/opt/data");

  // --save and its path are left out of the save command's words, whether they come after it, as
  // here, or before it, as below.
  auto s = app::parse_options({"save", "set", "coins", "int", "5", "--save", "/tmp/y.db"}, &error);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->save_command, (std::vector<std::string>{"set", "coins", "int", "5"}));
  EXPECT_EQ(s->save_path, "/tmp/y.db");
  auto before = app::parse_options({"--save", "/tmp/z.db", "save", "list"}, &error);
  ASSERT_TRUE(before) << error;
  EXPECT_EQ(before->save_command, std::vector<std::string>{"list"});
  EXPECT_EQ(before->save_path, "/tmp/z.db");
}

// --help and --version end well and print to stdout; the help has a line for
// every flag the parser reads (a flag added without one fails here).
TEST(Options, HelpListsEveryFlagOnItsOwnLineAndVersionNamesTheBuild) {
  for (const char* flag : {"--help", "-h", "--version"}) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(app::run({flag}), 0) << flag;
    std::string out = testing::internal::GetCapturedStdout();
    // The flag is made a string first, since == on two char pointers would compare addresses and
    // not text.
    EXPECT_EQ(out, std::string(flag) == "--version" ? app::version_text() : app::help_text());
  }
  EXPECT_EQ(app::version_text(), "fifthwheel " FW_VERSION "\n");

  std::ifstream in(FW_SOURCE_DIR "/app/options.cpp");
  std::stringstream source;
  source << in.rdbuf();
  std::string text = source.str(), help = app::help_text();
  // Matches comparisons written exactly as a == "--name". The short -h does not fit the pattern
  // and is not counted.
  static const std::regex flag(R"re(a == "(--[a-z-]+)")re");
  int flags = 0;
  for (std::sregex_iterator it(text.begin(), text.end(), flag), end; it != end; ++it, ++flags) {
    std::string name = (*it)[1];
    // The newline and two spaces tie the name to the start of a help line, and the space after it
    // stops a longer flag that begins the same way from passing for it.
    EXPECT_NE(help.find("\n  " + name + " "), std::string::npos) << name << " has no help line";
  }
  // If the source could not be opened, or its comparisons were written another way, the loop would
  // find nothing and pass; this count makes that a failure.
  EXPECT_GT(flags, 10);
}
