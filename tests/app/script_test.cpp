/*
 * Tests app::parse_script on text alone, with no game running: one script that uses many commands,
 * then malformed ones matched against their exact error messages. A parsed command carries its
 * kind, its source line and whichever of name, numbers and type it needs.
 */
#include <gtest/gtest.h>

#include "app/script.h"

TEST(Script, ParsesEveryCommandWithCommentsAndBlankLines) {
  std::string error;
  auto s = app::parse_script(
      "# a demo\n"
      "wait-scene Splash 10\n"
      "\n"
      "tap ConfirmButton   # the welcome\n"
      "wait 3.5\n"
      "hold Up\nrelease Up\npress C\n"
      "drag 100 200 300 200 0.5\n"
      "drive-to Trailer 60\n"
      "print-key TotalCash int\nprint-shown WelcomePanel\nprint-label CashLabel\n"
      "screenshot out.png\ntype Rosa\n",
      &error);
  ASSERT_TRUE(s) << error;
  // Fifteen lines give thirteen commands, as the comment line and the blank one leave nothing
  // behind.
  ASSERT_EQ(s->size(), 13u);
  EXPECT_EQ((*s)[0].kind, app::ScriptCommand::kWaitScene);
  EXPECT_EQ((*s)[0].name, "Splash");
  EXPECT_EQ((*s)[0].numbers, std::vector<double>{10});
  EXPECT_EQ((*s)[1].line, 4);
  EXPECT_EQ((*s)[6].numbers, (std::vector<double>{100, 200, 300, 200, 0.5}));
  EXPECT_EQ((*s)[8].type, "int");
  EXPECT_EQ((*s)[12].kind, app::ScriptCommand::kType);
  EXPECT_EQ((*s)[12].name, "Rosa");
}

TEST(Script, MalformedLinesNameTheirLineNumber) {
  // C's strtod would accept nan, inf, 0x10 and +1, so these cases hold the parser to plain decimal
  // numbers.
  const std::pair<const char*, const char*> bad[] = {
      {"wait 1\nfly away\n", "2: unknown command 'fly'"},
      {"wait\n", "1: 'wait' takes 1 arguments, not 0"},
      {"\n\nwait soon\n", "3: 'soon' is not a number"},
      {"tap\n", "1: 'tap' takes 1 arguments, not 0"},
      {"drag 1 2 3\n", "1: 'drag' takes 4 or 5 arguments, not 3"},
      {"print-key coins double\n", "1: print-key needs int, float or string, not 'double'"},
      {"wait -2\n", "1: '-2' is negative"},
      {"wait nan\n", "1: 'nan' is not a number"},
      {"wait 1\nhold Warp\n", "2: no key named 'Warp'"},
      {"wait-scene Splash inf\n", "1: 'inf' is not a number"},
      {"drag 0 0 1e300 0\n", "1: '1e300' is too large (at most 10000000 either way)"},
      {"wait 1e300\n", "1: '1e300' is too large (at most 10000000)"},
      {"wait 0x10\n", "1: '0x10' is not a number"},
      {"wait +1\n", "1: '+1' is not a number"},
  };
  for (auto [text, message] : bad) {
    std::string error;
    EXPECT_FALSE(app::parse_script(text, &error));
    EXPECT_EQ(error, message);
  }
}
