#include "spell/SpellCheck.h"

#include <string>

#include "editor/EditorState.h"
#include "editor/SearchState.h"
#include "editor/TextEditor.h"
#include "spell/BasicDictionaries.h"
#include "spell/SpellOptions.h"
#include "spell/SpellState.h"
#include "spell/SpellWords.h"
#include "spell/UserDictionary.h"

namespace {

// Shows the word S..E selected (or, with spoNoSelect, only the cursor at
// its start) and its line in the middle of the window. Centring puts the
// cursor at the right edge when the line is scrolled sideways, so the
// word's end is brought in first: otherwise a word far to the right would
// show only its first letter.
void ShowWord(TTextEditor& editor, int32_t s, int32_t e) {
  editor.LockUpdates();
  editor.Text.SetBlock(s, e, false);
  editor.KeepCursorVisible(true);
  editor.Text.SetBlock(s, (EditorState.SpellOptions & spoNoSelect) ? s : e, true);
  editor.KeepCursorVisible(false);
  editor.UnlockUpdates();
}

bool Found(const TSpellDictionary& skipList, const std::string& key, const std::string& w) {
  return SpellState.Dictionary->Contains(key) || skipList.Contains(key) ||
         BasicDictionariesKnow(EditorState.SpellOptions, w);
}

// Replaces the word S..E; false when the text did not fit.
bool ReplaceWord(TTextEditor& editor, int32_t s, int32_t e, const std::string& key,
                 const std::string& newText) {
  EditorState.SearchText = key.substr(0, SearchTextMax);
  EditorState.ReplaceText = newText.substr(0, SearchTextMax);
  EditorState.SearchOptions = (EditorState.SearchOptions | soDoReplace) & ~soPromptReplace;
  editor.LockUpdates();
  editor.Text.SetBlock(s, e, true);  // not selected with spoNoSelect
  const bool done = editor.Text.InsertChars(
      EditorState.ReplaceText.data(), static_cast<int32_t>(EditorState.ReplaceText.size()), false);
  editor.KeepCursorVisible(false);
  editor.RequestUpdate(upView);
  editor.UnlockUpdates();
  return done;
}

}  // namespace

void CheckSpelling(TTextEditor& editor, const TSpellAsk& ask) {
  TEditText& text = editor.Text;
  if (!text.Allocated()) return;
  if (!SpellState.DictionaryLoaded || !SpellState.Dictionary) {
    LoadDictionary();
    SpellState.DictionaryLoaded = true;
  }
  EnsureBasicDictionaries();
  TSpellDictionary skipList;
  bool added = false;
  text.SetBlock(0, 0, false);
  // Everything one check replaces is undone as one step.
  const TEditStep step(text);

  int32_t p = 0;
  while (p < text.TextLength()) {
    if (IsSeparator(text.CharAt(p))) {
      ++p;
      continue;
    }
    const int32_t s = p;
    while (p < text.TextLength() && !IsSeparator(text.CharAt(p))) ++p;
    const int32_t e = p;
    if (e - s > MaxSpellToken) continue;

    std::string token;
    token.reserve(static_cast<size_t>(e - s));
    for (int32_t i = s; i < e; ++i) token += static_cast<char>(text.CharAt(i));
    // The punctuation and quotes around the word stay out of all that follows.
    const TWordSpan span = WordSpan(token);
    const std::string w = token.substr(span.Start, span.End - span.Start);
    if (SkipWord(EditorState.SpellOptions, w)) continue;
    const std::string key = DictionaryKey(w);
    if (Found(skipList, key, w)) continue;

    const int32_t wordStart = s + static_cast<int32_t>(span.Start);
    const int32_t wordEnd = s + static_cast<int32_t>(span.End);
    ShowWord(editor, wordStart, wordEnd);
    TSpellAnswer answer;
    if (EditorState.SpellOptions & spoAutoAdd)
      answer.Outcome = TSpellOutcome::Add;
    else
      answer = ask(w, SpellState.Dictionary->Count());

    bool stop = false;
    switch (answer.Outcome) {
      case TSpellOutcome::Add:
        if (SpellState.Dictionary->Add(key)) added = true;
        break;
      case TSpellOutcome::Skip:
        break;
      case TSpellOutcome::SkipAll:
        skipList.Add(key);
        break;
      case TSpellOutcome::Cancel:
        stop = true;
        break;
      case TSpellOutcome::Replace:
        // The replacement itself is checked next; a replacement that did
        // not fit leaves the word, and the walk goes on behind its token.
        if (ReplaceWord(editor, wordStart, wordEnd, key, answer.NewText)) p = wordStart;
        break;
    }
    if (stop) break;
  }

  if (added) SaveDictionary();
}
