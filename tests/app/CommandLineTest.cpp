// The command line: options, "--", a lone "-", and arguments that are no option.
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

TEST(CommandLine, OptionsFilesAndErrors) {
  struct TCase {
    std::vector<std::string> Args;
    std::vector<std::string> Files;
    // Detect is true for each row that parses, save the one with --text=bytes.
    bool Help, Version, Detect;
    std::string Error;
    // Last and with a default, so that rows can leave it out; the --text=utf-8 row is the one that
    // sets it.
    bool NewUtf8 = false;
  };
  // Options must match whole: --help=x, --versions and --text without a value are all unknown.
  // After "--" everything is a file name, even a second "--", so that row gives three files.
  const TCase cases[] = {
      {{"a", "b"}, {"a", "b"}, false, false, true, ""},
      {{"-h", "a"}, {"a"}, true, false, true, ""},
      {{"--help"}, {}, true, false, true, ""},
      {{"--version"}, {}, false, true, true, ""},
      {{"--text=auto", "a"}, {"a"}, false, false, true, ""},
      {{"--text=bytes", "a"}, {"a"}, false, false, false, ""},
      {{"--text=utf-8", "a"}, {"a"}, false, false, true, "", true},
      {{"-", "a"}, {"-", "a"}, false, false, true, ""},
      {{"--", "-x", "--help", "--"}, {"-x", "--help", "--"}, false, false, true, ""},
      {{"a", "--bogus", "b"}, {"a"}, false, false, false, "quarnpad: unknown option '--bogus'"},
      {{"-x"}, {}, false, false, false, "quarnpad: unknown option '-x'"},
      {{"--help=x"}, {}, false, false, false, "quarnpad: unknown option '--help=x'"},
      {{"--text"}, {}, false, false, false, "quarnpad: unknown option '--text'"},
      {{"--text=lf"},
       {},
       false,
       false,
       false,
       "quarnpad: unknown text form 'lf' (--text=auto, --text=bytes or --text=utf-8)"},
      {{"--versions"}, {}, false, false, false, "quarnpad: unknown option '--versions'"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.Args));
    const TCommandLine line = ParseCommandLine(c.Args);
    EXPECT_EQ(line.Error, c.Error);
    // A row with an error is finished once its message matches. Its other columns are not
    // compared, so they say nothing about what the parser leaves there.
    if (!c.Error.empty()) continue;
    EXPECT_EQ(line.Files, c.Files);
    EXPECT_EQ(line.Help, c.Help);
    EXPECT_EQ(line.Version, c.Version);
    EXPECT_EQ(line.DetectTextForms, c.Detect);
    EXPECT_EQ(line.NewTextsUtf8, c.NewUtf8);
  }
}

}  // namespace
