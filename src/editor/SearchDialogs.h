// The Find and Replace dialogs, which StdEditorPrompt runs for epFind and
// epReplace with the records of SearchState.h.
#pragma once
#include <memory>

class TDialog;

// History list of the texts to find, shared by both dialogs, and of the new texts.
constexpr uint32_t hlSearchText = 10;
constexpr uint32_t hlReplaceText = 11;

std::unique_ptr<TDialog> NewFindDialog();
std::unique_ptr<TDialog> NewReplaceDialog();

// Makes the standard prompt build its Find and Replace dialogs with the two
// above, unless something else was installed.
void InstallSearchDialogs();
