// Command numbers of the table list and the chart editor. The menu's
// cmConvert (109) belongs to the application; cmConvertFile (103) is the
// file editor's.
#pragma once
#include <cstdint>

#include "editor/EditorCommands.h"

namespace convert {
constexpr uint16_t cmNewTable = 106;
constexpr uint16_t cmDeleteTable = 107;
constexpr uint16_t cmEditTable = 108;
// Broadcasts of the chart to its info line.
constexpr uint16_t cmChartFocus = 910;  // InfoPtr: the code to show
constexpr uint16_t cmChartGap = 911;
}  // namespace convert
