// The application palette: 128 attributes in three variants.
#pragma once
#include <string>

std::string ColorPalette();
std::string BlackWhitePalette();
std::string MonochromePalette();
