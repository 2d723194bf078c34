/*
 * Defines the global option bits; all four start set (15).
 */
#include "editor/GlobalOptions.h"

uint32_t GlobalOptions = goBackupFiles | goLoadDesktop | goSaveDesktop | goConfirmExit;
