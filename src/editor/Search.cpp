// Find, Replace and Search again: a forward search from the cursor that
// selects what it finds, and the replace loop around it.
#include <algorithm>
#include <string>

#include "editor/EditorPrompt.h"
#include "editor/EditorState.h"
#include "editor/Scan.h"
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
        TPoint at = MakeGlobal({CursorPoint.X - ScrollPoint.X, CursorPoint.Y - ScrollPoint.Y});
        answer = AskEditorPrompt(epConfirmReplace, &at);
      }
      if (answer == cmYes) {
        LockUpdates();
        // A replacement that does not fit is reported by the insertion and
        // leaves the found text; the cursor stays behind it, so the run
        // still moves on.
        InsertChars(replacement.data(), static_cast<int32_t>(replacement.size()), false);
        KeepCursorVisible(false);
        UnlockUpdates();
      }
    }
  } while (answer != cmCancel && all);
  if (silent) UnlockUpdates();
}

namespace {
// The first occurrence of text at or after p, or -1. The text may lie
// before the gap, behind it, or across it.
int32_t FindFrom(const TGapBuffer& b, int32_t p, std::string_view text, bool exact) {
  auto scan = [&](const char* block, int64_t size) {
    return exact ? ScanExact(block, size, text) : ScanFolded(block, size, text);
  };
  const auto n = static_cast<int32_t>(text.size());
  const int32_t gap = b.GapOffset();
  if (p < gap) {
    if (int64_t k = scan(b.Buffer() + p, gap - p); k >= 0) return p + static_cast<int32_t>(k);
    // An occurrence across the gap starts in its last n - 1 characters.
    const int32_t from = std::max(p, gap - n + 1);
    const std::string across = b.Text(from, gap + n - 1);
    if (int64_t k = scan(across.data(), static_cast<int64_t>(across.size())); k >= 0)
      return from + static_cast<int32_t>(k);
    p = gap;
  }
  const std::string_view after = b.After();
  const int64_t k = scan(after.data() + (p - gap), b.TextLength() - p);
  return k < 0 ? -1 : p + static_cast<int32_t>(k);
}
}  // namespace

bool TTextEditor::LocateText(std::string_view text, uint32_t options) {
  if (text.empty() || !TextBuffer.Allocated()) return false;
  const auto length = static_cast<int32_t>(text.size());
  int32_t p = CursorOffset;
  for (;;) {
    const int32_t i = FindFrom(TextBuffer, p, text, options & soCaseSensitive);
    if (i < 0) return false;
    if (options & soWholeWords) {
      const bool touchesBefore = i > 0 && IsWordChar(CharAt(i - 1));
      const bool touchesAfter = i + length < TextLength() && IsWordChar(CharAt(i + length));
      if (touchesBefore || touchesAfter) {
        p = i + 1;
        continue;
      }
    }
    LockUpdates();
    SetBlock(i, i + length, false);
    KeepCursorVisible(!CursorInView());
    UnlockUpdates();
    return true;
  }
}
