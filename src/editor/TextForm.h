// The forms a text can take on disk besides the editor's own: CP866 bytes with CR LF
// line ends, kept byte for byte.
//
// An LF text ends its lines with LF alone; in the buffer each becomes CR LF, and saving
// writes LF for each CR LF (and for a CR on its own). A UTF-8 text holds characters the
// buffer keeps as their CP866 codes. A text takes a form only when loading it in that
// form and saving it back unchanged gives exactly the bytes it came from.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// Form bits; tfLf | tfUtf8 is a UTF-8 text with LF line ends.
inline constexpr uint8_t tfAsIs = 0, tfLf = 1, tfUtf8 = 2, tfFormMask = tfLf | tfUtf8;

// Whether the files a run opens are examined for their form (--text=auto). Off, every
// file is taken as it is.
extern bool DetectTextForms;

// The form File is loaded in when its form is detected: tfAsIs unless File holds an LF
// and no CR (tfLf), or is valid UTF-8 with a multi-byte character and nothing CP866
// lacks (tfUtf8), or both.
uint8_t DetectTextForm(std::string_view file);

// True when File loaded in Form and saved back unchanged gives File again.
bool PassesTextForm(std::string_view file, uint8_t form);

// File's bytes as the buffer holds them in Form; false (Text empty) when File cannot be
// read in that form.
bool DecodeTextForm(std::string_view file, uint8_t form, std::string& text);

// The buffer's text, given in runs (the two sides of the gap), as its file holds it.
void EncodeTextForm(std::initializer_list<std::string_view> runs, uint8_t form, std::string& file);

// The mark a window title gets for the form: " (LF)", " (UTF-8)", " (UTF-8, LF)", "".
const char* TextFormSuffix(uint8_t form);

// Sets DetectTextForms for as long as it lives: a conversion loads its file as it is,
// whatever the run's option says.
class TTextFormDetection {
 public:
  explicit TTextFormDetection(bool on) : Saved(DetectTextForms) { DetectTextForms = on; }
  ~TTextFormDetection() { DetectTextForms = Saved; }
  TTextFormDetection(const TTextFormDetection&) = delete;
  TTextFormDetection& operator=(const TTextFormDetection&) = delete;

 private:
  bool Saved;
};
