// The dialog that lists the forms a file can be read in, each with the first lines of
// the file as it would show them; a form the file does not pass is dimmed.
#pragma once
#include <string>
#include <vector>

struct TFormChoice {
  uint8_t Form = 0;
  std::string Name;     // "KOI8-R, LF"
  std::string Preview;  // the first lines in the buffer's codes, CR LF between them
  bool Passes = false;  // the file saves back unchanged in it
};

// The choices for File: every form, each in the variant the file passes where there
// are two (UTF-8 with stand-ins or without).
std::vector<TFormChoice> FormChoices(std::string_view file);

// Runs the dialog with Current focused: the index chosen, or -1 when cancelled.
int TextFormDialog(const std::vector<TFormChoice>& choices, int current);
