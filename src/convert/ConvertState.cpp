/*
 * Defines the one state object shared by the table store, the dialogs and the conversion.
 */
#include "convert/ConvertState.h"

TConvertState ConvertState;
