/*
 * Both texts start empty, with only the prompt before replacing switched on.
 */
#include "editor/SearchState.h"

std::string SearchText;
std::string ReplaceText;
uint32_t SearchOptions = soPromptReplace;
