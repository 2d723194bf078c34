// The program's menu bar and status line.
#pragma once
#include <memory>

#include "tv/Commands.h"
#include "tv/menus/MenuBar.h"
#include "tv/menus/StatusLine.h"

// The six menus over the given row (the top row of the application).
std::unique_ptr<TMenuBar> MakeQuarnMenuBar(TRect bounds);
// The status keys over the given row (the bottom row of the application).
std::unique_ptr<TStatusLine> MakeQuarnStatusLine(TRect bounds);
