// TTextFileEditor: an editor bound to a disk file, which it loads, saves
// (with an optional ".BAK" backup) and asks about before its text is lost.
//
// Its buffer follows the text: always a multiple of 4096 bytes, at most
// 512 MiB. A file loads into a buffer of exactly its rounded size; while the
// text is edited the buffer grows with slack and shrinks only once the text
// has become much smaller, so that typing never copies the whole buffer
// over and over.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "editor/TextEditor.h"
#include "sys/FileAttributes.h"
#include "sys/FileResult.h"

class TTextFileEditor : public TTextEditor {
 public:
  static constexpr int32_t MaxBufferSize = MaxEditorBuffer;
  static constexpr int32_t BufferUnit = 4096;

  // A non-empty name becomes a full path and the file is loaded; a failed
  // load leaves the editor invalid (Valid(cmValid) is false).
  TTextFileEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                  TEditorIndicator* indicator, const std::string& fileName);
  // Reads the stored record and reloads the file it names; an editor stored
  // without a name comes back invalid.
  explicit TTextFileEditor(TStream& s);

  bool Valid(uint16_t command) override;
  const TEditorCommandTable& CommandTable() const override;
  uint32_t StreamType() const override { return 72; }
  void Store(TStream& s) const override;

  bool LoadFile();
  // Loads the file again in Form (as it is when the file does not pass it).
  bool LoadFileInForm(uint8_t form);
  // The form dialog: the file reloaded in the form the user chooses, after the close
  // question when the text is modified.
  void ChooseTextForm();
  // Takes this text, loaded from the emergency copy Copy, as the text of Original
  // ("" when not known): modified, so that F2 writes it there (asking first when
  // Original exists, as for a file changed on disk), and the copy removed then.
  void TakeRecoveredText(const std::string& copy, const std::string& original);
  // Save and SaveAs onto the same name first ask when the file changed on disk
  // since it was loaded or last saved; SaveFile writes without asking.
  bool Save();
  bool SaveAs();
  bool SaveFile();
  // The bytes a save writes, in order: the runs of the text (GapBuffer.h),
  // or (Encoded) the whole text in the form of its file.
  std::array<sys::TByteSpan, 3> TextRuns(std::string& encoded) const;
  // True when the file under FileName is no longer the one loaded or last saved.
  bool ChangedOnDisk() const;
  void SetConvertMap(const uint8_t* map);
  // Maps every byte of the text through ConvertMap and starts over on it as
  // on a text just loaded.
  void TranslateText();

  // The window title's mark for the text's form and for what its load found.
  std::string FormSuffix() const;

  std::string FileName;  // full path; empty for an untitled text
  // The emergency copy this text was recovered from, removed once the text is saved.
  std::string RecoveredCopy;
  uint8_t ConvertMap[256] = {};

  // The size the buffer gets for a text of `size` bytes when it grows, and
  // whether a buffer of `current` bytes holding `size` should shrink.
  static int32_t GrownSize(int32_t size, int32_t current);
  static bool ShouldShrink(int32_t size, int32_t current);
  // The buffer's growth rule, built on the two above.
  static int32_t FileBufferSize(int32_t need, int32_t current);

 private:
  // The buffer of an empty file, growing by FileBufferSize.
  void TakeFileBuffer();
  bool MayOverwrite();
  void RememberDiskFile();
  // Gives the text just read, the last `length` bytes of the buffer, the form
  // it loads in and converts it there; false when the converted text does not
  // fit.
  bool TakeLoadForm(size_t& length);

  // The form the next load asks for: a form, or DetectForm.
  static constexpr uint8_t DetectForm = 0xFF;
  uint8_t FormOnLoad = tfAsIs;

  bool FileValid = true;
  // What the last load found: both kinds of line end; characters replaced because
  // CP866 could not hold them.
  bool MixedLineEnds = false;
  size_t ReplacedChars = 0;
  sys::TFileIdentity DiskIdentity;  // of the file as loaded or last saved
};
