// InputBox: a small centred dialog asking for one line of text.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Shows `label` and an input line of at most `limit` characters that
// starts with s; unless cancelled, s receives what was typed. Returns the
// ending command.
uint16_t InputBox(std::string_view title, std::string_view label, std::string& s, int limit);
