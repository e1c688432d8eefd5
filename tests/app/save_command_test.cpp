/*
 * Runs the save subcommands through app::run_save_command, with string streams in place of the
 * terminal and a save path in a temporary folder made for each test. Calls share nothing but that
 * path, so a later call shows what an earlier one left on disk. Status 0 means done, 1 that a
 * sound command could not be carried out, and 2 that the arguments were refused.
 */
#include "app/save_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/store/store.h"
#include "tests/support/temp_dir.h"

namespace {

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

Outcome save(const std::vector<std::string>& args, const std::string& path) {
  std::ostringstream out, err;
  int status = app::run_save_command(args, path, out, err);
  return {status, out.str(), err.str()};
}

TEST(SaveCommand, SetThenGetAndListRoundTrip) {
  testing_support::TempDir dir;
  const std::string path = dir.file("save.db");
  EXPECT_EQ(save({"set", "coins", "int", "-40"}, path).status, 0);
  EXPECT_EQ(save({"set", "Music", "float", "0.7"}, path).status, 0);
  EXPECT_EQ(save({"set", "PlayerName", "string", "Ana\tB"}, path).status, 0);

  Outcome got = save({"get", "Music"}, path);
  EXPECT_EQ(got.status, 0);
  EXPECT_EQ(got.out, "0.7\n");
  Outcome listed = save({"list"}, path);
  EXPECT_EQ(listed.status, 0);
  // Keys come out in byte order, capitals first, so coins is last although it was set first. The
  // tab inside the name is printed as \t because real tabs separate the columns.
  EXPECT_EQ(listed.out,
            "Music\tfloat\t0.7\n"
            "PlayerName\tstring\tAna\\tB\n"
            "coins\tint\t-40\n");
  EXPECT_EQ(listed.err, "");

  std::string message;
  // Reading the store directly shows that the escape belongs to the listing alone: the stored name
  // holds a real tab.
  auto store = engine::Store::open(path, &message);
  EXPECT_EQ(store->get_int("coins"), -40);
  EXPECT_EQ(store->get_string("PlayerName"), "Ana\tB");
}

TEST(SaveCommand, MissingKeyOrSaveIsReportedWithoutCreatingOne) {
  testing_support::TempDir dir;
  const std::string path = dir.file("nothing/save.db");
  Outcome got = save({"get", "coins"}, path);
  EXPECT_EQ(got.status, 1);
  EXPECT_EQ(got.out, "");
  EXPECT_EQ(got.err, "(missing)\n");
  EXPECT_EQ(save({"list"}, path).out, "");
  // The folder is checked, not just the file, since opening a save for writing might create its
  // parent first.
  EXPECT_FALSE(std::filesystem::exists(dir.file("nothing")));
}

TEST(SaveCommand, BadArgumentsGetUsageAndStatusTwo) {
  testing_support::TempDir dir;
  const std::string path = dir.file("save.db");
  // The integer must exist before the loop, or the last case would have no stored type to clash
  // with.
  ASSERT_EQ(save({"set", "coins", "int", "5"}, path).status, 0);
  // 99999999999 is all digits but beyond a 32-bit int, whose largest value is 2147483647.
  const std::vector<std::vector<std::string>> bad = {
      {},
      {"lsit"},
      {"list", "extra"},
      {"get"},
      {"set", "coins", "int"},
      {"set", "coins", "integer", "5"},
      {"set", "coins", "int", "12abc"},
      {"set", "coins", "int", ""},
      {"set", "coins", "int", "99999999999"},
      {"set", "Music", "float", "loud"},
      {"set", "Music", "float", "nan"},
      {"set", "", "int", "1"},
      {"set", "coins", "string", "5"},  // would turn the coins into text the game reads as 0
  };
  for (const auto& args : bad) {
    Outcome run = save(args, path);
    std::string shown;
    for (const auto& a : args) shown += "[" + a + "]";
    EXPECT_EQ(run.status, 2) << shown;
    EXPECT_NE(run.err.find("usage: fifthwheel"), std::string::npos) << shown;
  }
  EXPECT_EQ(save({"get", "coins"}, path).out, "5\n");
}

TEST(SaveCommand, RefusesASaveInUseByARunningGame) {
  testing_support::TempDir dir;
  const std::string path = dir.file("save.db");
  std::string message;
  // Stays open to the end of the test, so the command below meets a save that is in use.
  auto game = engine::Store::open(path, &message);
  Outcome run = save({"set", "coins", "int", "1"}, path);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("another game is running"), std::string::npos) << run.err;
}

}  // namespace
