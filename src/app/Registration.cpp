/*
 * Gathers the stream type registrations of views, dialogs, editors, conversion tables, desk
 * utilities and spelling behind one call, made before stored objects are read.
 */
#include "app/Registration.h"

#include "app/Utilities.h"
#include "convert/TableStore.h"
#include "editor/EditorStream.h"
#include "editor/TextEditWindow.h"
#include "spell/Spelling.h"
#include "tv/ViewStream.h"
#include "tv/dialogs/DialogStream.h"

void RegisterQuarnTypes() {
  RegisterViewTypes();
  RegisterDialogTypes();
  RegisterEditorTypes();
  RegisterFileEditorTypes();
  RegisterConvertTypes();
  RegisterUtilityTypes();
  RegisterSpellTypes();
}
