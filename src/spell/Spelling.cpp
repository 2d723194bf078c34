#include "spell/Spelling.h"

#include "editor/EditorGlobals.h"
#include "spell/SpellCheck.h"
#include "spell/SpellOptionsDialog.h"
#include "spell/UserDictionary.h"
#include "tv/objects/TypeRegistry.h"

void RegisterSpellTypes() {
  RegisterType(idSpellDictionary, TSpellDictionary::Build);
  RegisterType(idSpellWord, TSpellWord::Build);
}

void InstallSpelling() {
  RegisterSpellTypes();
  SpellCheckHook = [](TTextEditor& editor) { CheckSpelling(editor); };
  SpellOptionsHook = [](TTextEditor&) { SpellOptionsDialog(); };
}
