/*
 * Rings the bell when there is an application, then shows the allowed range in an error box.
 */
#include "editor/LineRangeValidator.h"

#include "tv/Program.h"
#include "tv/dialogs/MessageBox.h"

void TLineRangeValidator::Error() {
  if (Application) Application->Bell();
  MessageBoxF(mfError | mfOKButton, "\x03Value field \"Goto line\" out of range %ld-%ld", Min, Max);
}
