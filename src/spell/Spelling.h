// The spelling checker's entry points for the application.
#pragma once

// Registers TSpellDictionary (7000) and TSpellWord (7001).
void RegisterSpellTypes();
// Registers the types and installs the check and the options dialog as the
// editor's spelling hooks. The dictionary lives in sys::ProgramDir.
void InstallSpelling();
