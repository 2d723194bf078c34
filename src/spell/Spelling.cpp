/*
 * Connects the spelling checker to the editor through two hooks and registers the builders its
 * stored dictionary needs.
 */
#include "spell/Spelling.h"

#include "editor/EditorState.h"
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
  EditorState.SpellCheckHook = [](TTextEditor& editor) { CheckSpelling(editor); };
  // The editor argument goes unused, since the options belong to EditorState and not to one
  // editor.
  EditorState.SpellOptionsHook = [](TTextEditor&) { SpellOptionsDialog(); };
}
