// Find, Replace and Search again: a forward search from the cursor that
// selects what it finds, and the replace loop around it.
#include <algorithm>
#include <optional>
#include <string>

#include "editor/EditorPrompt.h"
#include "editor/EditorState.h"
#include "editor/SearchDialogs.h"
#include "editor/SearchState.h"
#include "editor/TextEditor.h"
#include "sys/StopSignals.h"
#include "tv/Commands.h"

void TTextEditor::Find() {
  InstallSearchDialogs();
  TFindDialogRec rec;
  rec.Find.Assign(EditorState.SearchText);
  rec.Options = EditorState.SearchOptions;
  if (AskEditorPrompt(epFind, &rec) == cmCancel) return;
  EditorState.SearchText = rec.Find.Str();
  EditorState.SearchOptions = rec.Options & ~soDoReplace;
  RepeatSearch();
}

void TTextEditor::Replace() {
  InstallSearchDialogs();
  TReplaceDialogRec rec;
  rec.Find.Assign(EditorState.SearchText);
  rec.Replace.Assign(EditorState.ReplaceText);
  rec.Options = EditorState.SearchOptions;
  if (AskEditorPrompt(epReplace, &rec) == cmCancel) return;
  EditorState.SearchText = rec.Find.Str();
  EditorState.ReplaceText = rec.Replace.Str();
  EditorState.SearchOptions = rec.Options | soDoReplace;
  RepeatSearch();
}

void TTextEditor::RepeatSearch() {
  const std::string text = EditorState.SearchText;
  const std::string replacement = EditorState.ReplaceText;
  const uint32_t options = EditorState.SearchOptions;
  const bool doReplace = options & soDoReplace;
  const bool all = options & soReplaceAll;
  const bool prompt = options & soPromptReplace;
  // Without the prompt nothing is seen between two occurrences, so the
  // whole run draws once, at its end.
  const bool silent = doReplace && all && !prompt;
  if (silent) LockUpdates();
  // A Replace all is undone as a whole.
  std::optional<TEditStep> step;
  if (doReplace && all) step.emplace(Text);
  uint16_t answer;
  do {
    // A long replace-all stops at once for a hang-up, between two replacements.
    sys::CheckStop();
    answer = cmCancel;
    if (!LocateText(text, options)) {
      if (!(doReplace && all)) AskEditorPrompt(epNotFound, nullptr);
    } else if (doReplace) {
      answer = cmYes;
      if (prompt) {
        const TPoint cursor = CursorPoint();
        TPoint at = MakeGlobal({cursor.X - ScrollPoint.X, cursor.Y - ScrollPoint.Y});
        answer = AskEditorPrompt(epConfirmReplace, &at);
      }
      if (answer == cmYes) {
        LockUpdates();
        // A replacement that does not fit is reported by the insertion and
        // leaves the found text; the cursor stays behind it, so the run
        // still moves on.
        Text.InsertChars(replacement.data(), static_cast<int32_t>(replacement.size()), false);
        KeepCursorVisible(false);
        UnlockUpdates();
      }
    }
  } while (answer != cmCancel && all);
  step.reset();
  if (silent) UnlockUpdates();
}

bool TTextEditor::LocateText(std::string_view text, uint32_t options) {
  const int32_t i =
      Text.Find(text, Text.CursorOffset(), options & soCaseSensitive, options & soWholeWords);
  if (i < 0) return false;
  LockUpdates();
  Text.SetBlock(i, i + static_cast<int32_t>(text.size()), false);
  KeepCursorVisible(!CursorInView());
  UnlockUpdates();
  return true;
}
