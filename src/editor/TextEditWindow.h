// TTextEditWindow: the window of one file editor, with its two scroll bars
// and the indicator in the bottom frame line. The clipboard's window only
// hides when it is closed.
#pragma once
#include <string>

#include "tv/Window.h"

class TTextFileEditor;

class TTextEditWindow : public TWindow {
 public:
  // An empty name gives an untitled text; a name that fails to load leaves
  // the window invalid, so that inserting it refuses it.
  TTextEditWindow(const TRect& bounds, const std::string& fileName, int16_t number);
  explicit TTextEditWindow(TStream& s);

  void HandleEvent(TEvent& event) override;
  // Its frame, scroll bars, indicator and editor act on no focus change; said
  // outright, as every change of the active window asks each window.
  bool HearsFocusChanges() const override { return false; }
  void SizeLimits(TPoint& min, TPoint& max) override;
  void Close() override;
  // "Clipboard", "Untitled", or the file's full path cut to 80 characters.
  const std::string& GetTitle(int16_t maxSize) const override;
  uint32_t StreamType() const override { return 74; }
  void Store(TStream& s) const override;

  TTextFileEditor* Editor = nullptr;

 private:
  mutable std::string ShownTitle;
};

// Registers the stream types of the file editor (72), the indicator (73)
// and the edit window (74).
void RegisterFileEditorTypes();
