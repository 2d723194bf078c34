/*
 * Adds three adjoining two-row buttons to a dialog; the caller supplies only their row and the
 * command of the third.
 */
#include "tv/dialogs/OptionButtons.h"

#include "tv/dialogs/Button.h"
#include "tv/dialogs/Dialog.h"

void MakeOptionButtons(TDialog& dialog, int y, uint16_t helpCommand) {
  dialog.Make<TButton>(TRect(3, y, 13, y + 2), "~O~K", cmOK, bfNormal);
  dialog.Make<TButton>(TRect(13, y, 23, y + 2), "~C~ancel", cmCancel, bfDefault);
  dialog.Make<TButton>(TRect(23, y, 33, y + 2), "~H~elp", helpCommand, bfNormal);
}
