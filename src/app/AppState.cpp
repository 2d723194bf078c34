/*
 * Defines the one AppState object that the whole program shares.
 */
#include "app/AppState.h"

TAppState AppState;
