#include "engine/runtime/regular_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// What a data file or a script reader gets for each kind of path: the text of
// a regular file within the bound, and at once a reason for anything else.
TEST(RegularFile, ReadsRegularFilesWithinTheBoundAndRefusesTheRest) {
  testing_support::TempDir dir;
  testing_support::write_file(dir.file("ok.json"), "{\"a\": 1}");
  testing_support::write_file(dir.file("big.json"), std::string(2000, ' '));
  fs::create_symlink(dir.file("ok.json"), dir.file("link.json"));
  ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);  // no writer: a plain read would wait
  fs::create_symlink(dir.file("fifo"), dir.file("link-to-fifo"));
  fs::create_directory(dir.file("folder"));
  struct Case {
    std::string path;
    bool read;
    std::string text_or_error;
  };
  const Case cases[] = {
      {dir.file("ok.json"), true, "{\"a\": 1}"},
      {dir.file("link.json"), true, "{\"a\": 1}"},
      {dir.file("big.json"), false, "larger than the limit of 1000 bytes"},
      {dir.file("fifo"), false, "a FIFO, not a regular file"},
      {dir.file("link-to-fifo"), false, "a FIFO, not a regular file"},
      {"/dev/zero", false, "a device, not a regular file"},
      {dir.file("folder"), false, "a folder, not a regular file"},
      {dir.file("missing.json"), false, "No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::string text, error;
    EXPECT_EQ(engine::read_regular(c.path, 1000, &text, &error), c.read);
    EXPECT_EQ(c.read ? text : error, c.text_or_error);
  }
}

}  // namespace
