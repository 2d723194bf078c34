// Command numbers of the framework, and the set of commands 0..255 that can
// be disabled.
#pragma once
#include <bitset>
#include <cstdint>
#include <initializer_list>

// Numbers up to 255 have a bit in TCommandSet and can be disabled. A new command that must be
// disabled at times needs a free number in that range.
constexpr uint16_t cmValid = 0;
constexpr uint16_t cmQuit = 1;
constexpr uint16_t cmError = 2;
constexpr uint16_t cmMenu = 3;
constexpr uint16_t cmClose = 4;
constexpr uint16_t cmZoom = 5;
constexpr uint16_t cmResize = 6;
constexpr uint16_t cmNext = 7;
constexpr uint16_t cmPrev = 8;
constexpr uint16_t cmHelp = 9;
constexpr uint16_t cmOK = 10;
constexpr uint16_t cmCancel = 11;
constexpr uint16_t cmYes = 12;
constexpr uint16_t cmNo = 13;
constexpr uint16_t cmDefault = 14;
constexpr uint16_t cmCut = 20;
constexpr uint16_t cmCopy = 21;
constexpr uint16_t cmPaste = 22;
constexpr uint16_t cmUndo = 23;
constexpr uint16_t cmClear = 24;
constexpr uint16_t cmTile = 25;
constexpr uint16_t cmCascade = 26;
constexpr uint16_t cmDosShell = 36;

// Broadcasts of the framework (never disabled: above 255).
constexpr uint16_t cmReceivedFocus = 50 + 256;
constexpr uint16_t cmReleasedFocus = 51 + 256;
constexpr uint16_t cmCommandSetChanged = 52 + 256;
constexpr uint16_t cmScrollBarChanged = 53 + 256;
constexpr uint16_t cmScrollBarClicked = 54 + 256;
constexpr uint16_t cmSelectWindowNum = 55 + 256;
constexpr uint16_t cmListItemSelected = 56 + 256;
constexpr uint16_t cmRecordHistory = 60 + 256;
constexpr uint16_t cmGrabDefault = 61 + 256;
constexpr uint16_t cmReleaseDefault = 62 + 256;

// The file and directory dialogs' own commands.
constexpr uint16_t cmFileOpen = 800;
constexpr uint16_t cmFileReplace = 801;
constexpr uint16_t cmFileClear = 802;
constexpr uint16_t cmFileInit = 803;
constexpr uint16_t cmChangeDirCmd = 804;
constexpr uint16_t cmRevert = 805;
constexpr uint16_t cmFileSave = 806;
constexpr uint16_t cmFileLoad = 807;
constexpr uint16_t cmFileFocused = 808;
constexpr uint16_t cmFileDoubleClicked = 809;

// One bit for each command from 0 to 255; a new set is empty. Higher numbers have no bit: Has
// reports them as present, and Add and Remove ignore them, which is why broadcasts and the file
// dialogs' commands stay enabled whatever a set holds.
class TCommandSet {
 public:
  TCommandSet() = default;
  // Numbers above 255 are dropped without notice: {cmCut, cmFileOpen} sets bit 20 and nothing for
  // 800.
  TCommandSet(std::initializer_list<uint16_t> commands) {
    for (uint16_t c : commands) Add(c);
  }
  // The range test must come first, because operator[] of a bitset does not check its index.
  bool Has(uint16_t command) const { return command > 255 || Bits[command]; }
  void Add(uint16_t command) {
    if (command <= 255) Bits[command] = true;
  }
  void Remove(uint16_t command) {
    if (command <= 255) Bits[command] = false;
  }
  void AddAll() { Bits.set(); }
  static TCommandSet All() {
    TCommandSet s;
    s.AddAll();
    return s;
  }
  // Looks at the stored bits alone, so an empty set still answers true to Has(800).
  bool Empty() const { return Bits.none(); }
  TCommandSet& operator+=(const TCommandSet& o) {
    Bits |= o.Bits;
    return *this;
  }
  // Set difference: commands that are in o but not here change nothing.
  TCommandSet& operator-=(const TCommandSet& o) {
    Bits &= ~o.Bits;
    return *this;
  }
  friend bool operator==(const TCommandSet&, const TCommandSet&) = default;

 private:
  std::bitset<256> Bits;
};
