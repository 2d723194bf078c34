/*
 * Defines the one shared state object, built from its member initialisers.
 */
#include "editor/EditorState.h"

TEditorState EditorState;
