// The four key maps and the translation of keys into editor commands.
#include "editor/EditorCommands.h"
#include "editor/TextEditor.h"

namespace {
// Turns key presses into editor commands through four tables, with two-key sequences carried from
// one call to the next in PrefixState. TranslateKey searches the table that PrefixState selects;
// an ordinary command replaces the key event, while a prefix value consumes the key and selects
// the table for the next one. Prefix packs that table's index into the low byte of the value, so
// no ordinary command may share the high byte of kmPrefix.
constexpr uint16_t Prefix(int map) { return static_cast<uint16_t>(kmPrefix | map); }

const TKeyMapEntry MainKeys[] = {
    {0x0001, cmGoWordLeft},
    {0x0003, cmGoPageDown},
    {0x0004, cmGoCharRight},
    {0x0005, Prefix(3)},
    {0x0006, cmGoWordRight},
    {0x0007, cmDeleteChar},
    {0x0008, cmDeleteBack},
    {0x000B, Prefix(2)},
    {0x000C, cmSearchAgain},
    {0x000D, cmBreakLine},
    {0x000F, cmGoLineUp},
    {0x0011, Prefix(1)},
    {0x0012, cmGoPageUp},
    {0x0013, cmGoCharLeft},
    {0x0014, cmDeleteWord},
    {0x0015, cmUndo},
    {0x0016, cmToggleOverwrite},
    {0x0018, cmGoLineDown},
    {0x0019, cmDeleteLine},
    {0x4B00, cmGoCharLeft},
    {0x4D00, cmGoCharRight},
    {0x7300, cmGoWordLeft},
    {0x7400, cmGoWordRight},
    {0x4700, cmGoLineStart},
    {0x4F00, cmGoLineEnd},
    {0x4800, cmGoLineUp},
    {0x5000, cmGoLineDown},
    {0x4900, cmGoPageUp},
    {0x5100, cmGoPageDown},
    {0x8400, cmGoTextStart},
    {0x7600, cmGoTextEnd},
    {0x5200, cmToggleOverwrite},
    {0x5300, cmDeleteChar},
    {0x0500, cmPaste},
    {0x0700, cmCut},
    {0x0400, cmCopy},
};

// Second keys are listed as capitals, because TranslateKey turns codes 1 to 26 into A to Z before
// the search.
const TKeyMapEntry CtrlQKeys[] = {
    {'A', cmReplace},
    {'C', cmGoTextEnd},
    {'D', cmGoLineEnd},
    {'E', cmClearOS2Clip},
    {'F', cmFind},
    {'H', cmDeleteToLineStart},
    {'P', cmPasteFromOS2Clip},
    {'R', cmGoTextStart},
    {'S', cmGoLineStart},
    {'T', cmCopyToOS2Clip},
    {'Y', cmDeleteToLineEnd},
};

const TKeyMapEntry CtrlKKeys[] = {
    {'B', cmBeginBlock},           {'C', cmPaste},         {'H', cmHideBlock},  {'K', cmCopy},
    {'N', cmToggleVerticalBlocks}, {'R', cmPasteFromFile}, {'W', cmCopyToFile}, {'Y', cmCut},
};

const TKeyMapEntry CtrlEKeys[] = {
    {'C', cmCtrlEC},        {'E', cmEditorOptionsKey}, {'F', cmTextForms},
    {'G', cmGlobalOptions}, {'I', cmToggleAutoIndent}, {'R', cmCtrlER},
    {'T', cmCtrlET},        {'W', cmToggleAutoWrap},
};

template <size_t N>
constexpr TKeyMap MapOf(const TKeyMapEntry (&entries)[N]) {
  return {entries, static_cast<int>(N)};
}
}  // namespace

// The order is fixed by the numbers given to Prefix in MainKeys: 0x0011 selects index 1, 0x000B
// index 2 and 0x0005 index 3.
const TKeyMap TTextEditor::KeyMaps[4] = {MapOf(MainKeys), MapOf(CtrlQKeys), MapOf(CtrlKKeys),
                                         MapOf(CtrlEKeys)};

uint16_t TTextEditor::LookupKey(const TKeyMap& map, uint16_t keyCode) {
  for (int i = 0; i < map.Count; ++i) {
    uint16_t k = map.Entries[i].KeyCode;
    // The low bytes must agree; a zero high byte in the entry accepts any scan code. So 0x0013
    // matches on the character alone, while 0x4B00 needs scan code 0x4B and a zero character. The
    // first match wins.
    if ((k & 0xFF) == (keyCode & 0xFF) && ((k >> 8) == 0 || (k >> 8) == (keyCode >> 8)))
      return map.Entries[i].Command;
  }
  return 0;
}

void TTextEditor::TranslateKey(TEvent& event) {
  if (event.What != evKeyDown) return;
  uint16_t& code = event.KeyDown.KeyCode;
  const auto scan = static_cast<uint8_t>(code >> 8);
  // Shift with the keypad moves instead of typing digits, minus or plus.
  if ((event.KeyDown.ControlKeyState & kbShift) && scan >= 0x47 && scan <= 0x51)
    code = static_cast<uint16_t>(code & 0xFF00);
  uint16_t key = code;
  if (PrefixState != 0) {
    // The second key with or without Ctrl, in either case and either layout.
    auto ch = static_cast<uint8_t>(key);
    // Ctrl+K arrives as 11 and becomes 75, the letter K.
    ch = ch >= 1 && ch <= 26 ? static_cast<uint8_t>(ch + 64) : CommandKeyOf(ch);
    key = static_cast<uint16_t>((key & 0xFF00) | ch);
  }
  int map = std::clamp(PrefixState, 0, 3);
  uint16_t command = LookupKey(KeyMaps[map], key);
  // Cleared before the result is judged, so an unknown second key also ends the sequence and stays
  // an ordinary key event.
  PrefixState = 0;
  if (command == 0) return;
  if ((command & 0xFF00) == kmPrefix) {
    PrefixState = command & 0xFF;
    ClearEvent(event);
    return;
  }
  event.What = evCommand;
  event.Message.Command = command;
  event.Message.InfoPtr = nullptr;
}
