// The spelling checker's entry points for the application.
#pragma once
#include <string>

// Registers TSpellDictionary (7000) and TSpellWord (7001).
void RegisterSpellTypes();
// Points the dictionary at programDir (with its trailing "/"), registers
// the types and installs the check and the options dialog as the editor's
// spelling hooks.
void InstallSpelling(std::string programDir);
