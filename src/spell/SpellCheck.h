// The spelling check of an editor's whole text: every token that the skip
// rules let through and the dictionary does not know is selected and offered.
#pragma once
#include <functional>
#include <string_view>

#include "spell/SpellDialog.h"

class TTextEditor;

// Asks what to do with a word not found, given the dictionary's word count.
using TSpellAsk = std::function<TSpellAnswer(std::string_view word, int count)>;

// Tokens longer than a short string (255) are no words; the check passes
// over them.
constexpr int MaxSpellToken = 255;

// Runs one check from the first character to the last (or to Cancel); the
// user dictionary is loaded on first use and saved when words were added.
void CheckSpelling(TTextEditor& editor, const TSpellAsk& ask = RunSpellDialog);
