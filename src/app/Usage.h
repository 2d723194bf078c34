// The text of --help: the command line, the settings directory and the keys
// a new user needs first.
#pragma once
#include <string>
#include <utility>
#include <vector>

// The ten most used keys with what they do, in the order --help lists them.
const std::vector<std::pair<std::string, std::string>>& MostUsedKeys();

// The first line, which also follows a command-line error.
std::string UsageLine();

// The whole text; settingsDir is where the settings would live now.
std::string UsageText(const std::string& settingsDir);
