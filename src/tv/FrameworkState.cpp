/*
 * Defines the one object holding the windowing layer's state for the whole run.
 */
#include "tv/FrameworkState.h"

TFrameworkState Framework;
