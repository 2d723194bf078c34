// The command line: options first, then file names. Each option is one row of a
// table, so that a new option is one more row (and a field of TCommandLine).
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct TCommandLine {
  bool Help = false;
  bool Version = false;
  // --text=auto (the default), --text=bytes, --text=utf-8.
  bool DetectTextForms = true;
  bool NewTextsUtf8 = false;
  bool TextChosen = false;  // a --text option was given
  std::vector<std::string> Files;
  // Set for an argument that looks like an option but is none; the run then
  // ends with status 2 before anything is touched.
  std::string Error;
};

// Applies a --text value (also that of QUARNPAD_TEXT) to Line: false for none known.
bool TakeTextOption(TCommandLine& line, std::string_view value);

struct TCommandLineOption {
  std::string_view Long;   // "--help"
  std::string_view Short;  // "-h", or empty
  bool TakesValue;         // written "--name=value"
  void (*Apply)(TCommandLine& line, std::string_view value);
};

// The program's own options.
std::span<const TCommandLineOption> CommandLineOptions();

// Reads Args (the arguments after the program's name). "--" ends the options; a
// lone "-" is a file name; any other argument that starts with "-" before "--"
// must be one of Options.
TCommandLine ParseCommandLine(const std::vector<std::string>& args,
                              std::span<const TCommandLineOption> options = CommandLineOptions());
