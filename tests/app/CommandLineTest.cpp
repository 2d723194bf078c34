// The command line: options, "--", a lone "-", and arguments that are no option.
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

// Feeds argument lists to ParseCommandLine and compares the result field by field with a table
// row. The rows cover plain files, each accepted option and the errors. An option has to match
// whole: "--help=x", "--versions" and a bare "--text" are all refused. The first "--" is dropped
// and ends the options, so in {"--", "-x", "--help", "--"} the other three, the second "--"
// included, are files.
TEST(CommandLine, OptionsFilesAndErrors) {
  struct TCase {
    std::vector<std::string> Args;
    std::vector<std::string> Files;
    bool Help, Version, Detect;
    std::string Error;
  };
  const TCase cases[] = {
      {{"a", "b"}, {"a", "b"}, false, false, false, ""},
      {{"-h", "a"}, {"a"}, true, false, false, ""},
      {{"--help"}, {}, true, false, false, ""},
      {{"--version"}, {}, false, true, false, ""},
      {{"--text=auto", "a"}, {"a"}, false, false, true, ""},
      {{"-", "a"}, {"-", "a"}, false, false, false, ""},
      {{"--", "-x", "--help", "--"}, {"-x", "--help", "--"}, false, false, false, ""},
      {{"a", "--bogus", "b"}, {"a"}, false, false, false, "quarnpad: unknown option '--bogus'"},
      {{"-x"}, {}, false, false, false, "quarnpad: unknown option '-x'"},
      {{"--help=x"}, {}, false, false, false, "quarnpad: unknown option '--help=x'"},
      {{"--text"}, {}, false, false, false, "quarnpad: unknown option '--text'"},
      {{"--text=lf"},
       {},
       false,
       false,
       false,
       "quarnpad: unknown text form 'lf' (only --text=auto)"},
      {{"--versions"}, {}, false, false, false, "quarnpad: unknown option '--versions'"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.Args));
    const TCommandLine line = ParseCommandLine(c.Args);
    EXPECT_EQ(line.Error, c.Error);
    // After an error only its text is compared, so a row's other fields do not count.
    if (!c.Error.empty()) continue;
    EXPECT_EQ(line.Files, c.Files);
    EXPECT_EQ(line.Help, c.Help);
    EXPECT_EQ(line.Version, c.Version);
    EXPECT_EQ(line.DetectTextForms, c.Detect);
  }
}

}  // namespace
