#include "app/Main.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/EmergencyCopies.h"
#include "app/Printable.h"
#include "app/QuarnApp.h"
#include "app/Usage.h"
#include "editor/EditorState.h"
#include "sys/ProgramDir.h"
#include "sys/StopSignals.h"
#include "tv/term/CursesDriver.h"

namespace {
void PrintUsage() { std::fputs(UsageText(Printable(sys::ProgramDirCandidate())).c_str(), stdout); }

// The four lines left on the console when the program ends.
void PrintBanner() {
  std::fputs("\033[H\033[2J", stdout);  // the console screen is cleared first
  std::printf(
      "Quarnpad, a text editor for the terminal\n"
      "Quarn_Textworker ver. 1.00\n"
      "Documentation: F1 in the program, man quarnpad, README.md\n"
      "Questions and reports: the project's issue tracker\n");
  std::fflush(stdout);
}
// After the terminal is given back: why the program ended, and where the texts are.
void ReportFailure(const char* what, const std::vector<std::string>& copies) {
  std::fprintf(stderr, "quarnpad: %s\n", Printable(what).c_str());
  for (const std::string& copy : copies)
    std::fprintf(stderr, "quarnpad: emergency copy %s\n", Printable(copy).c_str());
}
}  // namespace

int QuarnMain(int argc, char** argv) {
  // Everything is read before the terminal or any file is touched.
  TCommandLine line =
      ParseCommandLine(std::vector<std::string>(argv + 1, argv + std::max(argc, 1)));
  // The option wins over the environment; a value neither knows is not used.
  if (const char* text = std::getenv("QUARNPAD_TEXT"); text && !line.TextChosen)
    TakeTextOption(line, text);
  if (!line.Error.empty()) {
    std::fprintf(stderr, "%s\n%s", Printable(line.Error).c_str(), UsageLine().c_str());
    return 2;
  }
  if (line.Help) {
    PrintUsage();
    return 0;
  }
  if (line.Version) {
    std::printf("quarnpad %s\n", QUARNPAD_VERSION);
    return 0;
  }
  const std::vector<std::string>& args = line.Files;
  EditorState.DetectTextForms = line.DetectTextForms;
  std::vector<std::string> copies;
  EditorState.NewTextForm = line.NewTextsUtf8 ? tfUtf8 | tfStandIns | tfLf : tfAsIs;
  try {
    TCursesDriver driver;
    // A hang-up, a termination signal or a lost terminal: the modified texts
    // go to emergency copies before the terminal is given back.
    sys::SetStopAction([&driver](int) {
      WriteEmergencyCopies();
      driver.Restore();
    });
    {
      TQuarnApp app(driver, args);
      RunKeepingTexts([&app] { app.Run(); }, copies);
    }
    sys::SetStopAction(nullptr);
    driver.Restore();
  } catch (const std::exception& e) {
    ReportFailure(e.what(), copies);
    return 1;
  } catch (...) {
    ReportFailure("an unexpected error", copies);
    return 1;
  }
  PrintBanner();
  return 0;
}
