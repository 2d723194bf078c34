// The forms a text can take on disk besides the editor's own: CP866 bytes with CR LF
// line ends, kept byte for byte.
//
// An LF text ends its lines with LF alone; in the buffer each becomes CR LF, and saving
// writes LF for each CR LF (and for a CR on its own). A UTF-8 text, with or without a
// byte order mark, holds characters the buffer keeps as their CP866 codes; a KOI8-R,
// Windows-1251 or ISO-8859-5 text goes through the lossless pairing of CodePages.h. A
// character CP866 lacks is held as its stand-in code; a UTF-8 text holds those of the
// Windows-1251 pairing. A text takes a form only when loading it in that form and saving
// it back unchanged gives exactly the bytes it came from.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "tv/term/CodePages.h"

// A form is a line-end bit, an encoding and, for UTF-8, whether stand-ins are used.
// The values 0 to 3 are those of the first forms and keep their meaning in stored
// records; tfUtf8 | tfLf is a UTF-8 text with LF line ends.
inline constexpr uint8_t tfAsIs = 0, tfLf = 0x01;
inline constexpr uint8_t tfUtf8 = 0x02, tfUtf8Bom = 0x04, tfKoi8r = 0x06, tfWin1251 = 0x08,
                         tfIso88595 = 0x0A, tfEncodingMask = 0x0E;
inline constexpr uint8_t tfStandIns = 0x10;
inline constexpr uint8_t tfFormMask = tfLf | tfEncodingMask | tfStandIns;

inline uint8_t FormEncoding(uint8_t form) { return form & tfEncodingMask; }
inline bool IsUtf8Form(uint8_t form) {
  return FormEncoding(form) == tfUtf8 || FormEncoding(form) == tfUtf8Bom;
}
// The code page whose stand-ins the form holds; TCodePage::Cp866 for none.
TCodePage FormStandIns(uint8_t form);
// The form a form is, for a form byte from a stored record: tfAsIs for none known.
uint8_t KnownForm(uint8_t form);

// What a look at a file found.
struct TFormGuess {
  uint8_t Form = tfAsIs;
  bool MixedLineEnds = false;  // both LF alone and CR LF
  // Valid UTF-8 holding characters that CP866 cannot hold, even through stand-ins:
  // their number (every character CP866 lacks counts).
  size_t Unheld = 0;
};

// The form File seems to be in: an encoding where one fits (a BOM, valid UTF-8 with more
// than ASCII, or an 8-bit code page the detector finds) and tfLf when File holds an LF
// and no CR; tfAsIs for a file holding NUL. An empty file gets the run's NewTextForm
// (EditorState.h). The guess still has to pass PassesTextForm; DetectTextForm gives a form that
// did.
TFormGuess GuessTextForm(std::string_view file);
uint8_t DetectTextForm(std::string_view file);

// True when File loaded in Form and saved back unchanged gives File again.
bool PassesTextForm(std::string_view file, uint8_t form);
// The same, found without building the text: no CR for tfLf, the mark for a BOM, and
// characters the form can hold for UTF-8; an 8-bit code page always passes.
bool FormRoundTrips(std::string_view file, uint8_t form);

// For a form that is not UTF-8: the length of File's text in Form, and the text built in
// place, File being the last FileLength bytes of a block whose last TextLength bytes
// receive the text (TextLength >= FileLength).
size_t EightBitTextLength(std::string_view file, uint8_t form);
void DecodeEightBitInPlace(char* blockEnd, size_t fileLength, size_t textLength, uint8_t form);

// File's bytes as the buffer holds them in Form; false (Text empty) when File cannot be
// read in that form.
bool DecodeTextForm(std::string_view file, uint8_t form, std::string& text);

// The buffer's text, given in runs (the two sides of the gap), as its file holds it.
void EncodeTextForm(std::initializer_list<std::string_view> runs, uint8_t form, std::string& file);

// Valid UTF-8 File with every character CP866 lacks replaced: « » “ ” „ by ", – — by -,
// … by ..., ’ ‘ by ', € by EUR, any other by ?. Count gets their number.
std::string ReplaceUnheldUtf8(std::string_view file, size_t& count);

// The mark a window title gets for the form: " (LF)", " (UTF-8)", " (KOI8-R, LF)", ...,
// "" for tfAsIs. Replaced, when not 0, is added as ", N replaced".
std::string TextFormSuffix(uint8_t form, size_t replaced = 0);
// The form's name alone: "CP866", "CP866, LF", "UTF-8 BOM, LF", ...
std::string TextFormName(uint8_t form);
