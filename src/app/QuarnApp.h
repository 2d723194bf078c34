// TQuarnApp: the application object. It builds the menu bar and status line,
// runs the start-up sequence, dispatches the program's own commands and runs
// the exit sequence.
#pragma once
#include <string>
#include <vector>

#include "app/AppState.h"
#include "tv/Program.h"

class TQuarnApp : public TApplication {
 public:
  // args: the command-line parameters after the program's name.
  explicit TQuarnApp(TDriver& driver, const std::vector<std::string>& args = {});
  ~TQuarnApp() override;

  void HandleEvent(TEvent& event) override;
  void Idle() override;
  int IdleTimeoutMs() override;
  std::unique_ptr<TView> InitMenuBar(TRect bounds) override;
  std::unique_ptr<TView> InitStatusLine(TRect bounds) override;
  void OutOfMemory() override;

  // The gadgets of the menu-bar and status-line rows (none yet).
  TView* Clock = nullptr;
  TView* Heap = nullptr;

  // cmExit: asks, saves the desktop when told to, and ends the run.
  void ExitSequence();

 private:
  long long GadgetSecond = -1;  // the wall-clock second the gadgets last looked at
};
