// Opening, saving and closing the edit windows of the desktop: what the
// application's File and Windows commands and its start-up do with files.
#pragma once
#include <string>
#include <vector>

#include "app/AppState.h"

class TTextEditWindow;

// A window over the whole desktop for the file (empty: an untitled text),
// inserted in front of the others; nullptr when it was refused (its file
// did not load, or memory is low).
TTextEditWindow* OpenEditor(const std::string& fileName, bool visible);

// True when Name is not empty and names a file that can be opened for reading.
bool FileExists(const std::string& name);

// The Open dialog (cmOpen), started on `pattern`; the chosen file opens in
// a window. A name that does not exist yet is created empty first.
void OpenFileCommand(const std::string& pattern = "*.*");

// Each parameter in its own window (a missing file is created empty first);
// one that ends with "/" or holds "?" or "*" opens the Open dialog on it.
void OpenCommandLineFiles(const std::vector<std::string>& args);
void OpenCommandLineFiles(int argc, char** argv);  // argv[0] is the program

// Opens ClipWindow hidden and makes its editor the Clipboard, without undo.
void OpenClipWindow();

// Saves every modified text on the desktop; an untitled one asks for its
// name, and a cancelled or failed save does not stop the others.
void SaveAllCommand();

// Closes every window but the clipboard's (which only hides), asking about
// each modified text; the first Cancel stops it.
void CloseAllCommand();
