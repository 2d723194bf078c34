// What the application keeps for the whole run besides its object, in one
// place. Reset() brings it back, and the state of every layer below, to how
// a new program finds them: a test resets the whole run with this one call.
#pragma once
#include <cstdint>
#include <string>

class TTextEditWindow;

struct TAppState {
  // The clipboard's window: opened hidden at start-up, only ever hidden and
  // shown; nullptr when it could not be opened.
  TTextEditWindow* ClipWindow = nullptr;
  // The desktop file of the settings directory, set at start-up.
  std::string DesktopFileName;
  // True while the start-up reads the desktop file.
  bool LoadingAtStartup = false;
  // The desktop file failed to read part-way and could not be moved aside: it is not
  // written over.
  bool DesktopDamaged = false;
  // The marked day, one for all calendar windows; MarkedDay 0 means none.
  uint16_t MarkedDay = 0;
  uint16_t MarkedMonth = 0;
  uint16_t MarkedYear = 0;

  void Reset();
};

extern TAppState AppState;
