// The desktop file: windows, global options, palette, the colours dialog's
// selection, the history lists and the editor options, in DesktopFileName.
//
// Layout: the signature "Quarnpad Desktop File" and byte 26; the low byte
// of GlobalOptions; the desktop's views front-most first, each with Put,
// ended by a 32-bit 0; the palette as a string; the colours dialog's
// selection; the history block (32-bit length and bytes); the ten editor
// option bytes and the 32-bit option mask.
#pragma once
#include <string_view>

class TStream;

constexpr std::string_view DesktopSignature{"Quarnpad Desktop File\x1A", 22};

// cmSaveDesktop: writes the whole file through a file beside it, so that a
// failed save leaves the previous file as it was.
void SaveDesktopCommand();
// cmLoadDesktop: restores the file. LoadingAtStartup silences the read
// error (and is cleared at the end).
void LoadDesktopCommand();

// The two halves on any stream (the commands add the file and messages).
void StoreDesktop(TStream& s);
// Reads from after the signature. Answers false when the views could not be
// replaced (a window refused to close) or the restored options say not to
// load the desktop: then nothing after the global options was read.
bool LoadDesktop(TStream& s);
