// Stream registration of the dialog controls (type ids 10 to 16).
#pragma once

// Registers TDialog, TButton, TStaticText, TLabel, TInputLine, TCheckBoxes
// and TRadioButtons with the stream's type registry.
void RegisterDialogTypes();
