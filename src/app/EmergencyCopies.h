// Emergency copies of the modified texts, written when the program must end
// without asking (a hang-up, a termination signal, a lost terminal), and
// named at the next start until the user has dealt with them.
#pragma once
#include <functional>
#include <string>
#include <vector>

// Writes a copy of every modified text on the desktop (the clipboard has
// none) in the form it would be saved in; the names of the copies made.
std::vector<std::string> WriteEmergencyCopies();

// Runs Run (the application's loop). An exception that gets this far first has every
// modified text written to its copy, while the desktop still exists, the names put in
// Copies; then it goes on.
void RunKeepingTexts(const std::function<void()>& run, std::vector<std::string>& copies);

// The copies beside the files of the open windows and those in the settings
// directory, sorted, each once.
std::vector<std::string> FoundEmergencyCopies();

// The start-up box's text for Copies: at most the first ten names, then
// "and N more"; "" for none.
std::string EmergencyCopiesText(const std::vector<std::string>& copies);

// Each copy in a window of its own, as the text of the file it was made of
// (marked modified and "(recovered)" until saved, which removes the copy).
void OpenEmergencyCopies(const std::vector<std::string>& copies);

// Asks once, then removes the copies; false when the answer was No.
bool DeleteEmergencyCopies(const std::vector<std::string>& copies);

// Shows the box when there are copies: Open, Later (the box comes back at the
// next start) or Delete.
void ShowEmergencyCopies();
