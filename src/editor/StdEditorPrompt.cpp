/*
 * Puts an editor's question to the user and returns the command that answers it. StdEditorPrompt
 * picks a message box, the file dialog or a search dialog by the request and casts the untyped
 * info to what that request carries, so both must match. The search dialogs come from builders
 * kept in EditorState, which have to be installed beforehand. A request that cannot be carried out
 * gives cmCancel.
 */
#include "editor/StdEditorPrompt.h"

#include <string>

#include "editor/EditorPrompt.h"
#include "editor/EditorState.h"
#include "tv/DeskTop.h"
#include "tv/Program.h"
#include "tv/dialogs/FileDialog.h"
#include "tv/dialogs/MessageBox.h"

namespace {
constexpr uint16_t mfErrorBox = mfError | mfOKButton;
constexpr uint16_t mfQuestion = mfInformation | mfYesNoCancel;
// Joined to the messages at run time: within one literal the hex escape would also take the E of
// "Error" or the F of "File" as a digit.
const std::string Centred = "\x03";

std::string NameOf(void* info) { return info ? *static_cast<const std::string*>(info) : ""; }

// Runs the dialog on the request's record, a Rec (none when info is null).
template <class Rec>
uint16_t RunDialog(const std::function<std::unique_ptr<TDialog>()>& builder, void* info) {
  // Without a builder the answer is cmCancel, on which Find and Replace return and leave the
  // shared search state as it was.
  if (!builder || !Application) return cmCancel;
  if (!info) return Application->ExecuteDialog(builder());
  return Application->ExecuteDialog(builder(), *static_cast<Rec*>(info));
}

// The string behind info is both the name proposed and the result; it is overwritten only when the
// dialog was not cancelled.
uint16_t SaveAsDialog(void* info) {
  if (!info || !Application) return cmCancel;
  auto* name = static_cast<std::string*>(info);
  TFileNameRec rec(*name);
  uint16_t result = Application->ExecuteDialog(
      std::make_unique<TFileDialog>("*.*", "Save file as", "~N~ame", fdOKButton, 101), rec);
  if (result != cmCancel) *name = rec.Str();
  return result;
}

// The info is a point in screen coordinates, as RepeatSearch makes it with MakeGlobal. The size
// and top row set here serve when there is no desktop to ask.
uint16_t ConfirmReplace(void* info) {
  TPoint cursor = info ? *static_cast<const TPoint*>(info) : TPoint{0, 0};
  TPoint desk{80, 23};
  int top = 1;
  if (Application && Application->DeskTop) {
    desk = Application->DeskTop->Size;
    top = Application->DeskTop->Origin.Y;
  }
  return MessageBoxRect(ReplacePromptBounds(cursor, desk, top), "Replace this occurence?",
                        mfQuestion);
}
}  // namespace

// Keeps the box off the found text: it stands near the top unless the cursor is there too, and
// then goes near the bottom. The cursor counts from the top of the screen, the box from that of
// the desktop, so deskTop is added. On a desktop of 80 by 23 at row 1, below is 8 + 1 + 1 = 10: a
// cursor on row 10 moves the box down by 23 - 8 - 2 = 13, one on row 11 leaves it.
TRect ReplacePromptBounds(TPoint cursor, TPoint deskSize, int deskTop) {
  TRect r(0, 1, 40, 8);
  r.Move((deskSize.X - 40) / 2, 0);
  // The screen row below the box's bottom edge, and one more.
  const int below = r.B.Y + deskTop + 1;
  if (cursor.Y <= below) r.Move(0, deskSize.Y - r.B.Y - 2);
  return r;
}

uint16_t StdEditorPrompt(int request, void* info) {
  switch (request) {
    case epNoMemory:
      return MessageBox("Not enough memory for this operation.", mfErrorBox);
    case epReadError:
      return MessageBox(Centred + "Error reading file " + NameOf(info) + ".", mfErrorBox);
    case epWriteError:
      return MessageBox(Centred + "Error writing file " + NameOf(info) + ".", mfErrorBox);
    case epCreateError:
      return MessageBox(Centred + "Error creating file " + NameOf(info) + ".", mfErrorBox);
    case epSaveModified:
      return MessageBox(Centred + NameOf(info) + " has been modified. Save?", mfQuestion);
    case epSaveUntitled:
      return MessageBox(Centred + "Save untitled file?", mfQuestion);
    case epSaveAs:
      return SaveAsDialog(info);
    case epFind:
      return RunDialog<TFindDialogRec>(EditorState.FindDialogBuilder, info);
    case epNotFound:
      return MessageBox("Search string not found.", mfErrorBox);
    case epReplace:
      return RunDialog<TReplaceDialogRec>(EditorState.ReplaceDialogBuilder, info);
    case epConfirmReplace:
      return ConfirmReplace(info);
    case epReadOnly:
      return MessageBox(Centred + "File " + NameOf(info) + " marked Read-Only. Overwrite?",
                        mfQuestion);
    // Three answers besides a plain refusal: OK, append and cancel have to be told apart by the
    // caller.
    case epFileExists:
      return MessageBox(Centred + "File " + NameOf(info) + "\n" + Centred + "already exists.\n" +
                            Centred + "OK to Overwrite it?",
                        mfInformation | mfOKButton | mfAppendButton | mfCancelButton);
    case epNoBackup:
      return MessageBox(Centred + "Cannot make a backup of " + NameOf(info) + ". Save anyway?",
                        mfQuestion);
    case epChangedOnDisk:
      return MessageBox(
          Centred + "File " + NameOf(info) + " has been changed on disk. Overwrite it?",
          mfInformation | mfYesButton | mfNoButton);
    case epTooLarge:
      return MessageBox(Centred + "File " + NameOf(info) + " is larger than 512 MiB.", mfErrorBox);
    case epReplaceUnheld: {
      const auto* unheld = static_cast<const TUnheldInfo*>(info);
      // Unlike a missing file name, which only leaves a blank in the message, a missing record
      // means the question is not asked.
      if (!unheld) return cmCancel;
      return MessageBox(Centred + "File " + unheld->FileName + " holds " +
                            std::to_string(unheld->Count) +
                            " characters that code page 866 lacks. Edit it with them replaced?",
                        mfInformation | mfYesButton | mfNoButton);
    }
    // RepeatSearch ends its loop on cmCancel, so an unknown request cannot keep it going.
    default:
      return cmCancel;
  }
}
