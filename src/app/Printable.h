// What the program prints outside its screen (errors, --help) may hold bytes from
// the command line, the environment or file names: shown escaped, so that they
// cannot drive the terminal.
#pragma once
#include <string>
#include <string_view>

// Text with every control byte, C1 control and byte that is no part of a valid UTF-8
// character written as an escape: "\e" for ESC, "\a", "\b", "\t", "\n", "\r", else
// "\xNN".
std::string Printable(std::string_view text);
