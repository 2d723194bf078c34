// The terminal's clipboard: ESC ] 52 ; c ; <base64> BEL sets it, and reaches
// the clipboard of the machine the terminal runs on, also over ssh.
//
// Inside tmux the sequence goes as it is: with set-clipboard on tmux takes it
// into its paste buffer and passes it on to the terminal outside. A DCS
// passthrough wrap would skip tmux's buffer and needs allow-passthrough.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Longer sequences are dropped whole by tmux and cut by terminals.
inline constexpr std::size_t Osc52Limit = std::size_t{1} << 20;

// The sequence that puts Text (UTF-8) on the clipboard, an empty Text the one
// that clears it; nullopt when it would be longer than Osc52Limit.
std::optional<std::string> Osc52Sequence(std::string_view text);
