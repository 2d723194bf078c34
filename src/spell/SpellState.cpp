/*
 * Defines the one spelling state that the dictionary functions share.
 */
#include "spell/SpellState.h"

TSpellState SpellState;
