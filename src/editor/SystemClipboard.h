// The system clipboard as the editors reach it: a block goes out as UTF-8
// through the terminal (OSC 52) and the desktop's clipboard tool, and the
// desktop's clipboard comes in through its tool. The commands themselves are
// TTextEditor::CopyToSystemClipboard and PasteFromSystemClipboard.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The block as other programs take it: UTF-8 with LF line ends (a CR LF and a
// lone CR each become LF). In a window whose form (TextForm.h) has stand-ins
// each stands for its character, as the window shows it.
std::string SystemClipboardText(std::string_view block, uint8_t form);

// The sequence that puts the block on the terminal's clipboard; nullopt when
// the block is too large for it.
std::optional<std::string> SystemClipboardSequence(std::string_view block, uint8_t form);

// Text from the clipboard (UTF-8) as a window in Form holds it: LF line ends
// become CR LF; a character code page 866 lacks is held as its stand-in where
// the form has one, else replaced as the file forms replace it (« » “ ” „ as
// ", – — as -, … as ..., ’ ‘ as ', € as EUR, any other, or a byte that is no
// UTF-8, as ?). Replaced counts the replaced characters.
std::string SystemClipboardToBuffer(std::string_view text, uint8_t form, int& replaced);

// Empties the terminal's and the desktop's clipboards.
void ClearSystemClipboard();
