/*
 * Turns the program's arguments into a TCommandLine by matching them against a table of option
 * rows. ParseCommandLine walks the arguments once, Find picks the row and cuts out the value, and
 * the row's Apply writes the result into the line. The first failure sets Error and ends the walk,
 * so a caller has to look at Error before it relies on the other fields.
 */
#include "app/CommandLine.h"

namespace {

const TCommandLineOption Options[] = {
    {"--help", "-h", false, [](TCommandLine& line, std::string_view) { line.Help = true; }},
    {"--version", "", false, [](TCommandLine& line, std::string_view) { line.Version = true; }},
    {"--text", "", true,
     [](TCommandLine& line, std::string_view form) {
       line.TextChosen = true;
       if (!TakeTextOption(line, form))
         line.Error = "quarnpad: unknown text form '" + std::string(form) +
                      "' (--text=auto, --text=bytes or --text=utf-8)";
     }},
};

// The row Arg names, and the value after "=" for one that takes a value.
const TCommandLineOption* Find(std::string_view arg, std::span<const TCommandLineOption> options,
                               std::string_view& value) {
  for (const TCommandLineOption& o : options) {
    if (arg == o.Long || (!o.Short.empty() && arg == o.Short)) {
      value = {};
      return o.TakesValue ? nullptr : &o;
    }
    // A value needs its "=": in "--text=utf-8" it stands at index 6, so the value starts at 7. A
    // bare "--text" was answered with nullptr above and is reported as unknown.
    if (o.TakesValue && arg.size() > o.Long.size() && arg.substr(0, o.Long.size()) == o.Long &&
        arg[o.Long.size()] == '=') {
      value = arg.substr(o.Long.size() + 1);
      return &o;
    }
  }
  return nullptr;
}

}  // namespace

std::span<const TCommandLineOption> CommandLineOptions() { return Options; }

bool TakeTextOption(TCommandLine& line, std::string_view value) {
  // A refused value leaves Line as it was. "auto" detects forms but starts new texts without
  // UTF-8, "bytes" does neither, "utf-8" does both.
  if (value != "auto" && value != "bytes" && value != "utf-8") return false;
  line.DetectTextForms = value != "bytes";
  line.NewTextsUtf8 = value == "utf-8";
  return true;
}

TCommandLine ParseCommandLine(const std::vector<std::string>& args,
                              std::span<const TCommandLineOption> options) {
  TCommandLine line;
  bool optionsOver = false;
  for (const std::string& arg : args) {
    // After "--" even "--help" lands here and is a file name.
    if (optionsOver || arg.empty() || arg[0] != '-' || arg == "-") {
      line.Files.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsOver = true;
      continue;
    }
    std::string_view value;
    const TCommandLineOption* option = Find(arg, options, value);
    if (!option) {
      line.Error = "quarnpad: unknown option '" + arg + "'";
      return line;
    }
    option->Apply(line, value);
    // Apply returns nothing, so a bad value shows only in Error.
    if (!line.Error.empty()) return line;
  }
  return line;
}
