// EditorPrompt: the one function through which the editors ask the user a
// question or report an error. The application installs its own at
// start-up; until then every request is answered with cmCancel.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

// Request codes; the info pointer each one takes is noted beside it. A file
// name is passed as a std::string* (epSaveAs writes the chosen name into it).
constexpr int epNoMemory = 0;         // none
constexpr int epReadError = 1;        // file name
constexpr int epWriteError = 2;       // file name
constexpr int epCreateError = 3;      // file name
constexpr int epSaveModified = 4;     // file name
constexpr int epSaveUntitled = 5;     // none
constexpr int epSaveAs = 6;           // file-name string to fill
constexpr int epFind = 7;             // Find dialog record
constexpr int epNotFound = 8;         // none
constexpr int epReplace = 9;          // Replace dialog record
constexpr int epConfirmReplace = 10;  // the cursor in screen coordinates (TPoint)
constexpr int epReadOnly = 12;        // file name
constexpr int epFileExists = 13;      // file name
constexpr int epNoBackup = 14;        // file name
constexpr int epChangedOnDisk = 15;   // file name
constexpr int epTooLarge = 16;        // file name
constexpr int epReplaceUnheld = 17;   // TUnheldInfo: a UTF-8 file CP866 cannot hold

struct TUnheldInfo {
  std::string FileName;
  size_t Count = 0;  // the characters CP866 lacks
};

// Returns cmOK, cmCancel, cmYes or cmNo.
using TEditorPrompt = std::function<uint16_t(int request, void* info)>;

// Calls EditorState.Prompt, answering cmCancel when none is installed.
uint16_t AskEditorPrompt(int request, void* info);
